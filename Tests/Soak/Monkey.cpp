#include "Tests/Soak/Monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Engine/Base/Clock.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/Widget.h"
#include "Tests/Driver/Cook.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/ScratchFolder.h"
#include "Tests/Driver/Script.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Soak/MonkeyEditors.h"
#include "Tests/Soak/MonkeyLessons.h"
#include "Tests/Soak/Soak.h"

using namespace engine;

namespace {

// Every answer that the host can be told to give, as DesktopGame lists them.
constexpr std::array<std::pair<const char*, const char*>, 22> kAnswers = {{
    {"exit", "quit"},
    {"exit", "stay"},
    {"purchase", "success"},
    {"purchase", "cancel"},
    {"purchase", "failure"},
    {"purchase", "other-product"},
    {"purchase", "interrupted"},
    {"video", "watched"},
    {"video", "closed"},
    {"video", "unavailable"},
    {"advert", "shown"},
    {"advert", "unavailable"},
    {"login", "success"},
    {"login", "failure"},
    {"logout", "success"},
    {"logout", "failure"},
    {"database", "online"},
    {"database", "offline"},
    {"share", "shared"},
    {"share", "dismissed"},
    {"offer", "earned"},
    {"offer", "nothing"},
}};

// The widgets that a touch on their middle would reach, in drawing order.
void CollectTappable(Node& node, std::vector<Vec2>& places) {
  if (!node.visible()) return;
  if (auto* widget = dynamic_cast<Widget*>(&node); widget && widget->touch_enabled() && widget->IsUsable()) {
    const Vec2 middle = widget->WorldBoundingBox().center();
    if (IsWithin(Input::Shared().WidgetAt(middle), widget)) places.push_back(middle);
  }
  for (const RefPtr<Node>& child : node.children()) CollectTappable(*child, places);
}

// A full run: 200 seeds of 5,000 deeds, a million in all, and a dozen of 20,000, which reach what only a save that has
// been played for hours holds: later chapters, full wallets, events that have come round again.
constexpr long kSeeds = 200;
constexpr long kDeeds = 5000;
constexpr uint32_t kFirstLongSeed = 3001;
constexpr long kLongSeeds = 12;
constexpr long kLongDeeds = 20000;
constexpr long kShortSeeds = 4;
constexpr long kShortDeeds = 150;
// Now and then, and at the end, the monkey must find its way back.
constexpr long kDeedsBetweenReturns = 1000;
constexpr float kReturnSeconds = 600;
constexpr float kLongestLevelSeconds = 300;
// Leaving a level takes the pause button, the sheet's back button and the energy warning's; a tap on a sheet that is
// still coming in may do nothing, and is tried again.
constexpr int kTapsToLeaveALevel = 8;
// A purchase that the store never answers keeps the waiting overlay up until the next start, which reports it again.
constexpr int64_t kStorePatienceMilliseconds = 30'000;
// Time for what a tap opens or closes to come in.
constexpr float kSettleSeconds = 0.7f;

bool IsPlaying() { return ScreenManager::SharedSceneManager().current_scene_id() == EGameScreenID::kGamePlay; }

// A player who has left by the exit question starts the game again. False if the game cannot be started.
bool RelaunchIfQuit(Driver& driver) {
  return !driver.game().wants_to_quit() || driver.Run({"relaunch", {}, "the monkey's relaunch: "});
}

bool IsShownChild(const Node* node, std::string_view name) {
  const Node* child = node ? node->GetChildByName(name) : nullptr;
  return child && child->visible();
}

// The picture of an open map on the world screen, as a player tells it: no lock on it, and a title under it, which
// the card of the maps to come lacks. The one nearest the middle, or null when none can be touched.
const Node* OpenMapCard() {
  const Vec2 middle = Stage::Shared().design_size().center();
  const Node* nearest = nullptr;
  for (const Node* picture : FindShown("Image_map")) {
    const Vec2 place = picture->WorldBoundingBox().center();
    if (IsShownChild(picture, "Image_locked") || !IsShownChild(picture->parent(), "Layout_title")) continue;
    // The pictures let touches through to the row beneath, so the topmost of all that take a touch is asked.
    if (!IsWithin(Input::Shared().WidgetAt(place, false), picture)) continue;
    if (!nearest || std::abs(place.x - middle.x) < std::abs(nearest->WorldBoundingBox().center().x - middle.x))
      nearest = picture;
  }
  return nearest;
}

bool IsOnTheWorldScreen() {
  return ScreenManager::SharedSceneManager().current_scene_id() == EGameScreenID::kMapSelect;
}

// The world screen has no way back but a map's picture.
bool TapAnOpenMap(Driver& driver) {
  const Node* card = IsOnTheWorldScreen() ? OpenMapCard() : nullptr;
  if (!card) return false;
  driver.Tap(card->WorldBoundingBox().center());
  driver.Wait(kSettleSeconds);
  return true;
}

// A row that rests on a closed map, or on the maps to come, is dragged back a card.
bool DragTheWorldRow(Driver& driver) {
  if (!IsOnTheWorldScreen()) return false;
  const Vec2 middle = Stage::Shared().design_size().center();
  driver.Drag(middle, middle + Vec2{300, 0}, 0.3f);
  driver.Wait(kSettleSeconds);
  return true;
}

bool IsOnTheMap() {
  if (ScreenManager::SharedSceneManager().current_scene_id() != EGameScreenID::kGameMap) return false;
  const Node* settings = FindTopmost("Image_setting");
  return settings && IsWithin(Input::Shared().WidgetAt(settings->WorldBoundingBox().center()), settings);
}

}  // namespace

