#include <fmt/core.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/Activity/MultiplePartyMenuView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Scene/Node.h"
#include "Tests/Driver/Cook.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/ScratchFolder.h"
#include "Tests/Driver/Script.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Soak/Monkey.h"
#include "Tests/Soak/Soak.h"

namespace {

// The restaurants of the main maps, in the order in which they open: two on each map.
constexpr int kChapters = 4;
constexpr int kChaptersPerMap = 2;
constexpr int kLevelsPerChapter = 21;
// The short form: the first levels of the first restaurant.
constexpr int kShortLevels = 3;
// More plays of one level than three grades of that many tries and the player gives it up.
constexpr int kTriesPerGrade = 2;
constexpr float kLongestLevelSeconds = 600;
constexpr float kWayBackSeconds = 300;
// Tutorials may stand in the way back; the way is tried again after each.
constexpr int kWaysBack = 5;
// The upgrade buttons that one visit of the chapter panel's pages may press, at most.
constexpr int kUpgradesPerVisit = 8;
// A player out of energy waits this long, as often as this for one level; and as often a tip may lead it away.
constexpr int kRestMinutes = 150;
constexpr int kRestsPerLevel = 3;
// The activities that are parties, and the most levels that one has.
constexpr int kFirstParty = 6;
constexpr int kLastParty = 10;
constexpr int kPartyLevels = 16;
// Three weeks from a Monday hold every weekly party, those that take turns too; the big one comes once a year.
constexpr const char* kPartyWeeks = "2027-01-04 12:00";
constexpr int kPartyDays = 21;
constexpr const char* kBigPartyDay = "2027-12-18 12:00";
// Taps of the map's tutorials after one level, at most.
constexpr int kTutorialTaps = 12;

bool IsPlaying() {
  const GameLevel& level = kitchen::Level();
  return kitchen::Content() && !level.IsPlayOver() &&
         ScreenManager::SharedSceneManager().current_scene_id() == EGameScreenID::kGamePlay;
}

bool IsJudged() {
  const GameLevel& level = kitchen::Level();
  return level.is_level_state_success() || level.is_level_state_faild();
}

enum class EPlayer { kGood, kNoUpgrades, kIdle };

struct Tally {
  int plays = 0;
  int won = 0;
  int lost = 0;
};

class Campaign {
 public:
  Campaign(Driver& driver, EPlayer player) : driver_(driver), player_(player) {}

  bool Start() {
    // The first level is the walkthrough of the first dish; every player is led through it by the hand.
    if (!Steps("launch\ninclude first_level", "the first level")) return false;
    FollowTutorials();
    return ReturnToMap(driver_, kWayBackSeconds);
  }

