#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of a playthrough, split into words. docs/playthroughs.md lists the steps.
struct Step {
  std::string verb;
  std::vector<std::string> words;
  // File, line and text, for messages.
  std::string origin;
};

using Script = std::vector<Step>;

// Expands `include` and `repeat`. Nothing, after a message on the console, when a file cannot be read.
std::optional<Script> ParseScript(std::string_view text, const std::string& name = "script");
std::optional<Script> ReadScript(const std::filesystem::path& file);