void Monkey::Act() {
  if (!driver_.launched()) return;
  const int roll = Below(100);
  if (roll < 62) {
    TapSomething();
  } else if (roll < 72) {
    DragSomewhere();
  } else if (roll < 78) {
    last_deed_ = "back";
    Input::Shared().PressKey(EKey::kBack);
  } else if (roll < 81) {
    LeaveAndComeBack();
  } else if (roll < 84) {
    MoveTheClock();
  } else if (roll < 90) {
    ChooseAnAnswer();
  } else {
    const float seconds = 0.5f + static_cast<float>(Below(40)) / 10;
    last_deed_ = fmt::format("wait {:.1f}", seconds);
    driver_.Wait(seconds);
  }
  driver_.Wait(0.25f);
}

Vec2 Monkey::AnyPoint() {
  const Size size = Stage::Shared().design_size();
  return {static_cast<float>(Below(static_cast<int>(size.width))),
          static_cast<float>(Below(static_cast<int>(size.height)))};
}

void Monkey::TapSomething() {
  std::vector<Vec2> places;
  if (Scene* scene = Stage::Shared().scene(); scene && Below(5) > 0) CollectTappable(*scene, places);
  const Vec2 point = places.empty() ? AnyPoint() : places[Below(static_cast<int>(places.size()))];
  last_deed_ = fmt::format("tap {:.0f},{:.0f}", point.x, point.y);
  driver_.Tap(point);
}

void Monkey::DragSomewhere() {
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  last_deed_ = fmt::format("drag {:.0f},{:.0f} {:.0f},{:.0f}", from.x, from.y, to.x, to.y);
  driver_.Drag(from, to, 0.1f + static_cast<float>(Below(8)) / 10);
}

void Monkey::LeaveAndComeBack() {
  const float away = static_cast<float>(Below(30));
  last_deed_ = fmt::format("background for {:.0f} s", away);
  driver_.game().EnterBackground();
  Clock::Advance(away);
  driver_.game().EnterForeground();
}

void Monkey::MoveTheClock() {
  // Mostly small moves, now and then days, and a third of them backwards.
  const int magnitude = std::array{60, 3600, 86400, 3 * 86400}[Below(4)];
  const int seconds = (Below(3) == 0 ? -1 : 1) * (1 + Below(magnitude));
  last_deed_ = fmt::format("clock {:+d}s", seconds);
  Clock::Set(Clock::Now() + seconds);
}

void Monkey::ChooseAnAnswer() {
  const auto& [request, answer] = kAnswers[Below(static_cast<int>(kAnswers.size()))];
  last_deed_ = fmt::format("answer {} {}", request, answer);
  driver_.game().ChooseNextAnswer(request, answer);
}

namespace {

// A player who has waited long enough for the store closes the game and starts it again.
class StoreWatch {
 public:
  // True once the store's waiting overlay has stood for longer than a player's patience; the watch starts again.
  bool HasRunOutOfPatience() {
    if (!FindTopmost("Panel_purchase_lock")) {
      since_ = 0;
    } else if (!since_) {
      since_ = Clock::NowMilliseconds();
    } else if (Clock::NowMilliseconds() - since_ > kStorePatienceMilliseconds) {
      since_ = 0;
      return true;
    }
    return false;
  }