  // Plays the level at `index` of the chapter, one grade after another, until it is won at every grade or given up.
  // False when the level is not in the chapter's list.
  bool PlayLevel(int chapter, int index, Tally& tally) {
    int rests = 0;
    int detours = 0;
    for (int tries = 0; tries < 3 * kTriesPerGrade; ++tries) {
      if (!OpenChapter(chapter)) {
        fmt::print(stderr, "campaign: restaurant {} cannot be opened: {}\n", chapter, WhereItStands());
        return false;
      }
      const std::string item = fmt::format("ScrollView_levels/#{}", index);
      // The cards are laid out once the panel has come in.
      driver_.Wait(1);
      if (!FindTopmost(item)) OpenNextGroup();
      // A tip may open over the panel a moment after it, and lead elsewhere; the way to the level is then taken again.
      if (FindTopmost(item) && !Steps("tap " + item, "the level's card")) {
        FollowTutorials();
        if (detours++ < kRestsPerLevel && !FindTopmost(item)) {
          --tries;
          ReturnToMap(driver_, kWayBackSeconds);
          continue;
        }
      }
      if (!FindTopmost(item) || !Steps("tap " + item, "the level's card")) {
        // Past the chapter's last level, or a level still locked: the chapter ends here.
        Leave();
        return false;
      }
      if (!Steps("tap Button_start\nwait Text_level_limit", "the start of a level")) {
        // Losses cost energy; a player who has run out puts the game away until it is back, and that try is not
        // counted.
        if (FindTopmost("Panel_energy_recover") && rests++ < kRestsPerLevel) {
          Steps("tap Panel_energy_recover/Image_close", "no refill");
          Rest();
          --tries;
          Leave();
          continue;
        }
        Leave();
        return tries > 0;
      }
      const GameLevel& level = kitchen::Level();
      // A card that is still locked leaves the chapter's own choice on the start button.
      if (!level.level_info() || level.level_info()->level_id() != index) {
        fmt::print(stderr, "campaign: level {} of restaurant {} is not open\n", index, chapter);
        Steps("include quit_level", "leaving another level");
        Leave();
        return false;
      }
      const bool won = PlayAndTell(tally);
      const bool is_done = level.level_info() && level.level_info()->IsLevelProgressMax();
      Leave();
      if (won && player_ == EPlayer::kGood) Upgrade(chapter);
      if (is_done) return true;
      // The idle player loses every grade alike; one try at the first shows it.
      if (player_ == EPlayer::kIdle) return true;
    }
    return true;
  }

  // Plays the restaurant's hard level once, after its last level. Between plays it cools down, and waiting for that
  // is a rest like one for energy.
  bool PlayHardLevel(int chapter, Tally& tally) {
    for (int rests = 0;; ++rests) {
      if (!OpenChapter(chapter)) return false;
      driver_.Wait(1);
      if (!FindTopmost("Panel_hard_temple") || !Steps("tap Panel_hard_temple", "the hard level's card")) {
        Leave();
        return false;
      }
      if (Steps("tap Button_start\nwait Image_pause", "the start of the hard level")) break;
      if (rests == kRestsPerLevel) {
        Leave();
        return false;
      }
      if (FindTopmost("Panel_energy_recover")) Steps("tap Panel_energy_recover/Image_close", "no refill");
      ReturnToMap(driver_, kWayBackSeconds);
      Rest();
    }
    if (!kitchen::Level().IsHardLevel()) {
      fmt::print(stderr, "campaign: the hard level of restaurant {} does not start\n", chapter);
      Steps("include quit_level", "leaving another level");
      Leave();
      return false;
    }
    PlayAndTell(tally);
    Leave();
    return true;
  }

  // Comes back to the game on each day from `first` for `days` days, and plays every level of each party that the
  // host has opened that day and that has not been played yet.
  void PlayParties(const std::string& first, int days, Tally& tally) {
    for (int day = 0; day < days; ++day) {
      const std::string clock = day == 0 ? "clock " + first : "clock +1d";
      // The host reads the calendar as the game starts.
      if (!Steps("quit\n" + clock + "\nlaunch\nwait 3", "the next day")) return;
      // An event that ended overnight pays its prize first.
      Steps("dismiss Panel_reward/Button_reward Panel_reward/Button_get", "the prize");
      ReturnToMap(driver_, kWayBackSeconds);
      for (int party = kFirstParty; party <= kLastParty; ++party) {
        if (!played_parties_.contains(party) && PlayParty(party, tally)) played_parties_.insert(party);
      }
    }
  }

