// Kills the game at random moments, many of them while it saves, and checks after each kill that the save is whole
// and holds at least what the last completed save held.
#include <fmt/core.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "Engine/Storage/KeyValueStore.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/ScratchFolder.h"
#include "Tests/Driver/Script.h"
#include "Tests/Soak/Monkey.h"
#include "Tests/Soak/Soak.h"

using engine::KeyValueStore;

namespace {

constexpr long kKills = 200;
constexpr long kShortKills = 12;
constexpr size_t kHistory = 256;
// Most kills come within a few seconds of play, when the game saves often; every fifth comes later.
constexpr int kEarlyKillMilliseconds = 3000;
constexpr int kLateKillMilliseconds = 15000;
// A write of the save takes a few milliseconds; the kill lands somewhere inside it.
constexpr int kMicrosecondsIntoTheWrite = 2000;
constexpr auto kSaveWaitLimit = std::chrono::seconds(3);
constexpr auto kStartLimit = std::chrono::seconds(120);
constexpr auto kStartPoll = std::chrono::milliseconds(5);

// What the game in the child has saved, as the child itself read it back from the disk. It lives in memory that the
// child shares with the run, so it outlives the kill.
struct SaveHistory {
  std::atomic<bool> is_playing = false;
  std::atomic<long> saves = 0;
  // Fingerprints of the states that reached the disk, oldest first; the last is the newest.
  uint64_t states[kHistory] = {};
};

uint64_t Fingerprint(const KeyValueStore& store) {
  uint64_t hash = 14695981039346656037ull;
  const auto mix = [&](std::string_view text) {
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    hash = (hash ^ 0xff) * 1099511628211ull;
  };
  for (const auto& [key, value] : store.values()) {
    mix(key);
    mix(value);
  }
  return hash;
}

// Zero when the save cannot be opened.
uint64_t FingerprintOnDisk(const std::filesystem::path& save_dir, std::string* error = nullptr) {
  KeyValueStore store;
  if (!store.Open((save_dir / "save.db").string())) {
    if (error) *error = store.error();
    return 0;
  }
  return Fingerprint(store);
}

void Remember(SaveHistory& history, uint64_t state) {
  const long saves = history.saves;
  if (saves > 0 && history.states[(saves - 1) % kHistory] == state) return;
  history.states[saves % kHistory] = state;
  history.saves = saves + 1;
}

// The game plays at random until it is killed. After every frame that changed a value it reads the save back.
bool PlayUntilKilled(const std::filesystem::path& save_dir, bool first, uint32_t seed, SaveHistory& history) {
  Driver driver(save_dir);
  Script start = *ParseScript(first ? "include veteran" : "", "the first save");
  start.push_back({"seed", {std::to_string(seed)}, "the seed: "});
  start.push_back({"launch", {}, "the launch: "});
  for (const Step& step : start) {
    if (!driver.Run(step)) {
      fmt::print(stderr, "crash round with seed {}: {}\n", seed, driver.error());
      return false;
    }
  }
  uint64_t values_seen = 0;
  driver.set_frame_listener([&] {
    const uint64_t values = Fingerprint(KeyValueStore::Shared());
    if (std::exchange(values_seen, values) != values) Remember(history, FingerprintOnDisk(save_dir));
  });
  Remember(history, FingerprintOnDisk(save_dir));
  history.is_playing = true;
  Monkey monkey(driver, seed);
  for (;;) {
    monkey.Act();
    if (driver.game().wants_to_quit()) driver.Run({"relaunch", {}, "the relaunch: "});
  }
}

// "" when the save is whole and no older than the last state that the child saw on the disk.
std::string CheckSave(const std::filesystem::path& save_dir, const SaveHistory& history) {
  std::string error;
  const uint64_t state = FingerprintOnDisk(save_dir, &error);
  if (state == 0) return "the save cannot be read: " + error;
  const long saves = history.saves;
  if (saves == 0 || state == history.states[(saves - 1) % kHistory]) return "";
  const long oldest = std::max(0L, saves - static_cast<long>(kHistory));
  for (long i = oldest; i < saves - 1; ++i) {
    if (history.states[i % kHistory] == state) return fmt::format("the save went back {} states", saves - 1 - i);
  }
  // A state the child never read back: the one that was being saved when the kill came.
  return "";
}

// Returns once the game has begun to write its save, at a random point of that write (which takes a few
// milliseconds), or after a few seconds without a save.
void WaitForSaveToBegin(const std::filesystem::path& save_dir, pid_t child, std::mt19937& random) {
  const auto journal = save_dir / "save.db-journal";
  const auto give_up = std::chrono::steady_clock::now() + kSaveWaitLimit;
  std::error_code missing;
  while (!std::filesystem::exists(journal, missing)) {
    if (std::chrono::steady_clock::now() > give_up || waitpid(child, nullptr, WNOHANG) != 0) return;
  }
  const auto into_the_write =
      std::chrono::microseconds(std::uniform_int_distribution<int>(0, kMicrosecondsIntoTheWrite)(random));
  for (const auto begun = std::chrono::steady_clock::now();
       std::chrono::steady_clock::now() - begun < into_the_write;) {
  }
}

// Returns once the child has begun to play, has ended, or has taken too long to start.
void WaitUntilPlaying(const SaveHistory& history, pid_t child) {
  const auto start = std::chrono::steady_clock::now();
  while (!history.is_playing && waitpid(child, nullptr, WNOHANG) == 0 &&
         std::chrono::steady_clock::now() - start < kStartLimit) {
    std::this_thread::sleep_for(kStartPoll);
  }
}

// What one kill found: a failure's reason is empty when the save came through.
struct KillResult {
  std::string failure;
  int milliseconds = 0;
  bool while_saving = false;
};

KillResult KillOnce(const std::filesystem::path& save_dir, long kill, uint32_t seed, SaveHistory& history,
                    std::mt19937& random) {
  std::fflush(stderr);
  const pid_t child = fork();
  if (child == 0) _exit(PlayUntilKilled(save_dir, kill == 0, seed, history) ? 0 : 1);

  KillResult result;
  result.milliseconds =
      std::uniform_int_distribution<int>(0, kill % 5 ? kEarlyKillMilliseconds : kLateKillMilliseconds)(random);
  WaitUntilPlaying(history, child);
  std::this_thread::sleep_for(std::chrono::milliseconds(result.milliseconds));
  // Every other kill waits for the next save to begin, and lands while its journal is on the disk.
  if (kill % 2) WaitForSaveToBegin(save_dir, child, random);
  ::kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  if (!history.is_playing) {
    result.failure = "the game did not start";
    return result;
  }
  // A journal left behind means that the kill came in the middle of a save.
  std::error_code unreadable;
  result.while_saving = std::filesystem::exists(save_dir / "save.db-journal", unreadable);
  result.failure = CheckSave(save_dir, history);
  return result;
}

}  // namespace

int RunCrash(const SoakOptions& options) {
  const long kills = options.rounds ? options.rounds : options.short_form ? kShortKills : kKills;
  const uint32_t first_seed = options.has_seed ? options.seed : 1;
  std::mt19937 random(first_seed);
  const ScratchFolder save_dir;
  void* shared = mmap(nullptr, sizeof(SaveHistory), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  long failures = 0;
  long while_saving = 0;
  for (long kill = 0; kill < kills; ++kill) {
    auto& history = *new (shared) SaveHistory;
    const uint32_t seed = first_seed + static_cast<uint32_t>(kill);
    const KillResult result = KillOnce(save_dir.path(), kill, seed, history, random);
    while_saving += result.while_saving ? 1 : 0;
    if (result.failure.empty()) continue;
    ++failures;
    fmt::print(stderr, "crash round {} (seed {}), killed after {} ms of play: {}\n  replay: soak crash --seed {}\n",
               kill, seed, result.milliseconds, result.failure, first_seed);
  }
  fmt::print("crash.kills {}\ncrash.while_saving {}\ncrash.failures {}\n", kills, while_saving, failures);
  return failures == 0 ? 0 : 1;
}