 private:
  int64_t since_ = 0;
};

// The pause sheet's way out, and then the warning that leaving costs energy; a level that cannot be left, such as
// the very first one, is played to its end. True when a tap was made and the way back should look again.
bool LeaveTheLevel(Driver& driver, int& taps_in_level) {
  if (!IsPlaying()) return false;
  // An event that would lose what the level gathered asks first; the back key answers it by playing on, so only its
  // quit button leads out, and the level cannot be played to its end beneath it.
  if (TapIfOpen(driver, "Panel_quit/Button_quit")) return true;
  // A lesson holds the level until it is answered (a burnt dish binned), so the cook plays on and answers it.
  if (taps_in_level < kTapsToLeaveALevel && !kitchen::Tutors().IsTutorRunning()) {
    if (!TapIfOpen(driver, "Button_back") && !TapIfOpen(driver, "Image_pause")) return false;
    ++taps_in_level;
    return true;
  }
  // A Continue that is still coming in takes no touch, and one that is tapped takes the sheet away only after its click
  // effect: until the sheet has gone the level is still paused, and there is nothing to play. A Continue that cannot
  // be tapped leaves it to the rest of the way back.
  const bool tapped = TapIfOpen(driver, "Button_continue");
  if (const GameMenu* hud = kitchen::Hud(); hud && hud->is_show_pause()) return tapped;
  Cook cook;
  driver.PlayLevel(cook, kLongestLevelSeconds);
  taps_in_level = 0;
  return false;
}

}  // namespace

bool TapIfOpen(Driver& driver, const char* name) {
  const Node* node = FindTopmost(name);
  const Vec2 middle = node ? node->WorldBoundingBox().center() : Vec2{};
  const Widget* taker = node ? Input::Shared().WidgetAt(middle) : nullptr;
  if (!taker || !(IsWithin(taker, node) || IsWithin(node, taker))) return false;
  driver.Tap(middle);
  driver.Wait(kSettleSeconds);
  return true;
}

bool ReturnToMap(Driver& driver, float seconds) {
  // Closing comes before going on, and taking a gift last: a button that buys opens more than it closes.
  // The levels event's choice to go on or take an objective's prize has no close widget and no back key: going on
  // closes it at no cost.
  static constexpr std::array kWayOut = {"Image_close", "Image_back",  "Button_close",    "Button_later",
                                         "Button_ok",   "Button_back", "Button_continue", "Panel_keep/Button_keep",
                                         "Panel_touch", "Button_get",  "Button_reward",   "Image_map"};
  const auto tap_if_open = [&](const char* name) { return TapIfOpen(driver, name); };
  const int64_t end = Clock::NowMilliseconds() + static_cast<int64_t>(seconds * 1000);
  int taps_in_level = 0;
  StoreWatch store;
  while (Clock::NowMilliseconds() < end) {
    // An exit answer chosen long before may be the one that the way back's own back key draws.
    if (!driver.launched() || !RelaunchIfQuit(driver)) return false;
    if (IsOnTheMap()) return true;
    if (store.HasRunOutOfPatience()) {
      if (!driver.Run({"relaunch", {}, "the monkey's restart: "})) return false;
      continue;
    }
    if (FollowTheLessonsHand(driver) || LeaveTheLevel(driver, taps_in_level)) continue;
    if (LeaveTheEditor(driver) || AnswerTheSavedGameQuestion(driver) || CloseTheDevelopersPanels(driver)) continue;
    if (TapAnOpenMap(driver) || std::ranges::any_of(kWayOut, tap_if_open) || DragTheWorldRow(driver)) continue;
    driver.game().ChooseNextAnswer("exit", "stay");
    Input::Shared().PressKey(EKey::kBack);
    driver.Wait(1);
  }
  return IsOnTheMap();
}

std::string WhereItStands() {
  const int scene = static_cast<int>(ScreenManager::SharedSceneManager().current_scene_id());
  const Node* settings = FindTopmost("Image_setting");
  if (!settings) return fmt::format("screen {}, the settings button is not shown", scene);
  const Widget* taker = Input::Shared().WidgetAt(settings->WorldBoundingBox().center());
  return fmt::format("screen {}, a touch on the settings button goes to {}", scene, taker ? taker->name() : "nothing");
}

