#include <source_location>

#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/GameObject/Level/EGameLevelDifficultType.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Tutor/PropTutors.h"
#include "Classes/Implementary/GameObject/Tutor/TutorContext.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Map/EChapterInfoSubType.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/GameMapView.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/PiggyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace tutor;

namespace {

// Seconds after the fade into the screen: enough for the map to settle, or for the chapter panel to open as well.
constexpr float kMapSettles = 0.5f;
constexpr float kPanelOpens = 2.5f;
constexpr float kPiggyGemsLand = 3.0f;
constexpr float kPropScrollDelay = 0.7f;
constexpr float kPropTutorDelay = 0.8f;
// After the first orders are due, so that there are guests to point at.
constexpr float kOrdersDueMargin = 0.1f;

// A tutorial that the map may offer.
struct MapOffer {
  ETutorId id;
  float delay;
  bool outside;
  Callback on_end;
  // Sets the screen up for the first step.
  Callback prepare;
};

// The chapter panel is looked up each time it is needed: the map's panel can be built anew while a tutorial goes
// on (the way to the next map), and one taken as the tutorial was offered would be a panel already freed.
void OpenChapterPanel(int level_id) {
  if (GameChapterView* panel = Views().GetChapterView()) {
    panel->EnterChapterInfo(Runtime().cur_chapter_cls_id(), EChapterInfoSubType::kLevels, level_id);
  }
}

void CloseChapterPanel() {
  if (GameChapterView* panel = Views().GetChapterView()) panel->ExitChapterInfo({});
}

void UnlockChapterPanel() {
  if (GameChapterView* panel = Views().GetChapterView()) panel->UnlockMenuBtns();
}

void ScrollToProp(EFunctionPropId prop) {
  After(kPropScrollDelay, [prop] {
    if (GameChapterView* panel = Views().GetChapterView()) panel->ScrollToLevelDetailProp(ToInt(prop));
  });
}

// Both are offered only with a chapter selected: their tutorials' gates ask for one.
void ShowLastPlayableLevel() {
  const LevelInfo* level = Runtime().GetSelectChapterInfo()->GetLastPlayLevel();
  OpenChapterPanel(level ? level->level_id() : 0);
}

// A chapter without a passed level is logged at `where`.
void ShowPassedLevel(std::source_location where) {
  const LevelInfo* level = Runtime().GetSelectChapterInfo()->GetOneHighGradeLevel();
  if (Verify(level, {}, where)) OpenChapterPanel(level->level_id());
}

void ShowCakeInShop() {
  ShopView* shop = Views().GetShopView();
  if (!shop) return;
  shop->EnterShop(EShopMenuType::kProp, true);
  shop->RefreshPropShop(false, ToInt(EFunctionPropId::kCake));
}

void ShowPropForLostLevel(EFunctionPropId prop) {
  Runtime().set_cur_chapter_cls_id(User().GetLevelList().last_play_chapter_id());
  Runtime().set_cur_enter_level_id(User().GetLevelList().last_play_level_id());
  OpenChapterPanel(Runtime().cur_enter_level_id());
  ScrollToProp(prop);
}

void ShowPiggyButton() {
  CloseChapterPanel();
  if (PiggyMenuView* piggy = Views().GetPiggyMenuView()) piggy->show_btn_piggy();
}

void ShowDailyTaskButton() {
  if (FrameMenuView* hud = Views().GetMenuFrameView()) hud->show_layout_daywork();
}

void ReleaseMap(const Callback& then) {
  GameMapView* map = Views().GetGameMapView();
  if (!map) return;
  map->UnlockUI();
  Call(then);
}

std::vector<MapOffer> MapOffers(const Callback& next, std::source_location checked_at) {
  using enum ETutorId;
  const Callback go_on = [next] {
    ReleaseMap(next);
    UnlockChapterPanel();
  };
  // The daily tasks are open by then, so the other pop-ups of the map do not follow. With the map view there, its
  // screen is the current one.
  const Callback stop_there = [] {
    ReleaseMap([] { Screens().current_scene()->ShowBtnsUI(); });
    UnlockChapterPanel();
  };
  std::vector<MapOffer> offers = {
      {kOpenLevelGroup, kPanelOpens, true, [next] { ReleaseMap(next); }, ShowLastPlayableLevel},
      {kStartLevel, kMapSettles, true, go_on, {}},
      {kMachineUpgrade, kPanelOpens, true, go_on, [] { OpenChapterPanel(0); }},
      {kHigherGrade, kMapSettles, true, go_on, [checked_at] { ShowPassedLevel(checked_at); }},
      {kGetCake, kMapSettles, false, go_on, ShowCakeInShop},
      {kGetFreeze, kMapSettles, false, go_on, CloseChapterPanel},
  };
  for (const PropTutors& row : kPropTutors) {
    offers.push_back({row.advise, kPanelOpens, false, go_on, [prop = row.prop] { ShowPropForLostLevel(prop); }});
  }
  offers.push_back({kPiggyBank, 0, false, [go_on] { After(kPiggyGemsLand, go_on); }, ShowPiggyButton});
  offers.push_back({kNextMap, kMapSettles, false, go_on, {}});
  offers.push_back({kDailyTask, kMapSettles, false, stop_there, ShowDailyTaskButton});
  return offers;
}

void StartPlay() {
  if (GameMenu* hud = Views().GetGameMenuView()) hud->StartGame(false);
}

// A tutorial that starts the level at once and holds it paused, so that it can point at the first orders.
struct HeldOffer {
  ETutorId id;
  // Waits until the first orders are due.
  bool after_orders;
  // For its first orders only.
  std::optional<EGameLevelDifficultType> difficulty;
  // Whether an end before the last step, by a touch outside, also gives the orders back their default difficulty.
  bool default_when_cut_short = false;
};

constexpr HeldOffer kHeldOffers[] = {
    {ETutorId::kServeAndCombo, false, EGameLevelDifficultType::kAtHand, true},
    {ETutorId::kLoveObjective, false, std::nullopt},
    {ETutorId::kUseCake, true, std::nullopt},
    {ETutorId::kUseFreeze, true, EGameLevelDifficultType::kScarce1Of1},
};

bool OfferHeld(TutorManager& manager, const HeldOffer& offer, float fade) {
  const auto release_at_last_step = [offer](ETutorStepIndex step) {
    if (step != UserInfo::GetTutorEndIndex(offer.id)) return true;
    if (offer.difficulty) Level().SetDefaultDifficulty();
    Level().LevelResume();
    RuntimeInfo::SharedFoodMissionCollection().RunNextMissions(true);
    return true;
  };
  // A touch outside skips the last step.
  const auto release = [offer] {
    if (offer.default_when_cut_short) Level().SetDefaultDifficulty();
    if (Level().is_level_state_pause()) Level().LevelResume();
  };
  const LevelInfo* level = Level().level_info();
  const float orders_due = offer.after_orders && level
                               ? level->GetMissionStartTime(Level().GetCurLevelPlayProgressType()) + kOrdersDueMargin
                               : 0;
  if (!manager.CheckTutor(offer.id, {}, release_at_last_step, release, fade + orders_due, true)) {
    return false;
  }
  if (offer.difficulty) Level().SetDifficulty(*offer.difficulty);
  if (offer.id == ETutorId::kServeAndCombo) RuntimeInfo::SharedMachineCollection().AutoProduce();
  StartPlay();
  Level().LevelPause();
  return true;
}

}  // namespace