 private:
  // The party's levels, one after another as its screen offers them, each until it is won or given up. False when
  // the party is not open.
  bool PlayParty(int party, Tally& tally) {
    int tries = 0;
    for (int rests = 0; tries < kPartyLevels * kTriesPerGrade && rests <= kRestsPerLevel;) {
      FollowTutorials();
      ReturnToMap(driver_, kWayBackSeconds);
      if (!TapPartyButton(party)) return tries > 0;
      // The party greets with its rules, or with a welcome for the big one.
      for (const char* start : {"Panel_welcome/Button_start", "Panel_help/Button_start"}) {
        if (FindTopmost(start)) Steps(fmt::format("tap {}\nwait 2", start), "the party's rules");
      }
      // A party whose levels are all won shows no start button.
      if (!FindTopmost("Node_detail/Button_start")) return true;
      if (!Steps("tap Node_detail/Button_start\nwait Image_pause", "the start of a party level")) {
        if (FindTopmost("Panel_energy_recover")) Steps("tap Panel_energy_recover/Image_close", "no refill");
        ReturnToMap(driver_, kWayBackSeconds);
        Rest();
        ++rests;
        continue;
      }
      ++tries;
      PlayAndTell(tally);
      // A loss asks whether to keep the party's progress; it is kept.
      Steps("wait 3", "the result");
      if (kitchen::Level().is_level_state_success() && FindTopmost("Panel_success/Button_continue"))
        Steps("tap Panel_success/Button_continue", "the party's win");
      FollowTutorials();
      if (FindTopmost("Panel_failed/Button_keep")) Steps("tap Panel_failed/Button_keep", "the party's loss");
      Steps("dismiss Panel_levelup/Button_get Panel_fulfil/Button_go Button_ok", "what follows a party level");
    }
    return true;
  }

  // The party's button on the map. The multiple party has a side button of its own, named like those of the other
  // events, rather than one in the column of parties.
  bool TapPartyButton(int party) {
    const ActivityInfo* info = User().GetActivityList().activity(party);
    if (info && info->type() == EActivityType::kMultipleParty) {
      MultiplePartyMenuView* view = ViewManager::SharedViewManager().GetMultiplePartyMenuView();
      // The side buttons slide in after the map.
      driver_.Wait(1);
      const std::optional<Cook::Tap> tap =
          view && view->is_show_img_activity() ? Cook::TapOn(view->img_activity()) : std::nullopt;
      if (!tap) return false;
      driver_.Tap(tap->point);
      return Steps("wait 2", "the party");
    }
    const std::string button = fmt::format("Node_activity_btns/#{}", party);
    return FindTopmost(button) && Steps("tap " + button + "\nwait 2", "the party");
  }

  // Plays the level that has started to its end, and tells how it went.
  bool PlayAndTell(Tally& tally) {
    const GameLevel& level = kitchen::Level();
    const int grade = static_cast<int>(level.GetCurLevelPlayProgressType());
    const int id = level.level_info() ? level.level_info()->static_level().id() : 0;
    const bool won = Play();
    const float margin = level.GetLevelProgress() - 100;
    ++tally.plays;
    (won ? tally.won : tally.lost)++;
    fmt::print("campaign.level {} grade {} {} margin {:+.0f}%\n", id, grade, won ? "won" : "lost", margin);
    std::fflush(stdout);
    return won;
  }

  // Puts the game away for a while, which brings energy back and cools the hard levels down.
  void Rest() { Steps(fmt::format("background\nclock +{}m\nforeground\nwait 2", kRestMinutes), "a rest"); }

  bool Steps(const std::string& text, const std::string& name) {
    const std::optional<Script> script = ParseScript(text, name);
    if (!script) return false;
    for (const Step& step : *script) {
      if (!driver_.Run(step)) {
        fmt::print(stderr, "campaign: {}: {}\n", name, driver_.error());
        return false;
      }
    }
    return true;
  }