std::string NegativeBalance() {
  const WealthPackage wallet = UserInfo::SharedUserInfo().GetEconomyList().user_economy();
  const int energy = UserInfo::SharedUserInfo().GetPlayerInfo().cur_energy_num();
  if (wallet.coins >= 0 && wallet.gems >= 0 && wallet.crystals >= 0 && energy >= 0) return "";
  return fmt::format("coins {}, gems {}, crystals {}, energy {}", wallet.coins, wallet.gems, wallet.crystals, energy);
}

namespace {

// Even seeds start from an empty save, odd ones from a player well on; every third plays with the sandbox's services.
bool PlayOneSeed(uint32_t seed, long deeds) {
  const ScratchFolder save;
  Driver driver(save.path());
  const auto fail = [&](const std::string& deed, const std::string& why) {
    const std::string shot = fmt::format("monkey-{}", seed);
    fmt::print(stderr, "monkey seed {} failed at {}: {}\n  replay: soak monkey --seed {} --rounds {}\n", seed, deed,
               why, seed, deeds);
    if (driver.launched() && driver.Screenshot(shot)) fmt::print(stderr, "  see build/shots/{}.png\n", shot);
    return false;
  };
  Script start = *ParseScript(seed % 2 ? "include veteran" : "", "the monkey's save");
  start.push_back({"seed", {std::to_string(seed)}, "the monkey's seed: "});
  start.push_back({"launch", seed % 3 ? Driver::Words{} : Driver::Words{"--sandbox"}, "the monkey's launch: "});
  for (const Step& step : start) {
    if (!driver.Run(step)) return fail("the start", driver.error());
  }

  Monkey monkey(driver, seed);
  for (long deed = 1; deed <= deeds; ++deed) {
    AllowWhatTheLevelEditorMakes(driver);
    monkey.Act();
    AllowWhatTheLevelEditorMakes(driver);
    const std::string where = fmt::format("deed {} ({})", deed, monkey.last_deed());
    if (!RelaunchIfQuit(driver)) return fail(where, driver.error());
    if (!RestartForTheEditorSwitches(driver)) return fail(where, driver.error());
    if (std::string complaints = driver.log().TakeComplaints(); !complaints.empty()) return fail(where, complaints);
    if (std::string negative = NegativeBalance(); !negative.empty()) return fail(where, "below zero: " + negative);
    if (deed % kDeedsBetweenReturns != 0 && deed != deeds) continue;
    if (!ReturnToMap(driver, kReturnSeconds))
      return fail(where, "no way back to the map: " + WhereItStands() + WhatTheLessonHolds());
    if (std::string complaints = driver.log().TakeComplaints(); !complaints.empty()) return fail(where, complaints);
    // The way back quits levels and claims prizes, which pay and charge as much as any deed.
    if (std::string negative = NegativeBalance(); !negative.empty())
      return fail(where, "below zero after the way back: " + negative);
  }
  return true;
}

}  // namespace

int RunMonkey(const SoakOptions& options) {
  struct Round {
    uint32_t seed;
    long deeds;
  };
  std::vector<Round> rounds;
  const long deeds = options.rounds ? options.rounds : options.short_form ? kShortDeeds : kDeeds;
  const long seeds = options.seeds ? options.seeds : options.has_seed ? 1 : options.short_form ? kShortSeeds : kSeeds;
  const uint32_t first = options.has_seed ? options.seed : 1;
  for (long i = 0; i < seeds; ++i) rounds.push_back({first + static_cast<uint32_t>(i), deeds});
  if (!options.short_form && !options.has_seed && !options.seeds && !options.rounds) {
    for (long i = 0; i < kLongSeeds; ++i) rounds.push_back({kFirstLongSeed + static_cast<uint32_t>(i), kLongDeeds});
  }
  // The long rounds go first, so that they do not keep the run going alone at its end.
  std::ranges::stable_sort(rounds, std::greater{}, &Round::deeds);
  long all_deeds = 0;
  for (const Round& round : rounds) all_deeds += round.deeds;
  const long failures = RunRounds(
      static_cast<long>(rounds.size()), SoakJobs(options), 3600,
      [&](long round) { return PlayOneSeed(rounds[round].seed, rounds[round].deeds); },
      [&](long round, const ChildEnd& end) {
        fmt::print(stderr, "monkey seed {} ended by {}\n  replay: soak monkey --seed {} --rounds {}\n",
                   rounds[round].seed, end.how, rounds[round].seed, rounds[round].deeds);
      });
  fmt::print("monkey.deeds {}\nmonkey.failures {}\n", all_deeds, failures);
  return failures == 0 ? 0 : 1;
}
