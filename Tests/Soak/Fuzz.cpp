// Feeds the game damaged input: tables, layouts and animations with a few bytes changed, stored records and host
// settings likewise, and saves with flipped bits in their pages or another table. Each case must end in a logged error
// or a working game, never in a crash or a hang; a damaged save must either keep every key or give way to its copy.
#include <fmt/core.h>
#include <rapidjson/document.h>
#include <sys/mman.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "Classes/Implementary/Data/ConfigManager.h"
#include "Engine/Animation/RigData.h"
#include "Engine/Files/Files.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/UI/LayoutLoader.h"
#include "Host/Desktop/SaveFolder.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/LogWatch.h"
#include "Tests/Driver/SaveDamage.h"
#include "Tests/Driver/ScratchFolder.h"
#include "Tests/Driver/Script.h"
#include "Tests/Soak/Monkey.h"
#include "Tests/Soak/Soak.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr long kCases = 100'000;
constexpr long kShortCases = 300;
// Of every hundred cases, these many boot the whole game on a damaged record, damaged settings or a damaged save file;
// the rest load damaged content files, which is quicker.
constexpr long kRecordCases = 3;
constexpr long kSettingsCases = 2;
constexpr long kSaveCases = 2;
constexpr int kContentCasesAChild = 500;
constexpr int kCaseSeconds = 120;

constexpr const char* kResourceDir = BRAZELO_BUILD_DIR "/resources";

// Settings that a host reads and a remote configuration may send, as a starting point for damage.
constexpr std::string_view kSettings =
    R"({"remote_config": {"rate_first_levels": -1, "lost_orders": [{"ID": 1, "Email": "ada@example.org", )"
    R"("PurchaseIds": "{6}"}]}, "online_params": {"video_limit_time": "60"}, "time_sites": [], )"
    R"("rank_database_address": "", "area_code": "US"})";

enum class ECaseKind { kContent, kRecord, kSettings, kSave };

ECaseKind KindOf(long index) {
  const long slot = index % 100;
  if (slot < kRecordCases) return ECaseKind::kRecord;
  if (slot < kRecordCases + kSettingsCases) return ECaseKind::kSettings;
  if (slot < kRecordCases + kSettingsCases + kSaveCases) return ECaseKind::kSave;
  return ECaseKind::kContent;
}

// The damage of one case depends on its number alone.
std::mt19937 RandomFor(long index) {
  std::seed_seq seed{static_cast<uint32_t>(index), 0x5eedu};
  return std::mt19937(seed);
}

int Below(std::mt19937& random, size_t count) {
  return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random);
}

// What a careless hand or a wrong writer puts into a file: syntax, numbers out of range, odd text.
constexpr std::array<std::string_view, 26> kPieces = {"\"",
                                                      "{",
                                                      "}",
                                                      "[",
                                                      "]",
                                                      ",",
                                                      ".",
                                                      ":",
                                                      "-",
                                                      "0",
                                                      "-1",
                                                      "2147483648",
                                                      "99999999999999999999",
                                                      "1e309",
                                                      "null",
                                                      "true",
                                                      "\"\"",
                                                      "^",
                                                      "^99",
                                                      "\\u0000",
                                                      "\xF0\x9F\x98\x80",
                                                      "\xFF",
                                                      "''x",
                                                      "{}",
                                                      "[]",
                                                      "{1,2,{3}}"};
constexpr int kMostEdits = 4;
constexpr int kLongestSpan = 16;

// Changes a byte, drops or repeats a span, cuts the text short (seldom), or puts in a piece.
void EditOnce(std::string& text, std::mt19937& random) {
  const size_t at = text.empty() ? 0 : static_cast<size_t>(Below(random, text.size()));
  const size_t span = std::min(text.size() - at, static_cast<size_t>(1 + Below(random, kLongestSpan)));
  switch (Below(random, 6)) {
    case 0:
      if (!text.empty()) text[at] = static_cast<char>(Below(random, 256));
      break;
    case 1:
      text.erase(at, span);
      break;
    case 2:
      text.insert(at, text.substr(at, span));
      break;
    case 3:
      if (Below(random, 4) == 0) text.resize(at);
      break;
    default:
      text.insert(at, kPieces[Below(random, kPieces.size())]);
      break;
  }
}

// One to four edits of the kinds that a broken download, a cut-off write or a careless hand would make.
std::string Damage(std::string text, std::mt19937& random) {
  for (int edits = 1 + Below(random, kMostEdits); edits > 0; --edits) EditOnce(text, random);
  return text;
}