  // Offers that greet the player on the map may come a moment late and take the tap meant for the restaurant, so the
  // way there is tried again after them.
  bool OpenChapter(int chapter) {
    const int map = (chapter - 1) / kChaptersPerMap + 1;
    const std::string card = fmt::format("Image_chapter{}", (chapter - 1) % kChaptersPerMap + 1);
    for (int tries = 0; tries < kWaysBack; ++tries) {
      FollowTutorials();
      if (!ReturnToMap(driver_, kWayBackSeconds / kWaysBack)) continue;
      driver_.Wait(3);
      if (!ReturnToMap(driver_, kWayBackSeconds / kWaysBack)) continue;
      // The restaurants of the next map are across the entrance.
      if (hub::CurMap() && hub::CurMap()->id() < map && !Steps("tap Image_entrance\nwait 2", "the next map")) continue;
      // The game travels to a map once its keys are all found; the world screen leads back.
      if (hub::CurMap() && hub::CurMap()->id() > map &&
          !Steps(fmt::format("tap Image_world\nwait 1\ndrag 640,400 by 300,0\ntap Image_map[{}]\nwait 2", map),
                 "the world")) {
        continue;
      }
      if (!hub::CurMap() || hub::CurMap()->id() != map || !FindTopmost(card)) continue;
      if (!Steps("tap " + card + "\nwait 2", "the restaurant")) continue;
      // A restaurant whose keys are found opens at a tap.
      if (FindTopmost("Panel_chapter_info/Button_open"))
        Steps("tap Panel_chapter_info/Button_open\nwait 2", "the opening");
      if (Steps("wait Panel_store/ScrollView_levels", "the chapter panel")) return true;
    }
    const std::string shot = fmt::format("campaign_stuck_{}", chapter);
    if (driver_.Screenshot(shot))
      fmt::print(stderr, "campaign: restaurant {} does not open; see build/shots/{}.png\n", chapter, shot);
    return false;
  }

  // The next group of the chapter's levels opens with the keys of those before it, and after the last one the chapter
  // pays its reward and opens the next restaurant.
  void OpenNextGroup() {
    if (!FindTopmost("Panel_add_template")) return;
    if (!Steps("tap Panel_add_template\nwait 3", "the next group")) return;
    for (const char* button : {"Panel_reward/Button_get", "Panel_chapter_info/Button_open"}) {
      if (FindTopmost(button)) Steps(fmt::format("tap {}\nwait 3", button), "the chapter's reward");
    }
  }

  // Plays until the level is judged; the idle player only waits.
  bool Play() {
    const GameLevel& level = kitchen::Level();
    if (player_ == EPlayer::kIdle) {
      driver_.WaitUntil(IsJudged, kLongestLevelSeconds);
    } else {
      Cook cook;
      driver_.PlayLevel(cook, kLongestLevelSeconds);
    }
    return level.is_level_state_success();
  }

  // Back to the map after a result: the win's continue, or the way out of a loss.
  void Leave() {
    if (kitchen::Level().is_level_state_success()) Steps("tap Button_continue", "the win");
    FollowTutorials();
    ReturnToMap(driver_, kWayBackSeconds);
  }

  // Goes where the hand of a tutorial points, and plays the level that it may lead into.
  void FollowTutorials() {
    for (int taps = 0; taps < kTutorialTaps; ++taps) {
      driver_.Wait(2);
      // A revive puts a lost level back into play.
      if (IsPlaying() && kitchen::Level().is_level_state_run()) {
        Play();
        if (kitchen::Level().is_level_state_success()) Steps("tap Button_continue", "a tutorial's win");
        continue;
      }
      // The hand goes first: the first revive is taught, and bought, that way.
      if (FindTopmost("ani_hand")) {
        if (!Steps("include tap_hand", "a tutorial")) return;
        continue;
      }
      // Any other revive offer is turned down, and so is the gift that asks the player to stay: this player keeps
      // its gems.
      if (FindTopmost("Panel_quit/Button_quit")) {
        Steps("tap Panel_quit/Button_quit", "giving up");
        continue;
      }
      if (const engine::Node* close = FindTopmost("level_prop/Image_close")) {
        driver_.Tap(close->WorldBoundingBox().center());
        continue;
      }
      // A tip without a hand goes on at a touch anywhere.
      if (FindTopmost("Panel_touch") && !FindTopmost("ani_hand")) {
        Steps("touch Panel_touch", "a tip");
        continue;
      }
      if (!FindTopmost("ani_hand") || !Steps("include tap_hand", "a tutorial on the map")) return;
    }
  }

