/*
 * Damages a save in two ways: with SQL that SQLite runs itself, and by flipping bits in the file's
 * bytes. For the bits, SQLite is first asked for the page layout over a connection that is closed
 * again; then the whole file is read, changed and written back. Nothing else should write to it
 * meanwhile, as its changes would be lost.
 */
#include "Tests/Driver/SaveDamage.h"

#include <sqlite3.h>

#include "Engine/Files/Files.h"

namespace save_damage {
namespace {

// The first whole number that the statement gives; -1 when it gives none.
int AskNumber(const std::string& path, const char* sql) {
  sqlite3* database = nullptr;
  sqlite3_stmt* statement = nullptr;
  int number = -1;
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
    number = sqlite3_column_int(statement, 0);
  // The statement goes first, since a connection with an open statement does not close. Both calls
  // accept null, which covers a failure at any point above.
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return number;
}

}  // namespace

bool RunSql(const std::string& path, const std::string& sql) {
  sqlite3* database = nullptr;
  const bool ran = sqlite3_open(path.c_str(), &database) == SQLITE_OK &&
                   sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(database);
  return ran;
}

bool FlipBitsOfKey(const std::string& path, const std::string& key, int count) {
  const int page_size = AskNumber(path, "PRAGMA page_size");
  const int table_page = AskNumber(path, "SELECT rootpage FROM sqlite_master WHERE name = 'store'");
  std::string bytes = engine::Files::Shared().Read(path).value_or("");
  if (page_size <= 0 || table_page <= 0 || bytes.empty()) return false;
  // A small table is its root page alone.
  const size_t page_start = static_cast<size_t>(table_page - 1) * page_size;
  const size_t at = bytes.find(key, page_start);
  // The search runs on to the end of the file, so a find beyond the table's page, such as one in
  // the index, is turned down.
  if (at == std::string::npos || at + key.size() > page_start + page_size) return false;
  // A count longer than the key stops at its end. The flip makes "b" into "c", and a second one
  // would undo it.
  for (int index = 0; index < count && index < static_cast<int>(key.size()); ++index) bytes[at + index] ^= 1;
  return engine::Files::Write(path, bytes);
}

bool FlipBitsInPages(const std::string& path, std::mt19937& random, int count) {
  const int page_size = AskNumber(path, "PRAGMA page_size");
  std::string bytes = engine::Files::Shared().Read(path).value_or("");
  if (page_size <= 0 || bytes.size() <= static_cast<size_t>(page_size)) return false;
  constexpr size_t kBitsInAByte = 8;
  // Both ends are included: three pages of 4096 bytes give the bits 32768 to 98303. A bit drawn
  // twice is back as it was.
  std::uniform_int_distribution<size_t> place(static_cast<size_t>(page_size) * kBitsInAByte,
                                              bytes.size() * kBitsInAByte - 1);
  for (int flip = 0; flip < count; ++flip) {
    const size_t bit = place(random);
    bytes[bit / kBitsInAByte] = static_cast<char>(bytes[bit / kBitsInAByte] ^ (1 << (bit % kBitsInAByte)));
  }
  return engine::Files::Write(path, bytes);
}

const std::vector<std::string>& SchemaChanges() {
  // The table made anew with these columns, and the rows put back, so that only its form is wrong.
  const auto rebuilt = [](const std::string& columns) {
    // The rows are copied by position, so each list needs as many columns as the old table, in the
    // same order.
    return "ALTER TABLE store RENAME TO old; CREATE TABLE store (" + columns +
           "); INSERT INTO store SELECT * FROM old; DROP TABLE old";
  };
  // Each entry is for a fresh save: once the table is dropped or renamed, the others find no store
  // to change.
  static const std::vector<std::string> kChanges = {
      "DROP TABLE store",
      "ALTER TABLE store RENAME TO kept",
      "ALTER TABLE store ADD COLUMN note TEXT",
      rebuilt("key TEXT, value TEXT"),
      rebuilt("key TEXT PRIMARY KEY, value INTEGER"),
      rebuilt("name TEXT PRIMARY KEY, value TEXT"),
  };
  return kChanges;
}

}  // namespace save_damage