std::string Relative(const std::string& full) {
  const std::string root = std::string(kResourceDir) + "/";
  return full.starts_with(root) ? full.substr(root.size()) : full;
}

bool LoadAllTables() {
  ConfigManager manager;
  manager.Clear();
  return manager.LoadConfig() && manager.LoadGrowth() && manager.LoadAreaOnline() && manager.LoadGame(1);
}

// Every content file that can be damaged, relative to the resource folder: the tables that a load reads, the
// layouts and the rigs.
std::vector<std::string> ContentFiles() {
  std::set<std::string> files;
  Files::Shared().set_find_listener([&](const std::string& path) {
    if (path.ends_with(".json")) files.insert(Relative(path));
  });
  LoadAllTables();
  Files::Shared().set_find_listener(nullptr);
  for (const char* folder : {"layouts", "ani"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(kResourceDir) / folder)) {
      if (entry.path().extension() == ".json") files.insert(Relative(entry.path().string()));
    }
  }
  return {files.begin(), files.end()};
}

// Loads one damaged file as the game would: a table with all the others, a layout onto the stage, a rig by itself.
void LoadDamaged(const std::string& file, const std::string& text, const fs::path& overlay) {
  const fs::path copy = overlay / file;
  fs::create_directories(copy.parent_path());
  Files::Write(copy.string(), text);
  Files::Shared().AddSearchPath(overlay.string(), true);
  if (file.starts_with("layouts/")) {
    if (Node* root = LayoutLoader::LoadFromText(text, file)) {
      Stage::Shared().scene()->AddChild(root);
      Stage::Shared().Step(Driver::kFrameSeconds, false);
      root->RemoveFromParent();
    }
  } else if (file.starts_with("ani/")) {
    RigData::Load(file);
  } else {
    LoadAllTables();
  }
  Files::Shared().RemoveSearchPath(overlay.string());
  fs::remove(copy);
}

// How far the content cases have come; it lives in memory that the processes share, so it outlives a crash.
struct ContentProgress {
  long done = 0;
  // Cases whose damage the game noticed and logged.
  long noticed = 0;
};

// Runs content cases from `first` on, up to `last`.
bool RunContentCases(const std::vector<std::string>& files, long first, long last, ContentProgress& progress) {
  Files::Shared().set_resource_root(kResourceDir);
  Stage::Shared().Open({.width = 720, .height = 480, .backend = EBackend::kNull});
  Stage::Shared().ShowScene(Scene::Create());
  Stage::Shared().Step(Driver::kFrameSeconds, false);
  const ScratchFolder overlay;
  // Damaged files are meant to be complained about.
  LogWatch log;
  for (long index = first; index < last; ++index) {
    if (KindOf(index) != ECaseKind::kContent) continue;
    std::mt19937 random = RandomFor(index);
    const std::string& file = files[Below(random, files.size())];
    const std::string text = Files::Shared().Read(file).value_or("");
    LoadDamaged(file, Damage(text, random), overlay.path());
    progress.noticed += log.TakeComplaints().empty() ? 0 : 1;
    progress.done = index;
  }
  Stage::Shared().Close();
  return true;
}

std::vector<std::string> RecordNames() {
  rapidjson::Document rows;
  rows.Parse(Files::Shared().Read(std::string(kResourceDir) + "/data/records.json").value_or("[]").c_str());
  std::vector<std::string> names;
  for (const auto& row : rows.GetArray()) {
    if (row.HasMember("Name") && row["Name"].IsString()) names.emplace_back(row["Name"].GetString());
  }
  return names;
}

using Values = std::map<std::string, std::string, std::less<>>;

std::string KeysOf(const Values& values) {
  std::string keys;
  for (const auto& [key, value] : values) keys += key + ' ';
  return keys;
}

// What the host makes of the damaged save in `folder`, tried on a copy of it: every key as it was, or the spare
// copy's values, which are the save's from before the damage.
bool OpensWhole(const fs::path& folder, const Values& before) {
  const ScratchFolder trial;
  for (const char* name : {"save.db", "save-copy.db"}) fs::copy_file(folder / name, trial.path() / name);
  SaveFolder host(trial.path());
  KeyValueStore store;
  if (!host.Lock() || !host.OpenSave(store)) {
    fmt::print(stderr, "the damaged save did not open: {}\n", host.message());
    return false;
  }
  // Damage to a value alone leaves a save that is whole as far as any check can tell; the game reads it as it would
  // a record that another program changed.
  if (host.message().empty() && KeysOf(store.values()) == KeysOf(before)) return true;
  if (!host.message().empty() && store.values() == before) return true;
  fmt::print(stderr, "the damaged save {} with the keys\n  {}\nin place of\n  {}\n",
             host.message().empty() ? "opened" : "gave way to a copy", KeysOf(store.values()), KeysOf(before));
  return false;
}

