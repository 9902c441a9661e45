#pragma once

#include <random>
#include <string>
#include <vector>

// What a disk, a cut-off write or another program can do to a save that still opens: the ways in which a file of
// the store's own kind is not whole. For tests and the fuzzer, which check that the game notices.
namespace save_damage {

// Runs statements on the file directly; false when one fails.
bool RunSql(const std::string& path, const std::string& sql);

// Flips the lowest bit of the key's first `count` characters where the table holds it, and not in its index: the
// file stays readable, but the index no longer matches its table. False when the key is not found.
bool FlipBitsOfKey(const std::string& path, const std::string& key, int count);

// Flips `count` random bits in the pages after the first, which hold the rows and the index.
bool FlipBitsInPages(const std::string& path, std::mt19937& random, int count);

// Statements that leave a readable file with no table of values in the store's form: none at all, a table by another
// name, other columns or other types.
const std::vector<std::string>& SchemaChanges();

}  // namespace save_damage
