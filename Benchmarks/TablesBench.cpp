// What the typed tables cost over the JSON parse alone: all four load stages against reading and parsing their files.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <set>

#include "Benchmarks/Stopwatch.h"
#include "Classes/Implementary/Data/ConfigManager.h"
#include "Engine/Files/Files.h"

using engine::Files;

namespace {

constexpr int kRounds = 200;

// The texts are read again only for another language, so the rounds alternate between two ids of the same file.
bool LoadEverything() {
  static int langue_id = 0;
  langue_id = 1 - langue_id;
  ConfigManager manager;
  manager.Clear();
  return manager.LoadConfig() && manager.LoadGrowth() && manager.LoadAreaOnline() && manager.LoadGame(langue_id);
}

void Parse(const std::set<std::string>& paths) {
  for (const std::string& path : paths) {
    rapidjson::Document document;
    document.Parse(Files::Shared().Read(path).value_or("").c_str());
    benchmark::DoNotOptimize(document);
  }
}

}  // namespace

int main() {
  std::set<std::string> paths;
  Files::Shared().set_resource_root(BRAZELO_BUILD_DIR "/resources");
  Files::Shared().set_find_listener([&](const std::string& path) { paths.insert(path); });
  if (!LoadEverything()) return EXIT_FAILURE;
  Files::Shared().set_find_listener(nullptr);

  const auto [load, parse] = TimeInTurns(kRounds, LoadEverything, [&] { Parse(paths); });
  fmt::print("tables.load {:.2f} ms\n", load);
  fmt::print("tables.load.ratio {:.2f} times\n", load / parse);
}