bool TutorManager::CheckProgressTutor(const Callback& next) {
  const float fade = Screens().scene_translate_duration();
  for (const MapOffer& offer : MapOffers(next, std::source_location::current())) {
    if (!CheckTutor(offer.id, {}, {}, offer.on_end, fade + offer.delay, offer.outside)) continue;
    Call(offer.prepare);
    return true;
  }
  Call(next);
  return false;
}

bool TutorManager::CheckPlayTutor(const Callback& /*unused*/) {
  using enum ETutorId;
  const float fade = Screens().scene_translate_duration();
  const auto offer_before_play = [&](ETutorId id) { return CheckTutor(id, {}, {}, StartPlay, fade, true); };
  return offer_before_play(kWelcome) ||
         std::ranges::any_of(kHeldOffers, [&](const HeldOffer& offer) { return OfferHeld(*this, offer, fade); }) ||
         std::ranges::any_of(
             std::array{kTimeLimit, kComboObjective, kNoGuestGone, kNoDustbin, kNoScorch, kNoSubmitError},
             offer_before_play);
}

bool TutorManager::CheckPropTutor(const Callback& on_end) {
  const GameChapterView* panel = Views().GetChapterView();
  const bool shows_level = panel && panel->is_show_store_bg() && panel->is_show_node_store_levels_bg() &&
                           panel->is_show_img_store_level_detail();
  const LevelInfo* level = shows_level ? Runtime().GetEnterLevelInfo() : nullptr;
  if (!level || !level->CanLevelPlay()) return false;
  for (const PropTutors& row : kPropTutors) {
    for (const ETutorId id : {row.get, row.attach}) {
      if (!CheckTutor(id, {}, {}, on_end, kPropTutorDelay, false)) continue;
      ScrollToProp(row.prop);
      return true;
    }
  }
  return false;
}
