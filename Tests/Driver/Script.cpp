/*
 * Turns the text of a playthrough into a flat list of steps, line by line: repeated steps are
 * copied out and an include is replaced by the steps of its file. ParseScript and ReadScript call
 * each other, so an included file may include more. One file that cannot be read fails the whole
 * script.
 */
#include "Tests/Driver/Script.h"

#include <fmt/core.h>

#include <sstream>

#include "Engine/Files/Files.h"

namespace {

// Blanks part the words, except inside double quotes; a word that starts with "# " ends the line.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool quoted = false;
  bool in_word = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char letter = line[i];
    if (!quoted && letter == ' ') {
      in_word = false;
      continue;
    }
    if (!in_word && letter == '#' && (i + 1 == line.size() || line[i + 1] == ' ')) break;
    if (!in_word) words.emplace_back();
    in_word = true;
    // Quotes are dropped and do not part words: a"b c" is the one word ab c, and "" is an empty
    // word.
    if (letter == '"') {
      quoted = !quoted;
    } else {
      words.back() += letter;
    }
  }
  return words;
}

}  // namespace

std::optional<Script> ParseScript(std::string_view text, const std::string& name) {
  Script script;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::vector<std::string> words = SplitWords(line);
    auto first = words.begin();
    // In "repeat 3 tap X" first moves on to "tap", and the word before it gives 3. A count that is
    // no number gives 0, and so no steps.
    const int times = words.size() > 2 && words[0] == "repeat" ? std::atoi((first += 2)[-1].c_str()) : 1;
    if (first == words.end()) continue;
    // The step carries its file, line number and text, and keeps them when it is included
    // elsewhere.
    std::optional<Script> steps =
        Script{{*first, {first + 1, words.end()}, fmt::format("{}:{}: {}", name, number, line)}};
    if (*first == "include")
      steps = ReadScript(BRAZELO_SOURCE_DIR "/Tests/Playthroughs/common/" + words.back() + ".steps");
    if (!steps) return std::nullopt;
    for (int i = 0; i < times; ++i) script.insert(script.end(), steps->begin(), steps->end());
  }
  return script;
}

std::optional<Script> ReadScript(const std::filesystem::path& file) {
  const std::optional<std::string> text = engine::Files::Shared().Read(std::filesystem::absolute(file).string());
  if (text) return ParseScript(*text, file.filename());
  fmt::print(stderr, "{}: cannot be read\n", file.string());
  return std::nullopt;
}
