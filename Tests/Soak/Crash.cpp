// Kills the game just after it has shown a change, and checks that the next start shows it too. Each round plays one
// moment from a fresh save: the map counting in the coins of a win, the result of a win, the chapter view after an
// upgrade, the shop after a purchase, a level in play, a sign-in reward. The kill comes at a random time after it, in
// real time, and every other kill waits for the next write of the save and lands inside it. The start after the kill
// must show what the screen showed at least one frame before the kill: the wallet (with what a won level has yet to
// pay), the energy, the upgrades and boosters, the levels won with their grades and the progress of the events.
#include <fmt/core.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Engine/Base/Clock.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Tests/Driver/Arrival.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/ScratchFolder.h"
#include "Tests/Driver/Script.h"
#include "Tests/Soak/Soak.h"

using engine::Clock;

namespace {

constexpr long kKills = 200;
constexpr long kShortKills = 6;
constexpr size_t kHistory = 64;
// Long enough for the coins of a win to count in on the map.
constexpr int kKillWithinMilliseconds = 2500;
// A write of the save takes well under a millisecond; the kill lands somewhere inside it.
constexpr int kMicrosecondsIntoTheWrite = 300;
constexpr auto kSaveWaitLimit = std::chrono::seconds(3);
constexpr auto kMomentLimit = std::chrono::seconds(120);
constexpr auto kPoll = std::chrono::milliseconds(2);
constexpr auto kRealFrame = std::chrono::microseconds(16667);
constexpr int kRoundSeconds = 300;
constexpr int kMostJobs = 3;

constexpr const char* kWin = "launch\ninclude quiet_map\ntap Image_chapter1\ntap Panel_store/Button_start\ncook win\n";

// Each, after "include veteran", ends in the step that shows the change; the kill comes after it, or inside its save.
const std::array<std::pair<const char*, std::string>, 6> kMoments = {{
    {"on the map, counting in a win's coins", std::string(kWin) + "tap result_success/Button_continue\n"
                                                                  "wait Image_player_info\n"},
    {"on the result of a win", std::string(kWin) + "wait result_success\n"},
    {"in the chapter view after an upgrade",
     "launch\ninclude quiet_map\ntap Image_chapter1\ntap Node_btns/Image_basefood\ntap Button_levelup\n"},
    {"in the shop after a purchase",
     "launch\ninclude quiet_map\ntap Node_gem/Image_add\ntap Image_title_prop\ntap Image_prop3/Image_icon\n"
     "tap Panel_prop_tips/Button_pay\n"},
    {"during a level",
     "launch\ninclude quiet_map\ntap Image_chapter1\ntap Panel_store/Button_start\n"
     "wait Text_level_limit\ncook 8\n"},
    {"during a reward popup", "clock +1d\nlaunch\nexpect Image_day1/Image_get_icon\ntap Image_day2/Button_get\n"},
}};

class Fingerprint {
 public:
  template <typename... Numbers>
  void Mix(Numbers... numbers) {
    for (const long long number : {static_cast<long long>(numbers)...}) hash_ = (hash_ ^ number) * 1099511628211ull;
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

// What the screen shows of the player, as the player model holds it.
struct Shown {
  // With the income that a won level has shown and the map has yet to pay.
  int coins = 0;
  int gems = 0;
  int energy = 0;
  // A level left unfinished costs its unit of energy at the next start, unless the wait has paid for it.
  bool owes_energy = false;
  uint64_t upgrades = 0;
  uint64_t boosters = 0;
  uint64_t levels = 0;
  uint64_t events = 0;

  bool operator==(const Shown&) const = default;
};

bool Matches(const Shown& restart, const Shown& shown) {
  const bool energy = restart.energy == shown.energy || (shown.owes_energy && restart.energy == shown.energy - 1);
  return energy && restart.coins == shown.coins && restart.gems == shown.gems && restart.upgrades == shown.upgrades &&
         restart.boosters == shown.boosters && restart.levels == shown.levels && restart.events == shown.events;
}

Shown Observe() {
  UserInfo& user = UserInfo::SharedUserInfo();
  const WealthPackage wallet = user.GetEconomyList().user_economy();
  const GameLevel& level = RuntimeInfo::SharedGameLevel();
  const bool owes = level.CanGetLevelIncomeReward() && !RuntimeInfo::SharedActivityManager().IsCurPlayParty();
  Shown shown{.coins = wallet.coins + (owes ? level.GetLevelFinalIncome() : 0),
              .gems = wallet.gems,
              .energy = user.GetPlayerInfo().cur_energy_num(),
              .owes_energy = user.ExistGameUnfinishedLevel()};
  Fingerprint upgrades;
  Fingerprint boosters;
  const ShopItemList& items = user.GetShopItemList();
  for (const auto& [id, row] : StaticShopTbl::SharedStaticShopTbl().static_shop_tbl()) {
    if (!items.shopitem_info(id)) continue;
    upgrades.Mix(id, items.IsLock(id));
    boosters.Mix(id, items.GetItemStack(id));
  }
  Fingerprint levels;
  for (const auto& [id, row] : StaticLevelTbl::SharedStaticLevelTbl().static_levels()) {
    if (const LevelInfo* info = user.GetLevelList().level(id)) levels.Mix(id, info->cur_progress());
  }
  Fingerprint events;
  for (const ActivityInfo* event : user.GetActivityList().activities())
    events.Mix(event->id(), event->cur_progress(), event->reward_get_count());
  shown.upgrades = upgrades.value();
  shown.boosters = boosters.value();
  shown.levels = levels.value();
  shown.events = events.value();
  return shown;
}

std::string Describe(const Shown& shown) {
  return fmt::format("coins {}, gems {}, energy {}, upgrades {:x}, boosters {:x}, levels {:x}, events {:x}",
                     shown.coins, shown.gems, shown.energy, shown.upgrades & 0xffff, shown.boosters & 0xffff,
                     shown.levels & 0xffff, shown.events & 0xffff);
}

// One state that the screen showed, and the save that first took it to the disk.
struct Noted {
  Shown shown;
  long save = 0;
};

// What the game in the child showed, noted before each save. It lives in memory that the child shares with the round,
// so it outlives the kill.
struct Watch {
  std::atomic<bool> is_about_to_act = false;
  std::atomic<bool> is_at_moment = false;
  std::atomic<long> saves = 0;
  std::atomic<long> notes = 0;
  std::atomic<std::time_t> clock = 0;
  Noted noted[kHistory];
  // From the start after the kill.
  std::atomic<bool> has_restarted = false;
  Shown restart;
  char trouble[512] = {};
};

// A save begins here, before the host hands it to the store's writer, and it is on the disk once the next one begins:
// the wait lets the writer finish every earlier save first, as a frame's time does on a device. The moment's steps run
// their frames back to back.
void Note(Watch& watch) {
  if (!UserInfo::SharedUserInfo().is_loaded()) return;
  engine::KeyValueStore::Shared().WaitUntilWritten();
  watch.clock = Clock::Now();
  const long save = ++watch.saves;
  const Shown shown = Observe();
  const long notes = watch.notes;
  if (notes > 0 && watch.noted[(notes - 1) % kHistory].shown == shown) return;
  // The slot is written before the count that makes it part of the history, so that a kill cannot leave half a note.
  watch.noted[notes % kHistory] = {shown, save};
  watch.notes = notes + 1;
}

void Complain(Watch& watch, const std::string& trouble) {
  fmt::format_to_n(watch.trouble, sizeof(watch.trouble) - 1, "{}", trouble);
}

// Plays the moment from a fresh save, then frames at the pace of a screen until the kill.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& save_dir, const std::string& moment, Watch& watch) {
  Driver driver(save_dir);
  driver.set_save_listener([&watch] { Note(watch); });
  std::optional<Script> steps = ParseScript("include veteran\n" + moment);
  const auto run = [&](const Step& step) {
    if (driver.Run(step)) return;
    Complain(watch, "the moment did not come: " + driver.error());
    _exit(1);
  };
  std::for_each(steps->begin(), steps->end() - 1, run);
  watch.is_about_to_act = true;
  run(steps->back());
  watch.is_at_moment = true;
  for (auto next = std::chrono::steady_clock::now();; next += kRealFrame) {
    driver.Frame();
    std::this_thread::sleep_until(next);
  }
}

// Starts the game on what the kill left, at the time it left it, and notes what it shows once the player is read.
bool Restart(const std::filesystem::path& save_dir, Watch& watch) {
  Driver driver(save_dir);
  Clock::Set(watch.clock);
  driver.set_save_listener([&watch] {
    if (!UserInfo::SharedUserInfo().is_loaded() || watch.has_restarted) return;
    watch.restart = Observe();
    watch.has_restarted = true;
  });
  if (!RunSteps(driver, "launch") || !driver.WaitUntil([&] { return watch.has_restarted.load(); })) {
    Complain(watch, "the game did not start again: " + driver.error());
    return false;
  }
  return true;
}

// "" when the start after the kill shows the newest state that the screen showed, or the one before it while the save
// of the newest may have been cut short.
std::string Compare(const Watch& watch) {
  const long notes = watch.notes;
  if (notes == 0) return "the game showed nothing before the kill";
  const Noted& newest = watch.noted[(notes - 1) % kHistory];
  if (Matches(watch.restart, newest.shown)) return "";
  const bool was_saving_newest = newest.save == watch.saves;
  if (notes > 1 && was_saving_newest && Matches(watch.restart, watch.noted[(notes - 2) % kHistory].shown)) return "";
  for (long back = 2; back <= std::min<long>(notes, kHistory); ++back) {
    if (Matches(watch.restart, watch.noted[(notes - back) % kHistory].shown))
      return fmt::format("the start went back {} states, to {}; the screen showed {}", back - 1,
                         Describe(watch.restart), Describe(newest.shown));
  }
  return fmt::format("the start shows {}; the screen showed {}", Describe(watch.restart), Describe(newest.shown));
}

// Returns once the game has begun to write its save, at a random point of that write, or after a few seconds without
// one. A save writes to the log beside the save file.
bool WaitForSaveToBegin(const std::filesystem::path& save_dir, pid_t child, std::mt19937& random) {
  const auto log = save_dir / "save.db-wal";
  std::error_code missing;
  const auto written = std::filesystem::last_write_time(log, missing);
  const auto give_up = std::chrono::steady_clock::now() + kSaveWaitLimit;
  while (std::filesystem::last_write_time(log, missing) == written) {
    if (std::chrono::steady_clock::now() > give_up || waitpid(child, nullptr, WNOHANG) != 0) return false;
  }
  const auto into_the_write =
      std::chrono::microseconds(std::uniform_int_distribution<int>(0, kMicrosecondsIntoTheWrite)(random));
  for (const auto begun = std::chrono::steady_clock::now();
       std::chrono::steady_clock::now() - begun < into_the_write;) {
  }
  return true;
}

void WaitFor(const std::atomic<bool>& moment, pid_t child) {
  const auto start = std::chrono::steady_clock::now();
  while (!moment && waitpid(child, nullptr, WNOHANG) == 0 && std::chrono::steady_clock::now() - start < kMomentLimit) {
    std::this_thread::sleep_for(kPoll);
  }
}

// One kill and the start after it; false, with the reason printed, when the start does not show what was shown.
bool KillOnce(long kill, uint32_t seed, std::atomic<long>& while_saving) {
  const ScratchFolder save_dir;
  auto& watch = *new (mmap(nullptr, sizeof(Watch), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Watch;
  std::mt19937 random(seed);
  const auto& [moment_name, moment] = kMoments[kill % kMoments.size()];
  const auto fail = [&](const std::string& why) {
    fmt::print(stderr, "crash round {} (seed {}), killed {}: {}\n  replay: soak crash --seed {} --rounds 1\n", kill,
               seed, moment_name, why, seed);
    return false;
  };

  std::fflush(stderr);
  const pid_t child = fork();
  if (child == 0) PlayUntilKilled(save_dir.path(), moment, watch);
  // Every other kill comes inside the save of the change.
  const bool in_its_save = kill % 2 != 0;
  WaitFor(in_its_save ? watch.is_about_to_act : watch.is_at_moment, child);
  if (!watch.is_about_to_act || (!in_its_save && !watch.is_at_moment)) {
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return fail(watch.trouble[0] ? watch.trouble : "the moment did not come in time");
  }
  if (in_its_save) {
    if (WaitForSaveToBegin(save_dir.path(), child, random)) ++while_saving;
  } else {
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(0, kKillWithinMilliseconds)(random)));
  }
  ::kill(child, SIGKILL);
  waitpid(child, nullptr, 0);

  const ChildEnd restart = RunInChild([&] { return Restart(save_dir.path(), watch); }, kRoundSeconds);
  if (!restart.passed) return fail(watch.trouble[0] ? watch.trouble : "the start after the kill ended: " + restart.how);
  const std::string difference = Compare(watch);
  return difference.empty() || fail(difference);
}

}  // namespace

int RunCrash(const SoakOptions& options) {
  const long kills = options.rounds ? options.rounds : options.short_form ? kShortKills : kKills;
  const uint32_t first_seed = options.has_seed ? options.seed : 1;
  auto& while_saving =
      *new (mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
          std::atomic<long>(0);
  const long failures = RunRounds(
      kills, std::min(SoakJobs(options), kMostJobs), kRoundSeconds,
      [&](long kill) {
        const long round = options.has_seed ? static_cast<long>(first_seed) - 1 : kill;
        return KillOnce(round, first_seed + static_cast<uint32_t>(kill), while_saving);
      },
      [](long kill, const ChildEnd& end) {
        if (!end.how.empty() && end.how != "exit code 1") fmt::print(stderr, "crash round {}: {}\n", kill, end.how);
      });
  fmt::print("crash.kills {}\ncrash.while_saving {}\ncrash.failures {}\n", kills, while_saving.load(), failures);
  return failures == 0 ? 0 : 1;
}