// Flips a few bits in the save's pages, or changes its table, after making the spare copy from it.
bool DamageSave(const fs::path& folder, std::mt19937& random) {
  const std::string save = (folder / "save.db").string();
  Values before;
  {
    KeyValueStore store;
    if (!store.Open(save) || !store.SaveCopy((folder / "save-copy.db").string())) return false;
    before = store.values();
  }
  const std::vector<std::string>& changes = save_damage::SchemaChanges();
  // Most damage to a disk is a few flipped bits.
  const bool flips = Below(random, 4) != 0;
  const bool damaged = flips ? save_damage::FlipBitsInPages(save, random, 1 + Below(random, kMostEdits))
                             : save_damage::RunSql(save, changes[Below(random, changes.size())]);
  return damaged && OpensWhole(folder, before);
}

// Boots a player well on with one record damaged, with damaged settings or with a damaged save file, and plays a
// little.
bool RunBootCase(long index, const std::vector<std::string>& records) {
  std::mt19937 random = RandomFor(index);
  const ScratchFolder save;
  Driver driver(save.path());
  driver.set_lenient(true);
  // A save file is damaged after a game has written all of its records, which take many pages.
  const char* before = KindOf(index) == ECaseKind::kSave ? "include veteran\nlaunch\nwait 2\nquit" : "include veteran";
  Script steps = *ParseScript(before, "the fuzzed save");
  for (const Step& step : steps) driver.Run(step);
  if (KindOf(index) == ECaseKind::kRecord) {
    const std::string& record = records[Below(random, records.size())];
    engine::KeyValueStore store;
    store.Open((save.path() / "save.db").string());
    store.SetString(record, Damage(store.GetString(record), random));
    store.Flush();
    store.Close();
  } else if (KindOf(index) == ECaseKind::kSave) {
    if (!DamageSave(save.path(), random)) return false;
  } else {
    Files::Write((save.path() / "settings.json").string(), Damage(std::string(kSettings), random));
  }
  // A launch that refuses, with its reason, is a logged error too.
  if (!driver.Run({"launch", {}, "the fuzzed launch: "})) return true;
  Monkey monkey(driver, static_cast<uint32_t>(index));
  driver.Wait(5);
  for (int deed = 0; deed < 20 && driver.launched() && !driver.game().wants_to_quit(); ++deed) monkey.Act();
  return true;
}

}  // namespace

int RunFuzz(const SoakOptions& options) {
  const long first = options.has_seed ? options.seed : 0;
  const long cases = options.rounds ? options.rounds : options.has_seed ? 1 : options.short_form ? kShortCases : kCases;
  const long last = first + cases;
  Files::Shared().set_resource_root(kResourceDir);
  const std::vector<std::string> files = ContentFiles();
  const std::vector<std::string> records = RecordNames();
  const auto report = [&](long index, const std::string& how) {
    fmt::print(stderr, "fuzz case {} ({}) ended by {}\n  replay: soak fuzz --seed {}\n", index,
               KindOf(index) == ECaseKind::kContent ? "content" : "boot", how, index);
  };

  // Content cases run many to a process; after a crash the next process goes on behind the case that crashed.
  long failures = 0;
  void* shared = mmap(nullptr, sizeof(ContentProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& progress = *new (shared) ContentProgress;
  for (long from = first; from < last;) {
    const long to = std::min(last, from + kContentCasesAChild);
    progress.done = from - 1;
    if (const ChildEnd end = RunInChild([&] { return RunContentCases(files, from, to, progress); }, kCaseSeconds * 10);
        !end.passed) {
      ++failures;
      long crashed = progress.done + 1;
      while (crashed < to && KindOf(crashed) != ECaseKind::kContent) ++crashed;
      report(crashed, end.how);
      from = crashed + 1;
      continue;
    }
    from = to;
  }

  std::vector<long> boots;
  for (long index = first; index < last; ++index) {
    if (KindOf(index) != ECaseKind::kContent) boots.push_back(index);
  }
  failures += RunRounds(
      static_cast<long>(boots.size()), SoakJobs(options), kCaseSeconds,
      [&](long round) { return RunBootCase(boots[round], records); },
      [&](long round, const ChildEnd& end) { report(boots[round], end.how); });
  fmt::print("fuzz.cases {}\nfuzz.noticed {}\nfuzz.failures {}\n", cases, progress.noticed, failures);
  return failures == 0 ? 0 : 1;
}