  // Spends what was earned on the chapter panel's ingredient and machine pages, as long as nothing says it is short.
  void Upgrade(int chapter) {
    if (!OpenChapter(chapter)) return;
    FollowTutorials();
    for (const char* page : {"Node_btns/Image_basefood", "Node_btns/Image_machine"}) {
      if (!FindTopmost(page) || !Steps(fmt::format("tap {}\nwait 0.5", page), "an upgrade page")) continue;
      for (int i = 0; i < kUpgradesPerVisit; ++i) {
        if (FindTopmost("Node_less") || !FindTopmost("Button_levelup")) break;
        if (!Steps("tap Button_levelup\nwait 1", "an upgrade")) break;
        ++upgrades_;
        // A short purse opens the gem question; it is turned down.
        if (FindTopmost("Panel_coin_less")) {
          ReturnToMap(driver_, kWayBackSeconds);
          return;
        }
      }
    }
    ReturnToMap(driver_, kWayBackSeconds);
  }

 public:
  int upgrades() const { return upgrades_; }

 private:
  Driver& driver_;
  EPlayer player_;
  int upgrades_ = 0;
  std::set<int> played_parties_;
};

bool PlayCampaign(EPlayer player, const SoakOptions& options) {
  const bool short_form = options.short_form;
  const ScratchFolder save;
  Driver driver(save.path());
  driver.set_lenient(true);
  if (options.has_seed) driver.Seed(options.seed);
  Campaign campaign(driver, player);
  const auto began = std::chrono::steady_clock::now();
  if (!campaign.Start()) {
    fmt::print(stderr, "campaign: the first level could not be played\n");
    return false;
  }
  Tally tally;
  int levels = 0;
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    // The first level of the first chapter was the walkthrough; its grades are played here too.
    int played = 0;
    for (int index = 1; !short_form || levels < kShortLevels; ++index) {
      if (!campaign.PlayLevel(chapter, index, tally)) break;
      ++levels;
      ++played;
    }
    // A restaurant left unfinished keeps the next one closed.
    if (short_form || played < kLevelsPerChapter) break;
    campaign.PlayHardLevel(chapter, tally);
  }
  // The parties open once the first restaurant is well under way.
  if (!short_form && player != EPlayer::kIdle) {
    campaign.PlayParties(kPartyWeeks, kPartyDays, tally);
    campaign.PlayParties(kBigPartyDay, 1, tally);
  }
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
  fmt::print("campaign.levels {}\ncampaign.upgrades {}\ncampaign.seconds {}\n", levels, campaign.upgrades(),
             seconds.count());
  if (const std::string complaints = driver.log().TakeComplaints(); !complaints.empty())
    fmt::print(stderr, "campaign: the game complained:\n{}\n", complaints);
  fmt::print("campaign.won {} of {}\n", tally.won, tally.plays);
  std::fflush(stdout);
  // The game's other complaints are told above and left to the tests, but a sound started twice for one event fails
  // every run that meets it.
  if (driver.effects().doubles() > 0) return false;
  if (player == EPlayer::kIdle) return tally.won == 0;
  // Without upgrades the late levels are out of reach: that the player loses some is what this run shows.
  if (player == EPlayer::kNoUpgrades) return tally.won > 0 && tally.lost > 0;
  return tally.plays > 0 && tally.won == tally.plays;
}

}  // namespace

int RunCampaign(const SoakOptions& options) {
  const EPlayer player = options.idle ? EPlayer::kIdle : options.no_upgrades ? EPlayer::kNoUpgrades : EPlayer::kGood;
  const ChildEnd end = RunInChild([&] { return PlayCampaign(player, options); }, 6 * 3600);
  if (!end.passed) fmt::print(stderr, "campaign ended by {}\n", end.how);
  return end.passed ? 0 : 1;
}
