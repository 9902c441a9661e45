/*
 * Decides what the player is shown on entering the map, in what order, and which chapter and level
 * end up selected. HandleMapEnter strings callbacks together: the level's reward, player level-up,
 * event records and tutorials come first, then a branch picked by the state handed over through
 * ScreenManager. The menu checks share one contract: true means that the check has taken over the
 * continuation, false that the caller must go on itself. The selection is kept in
 * cur_chapter_cls_id_ and cur_enter_level_id_, which have to be set before the chapter panel is
 * opened.
 */
#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/DayWorkLogicType.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticDayWorkTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/EGameScreenID.h"
#include "Classes/Implementary/Screen/EScreenAppointStateType.h"
#include "Classes/Implementary/Screen/Map/EChapterInfoSubType.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/GameMapView.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/ScreenAppointState.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace kitchen;

namespace {

// The key tips wait for the chapter panel to have opened.
constexpr float kKeyTipsDelay = 0.5f;

GameChapterView* ChapterView() { return ViewManager::SharedViewManager().GetChapterView(); }

GameMapView* MapView() { return ViewManager::SharedViewManager().GetGameMapView(); }

// The meaning of obj_id and tag depends on the state: for kDayWork they are a chapter and a level,
// for kFailedPromote the tag is an object kind, and for kSuccessContinue obj_id is a level.
ScreenAppointState HandOver() { return ScreenManager::SharedSceneManager().screen_appoint_state(); }

// A link of the chain: `gate` may take the continuation over; if it does not, the chain goes straight on.
Callback Through(bool (RuntimeInfo::*gate)(const Callback&), const Callback& next) {
  // Both are captured by value, because the link may run long after the reference `next` has gone
  // out of scope.
  return [gate, next] {
    if (!(RuntimeInfo::SharedRuntimeInfo().*gate)(next)) Call(next);
  };
}

Callback Both(const Callback& first, const Callback& second) {
  return [first, second] {
    Call(first);
    Call(second);
  };
}

// The chapter comes from the current selection, so callers that change it must do so first. The
// panel and the map are looked up separately, and either may be absent.
void OpenSelectedChapter(EChapterInfoSubType page, int level_id = 0) {
  const int chapter_id = RuntimeInfo::SharedRuntimeInfo().cur_chapter_cls_id();
  if (GameChapterView* view = ChapterView()) view->EnterChapterInfo(chapter_id, page, level_id);
  if (GameMapView* map = MapView()) map->ScrollToChapter(chapter_id, false);
}

bool DayWorkCountsKeys() {
  const DayWorkInfo* work = User().GetDayWorkList().GetCurDayWorkInfo();
  return work && work->static_daywork().logic_type() == DayWorkLogicType::kKey;
}

// A null at any link of the lookup gives a default-constructed result, which FindDayWorkPlace
// recognises through IsNotNull.
MapChapterLevelID FindDayWorkLevel() {
  const DayWorkInfo* work = User().GetDayWorkList().GetCurDayWorkInfo();
  const LevelInfo* level = work ? work->GetWorkLevel() : nullptr;
  const MapInfo* map = level ? User().GetMapList().GetMapForChapterID(level->chapter_id()) : nullptr;
  return map ? MapChapterLevelID{map->id(), level->chapter_id(), level->level_id()} : MapChapterLevelID{};
}

// Tries in turn a level with a key, the hard level if the map lets the player in, then a replay
// level once all levels have reached grade 1, or else one whose grade can still go up. The result
// may be null, so FindEnterLevel has fallbacks of its own.
const LevelInfo* FindMostUsefulLevel(ChapterInfo& chapter) {
  if (const LevelInfo* with_key = chapter.FindKeyLevel(false)) return with_key;
  const MapInfo* map = chapter.GetMapInfo();
  if (map && map->CanHardLevelEnter(&chapter)) return chapter.GetHardLevel();
  return chapter.IsAllLevelPass(ELevelProgressType::kGrade1) ? chapter.GetReplayLevel()
                                                             : chapter.GetChapterGradeUpLevel();
}

}  // namespace

// Shows nothing yet: it wraps `then` so that the tips come up when the wrapper runs.
// AfterSystemTips(ThenFindKey(done)) therefore gives the tips, then `done`, then the search for a
// key.
Callback RuntimeInfo::AfterSystemTips(Callback then) {
  return [this, then = std::move(then)] { HandleSystemTips(then); };
}

// The search is forced, so it goes ahead even when the daily sign-in could be shown.
Callback RuntimeInfo::ThenFindKey(Callback first) {
  return Both(first, [this] { FindChapterLevelKey(false, true); });
}

Callback RuntimeInfo::ThenPartyResult(Callback first) {
  return Both(first, [this] { activity_manager().HandlePartyLevelResult(); });
}

// The links are built from last to first, since each needs the one that follows it. They run as
// HandleLevelResult, HandlePlayerInfo, HandleActivityRecord, CheckProgressTutor and finally
// RunBranch.
void RuntimeInfo::HandleMapEnter(const Callback& done) {
  const Callback branch = [this, done] { RunBranch(done); };
  const Callback tutorial = [this, branch] { tutor_manager().CheckProgressTutor(branch); };
  const Callback events = [this, tutorial] { HandleActivityRecord(tutorial); };
  HandleLevelResult([this, events] { HandlePlayerInfo(events); });
}

void RuntimeInfo::RunBranch(const Callback& done) {
  using enum EScreenAppointStateType;
  // The state is read when the branch runs, not when the chain is built. A new state needs a case
  // here, as falling out of the switch would leave `done` uncalled.
  switch (HandOver().state_type()) {
    case kNormal:
      return HandleMapEnterNormal(done);
    case kSuccessContinue:
      return HandleLevelSuccessContinue(done);
    case kSuccessBack:
      return HandleLevelSuccessQuit(done);
    case kFailedBack:
      return HandleLevelFailedQuit(done);
    case kPauseQuit:
      return HandleLevelPauseQuit(done);
    case kFailedPromote:
      return HandleLevelFailedPromote(done);
    case kDayWork:
      return HandleFindDayWorkPlace(done);
    case kChapterTask:
      return HandleShowMapChapterWorkInfo(done);
  }
}

void RuntimeInfo::HandleLevelResult(const Callback& next) {
  const ChapterInfo* chapter = GetSelectChapterInfo();
  const bool is_on_map = MapView() && chapter && !chapter->IsPartyChapter();
  // Null when there is no map view, no selected chapter, or a party chapter; the reward is then
  // handed out without a restaurant widget.
  Widget* restaurant = is_on_map ? MapView()->GetChapterWidget(chapter->static_chapter().chapter_id()) : nullptr;
  const Callback energy = Through(&RuntimeInfo::ConsumeEnergy, next);
  // Energy is dealt with after the reward: the reward takes the callback over, or it is run here
  // at once.
  if (!economy_manager().GetLevelReward(energy, restaurant)) energy();
}

void RuntimeInfo::HandlePlayerInfo(const Callback& next) {
  // The inner link is the continuation of the outer one, so the work tips still get their turn
  // after a level-up. The closing parentheses start the chain immediately.
  Through(&RuntimeInfo::CheckPlayerLevelUp, Through(&RuntimeInfo::CheckChapterWorkTips, next))();
}

void RuntimeInfo::HandleActivityRecord(const Callback& next) {
  // Whether a tutorial runs is asked after `next`, because `next` leads into CheckProgressTutor,
  // which may have just started one. The key search would then get in its way.
  const Callback then_key = Both(next, [this] {
    if (!tutor_manager().IsTutorRunning()) FindChapterLevelKey(false, true);
  });
  ActivityManager& events = activity_manager();
  // Evaluation stops at the first check that returns true, so one continuation is handed on and
  // the later menus wait for another visit.
  if (events.CheckActivityReward(next) || events.CheckLevelsActivityStartover(then_key) ||
      events.CheckGoodsActivityTips(then_key)) {
    return;
  }
  Call(next);
}

void RuntimeInfo::HandleMapEnterNormal(const Callback& done) {
  if (tutor_manager().IsTutorRunning()) return;
  // With the level selection already open, no menu is put on top of it and the chain simply
  // finishes.
  if (IsShowLevelSelectMenu()) return Call(done);
  const Callback tips = AfterSystemTips(done);
  const Callback tips_and_key = AfterSystemTips(ThenFindKey(done));
  ActivityManager& events = activity_manager();
  // The order is the priority: the first check to return true ends the search. The two
  // continuations differ in whether a forced key search follows `done`.
  if (CheckWelcomeMenu(tips, done) || events.CheckLevelsActivityStartover(tips_and_key) ||
      events.CheckActivityReward(tips_and_key) || events.CheckNewRunningActivityMenu(tips, tips) ||
      events.CheckSinglePartyMenu(tips, done, true) || events.CheckLevelsActivityMenu(tips_and_key, done, true) ||
      events.CheckGoodsActivityMenu(tips, done, true) || events.CheckRankActivityMenu(tips, done, true)) {
    return;
  }
  if (CheckChapterUnlock(tips)) {
    if (GameMapView* map = MapView()) map->UnlockUI();
  } else if (!CheckDaySignPop(tips_and_key)) {
    // Nothing else came up. This key search is unforced, so it gives way if the daily sign-in can
    // still be shown.
    HandleSystemTips(Both(done, [this] { FindChapterLevelKey(false, false); }));
  }
}

bool RuntimeInfo::CheckOffers(const Callback& next) {
  return CheckDaySignPop(next) || CheckNewUserGiftMenu(next) || activity_manager().CheckActivityGiftMenu(next) ||
         CheckPiggyMenu(next);
}

// Adds to the common offers a free gift ahead of them, and the rating and Facebook menus behind
// them. On false, `next` is still the caller's to run.
bool RuntimeInfo::CheckOffersAfterWin(const Callback& next) {
  return CheckFreeGift(next) || CheckOffers(next) || CheckRateMenu(next) || CheckFacebookMenu(next);
}

void RuntimeInfo::HandleLevelSuccessContinue(const Callback& done) {
  if (IsShowLevelSelectMenu()) return Call(done);
  // A party result takes precedence; the next level is selected only if there was none to handle.
  const Callback next = AfterSystemTips(Both(done, [this] {
    if (!activity_manager().HandlePartyLevelResult()) SelectLevelAfterWin();
  }));
  // While a party is running, the menu for new events is passed over and the offers are tried
  // directly.
  const bool may_start_event = !User().GetActivityList().ExistRunningPartyAtivities();
  if (may_start_event && activity_manager().CheckNewRunningActivityMenu(next, next)) return;
  if (!CheckOffersAfterWin(next)) next();
}

void RuntimeInfo::SelectLevelAfterWin() {
  ChapterInfo* chapter = GetSelectChapterInfo();
  // The menu is checked again because tips and offers may have been shown since
  // HandleLevelSuccessContinue looked.
  if (!chapter || IsShowLevelSelectMenu()) return;
  const int level_id = HandOver().obj_id();
  const LevelInfo* level = chapter->GetLevelForID(level_id);
  if (!level) level = chapter->GetHardLevel();
  if (!level) return;
  // Compares the id handed over, even if the hard level was substituted above. With 7 handed over
  // and 7 last replayed, FindEnterLevel chooses; with 5 last replayed, level 7 is selected if the
  // chapter has it.
  if (chapter->last_replay_level_id() == level_id) {
    FindEnterLevel(chapter);
  } else {
    cur_enter_level_id_ = level->level_id();
  }
  OpenSelectedChapter(EChapterInfoSubType::kLevels);
}

void RuntimeInfo::HandleLevelSuccessQuit(const Callback& done) {
  if (IsShowLevelSelectMenu()) return Call(done);
  const Callback next = AfterSystemTips(ThenPartyResult(done));
  if (!activity_manager().CheckNewRunningActivityMenu(next, next) && !CheckOffersAfterWin(next)) next();
}

// Like a won level that is quit, but with the shorter list of offers, followed by free coins as
// the last resort.
void RuntimeInfo::HandleLevelFailedQuit(const Callback& done) {
  if (IsShowLevelSelectMenu()) return Call(done);
  const Callback next = AfterSystemTips(ThenPartyResult(done));
  if (!activity_manager().CheckNewRunningActivityMenu(next, next) && !CheckOffers(next) && !CheckFreeCoins(next))
    next();
}

void RuntimeInfo::HandleLevelPauseQuit(const Callback& done) { HandleLevelFailedQuit(done); }

void RuntimeInfo::HandleLevelFailedPromote(const Callback& done) {
  if (IsShowLevelSelectMenu()) return Call(done);
  const Callback next = AfterSystemTips(Both(done, [this] { OpenUpgradeAfterLoss(); }));
  if (!CheckOffers(next) && !CheckFreeCoins(next)) next();
}

void RuntimeInfo::OpenUpgradeAfterLoss() {
  // The tag says what kind of object was recommended. Kinds other than the three below open
  // nothing.
  const auto kind = static_cast<EGameObjectType>(HandOver().tag());
  if (kind == EGameObjectType::kBaseFood) {
    OpenSelectedChapter(EChapterInfoSubType::kBaseFoods);
  } else if (kind == EGameObjectType::kMachine) {
    OpenSelectedChapter(EChapterInfoSubType::kMachines);
  } else if (kind == EGameObjectType::kLevel && !IsShowLevelSelectMenu()) {
    cur_enter_level_id_ = HandOver().obj_id();
    OpenSelectedChapter(EChapterInfoSubType::kLevels, cur_enter_level_id_);
  }
}

void RuntimeInfo::HandleFindDayWorkPlace(const Callback& done) {
  HandleSystemTips(Both(done, [this] {
    // Receives what FindDayWorkPlace stored before the screen change: the chapter in obj_id and
    // the level in tag.
    cur_chapter_cls_id_ = HandOver().obj_id();
    cur_enter_level_id_ = HandOver().tag();
    OpenSelectedChapter(EChapterInfoSubType::kLevels);
    if (!DayWorkCountsKeys()) return;
    Later(kKeyTipsDelay, [this] {
      // The view and the level are looked up afresh, since either may be gone after the delay.
      if (ChapterView() && GetEnterLevelInfo()) ChapterView()->TriggerLevelKeyTipsEffect(GetEnterLevelInfo(), {});
    });
  }));
}

void RuntimeInfo::HandleShowMapChapterWorkInfo(const Callback& done) {
  HandleSystemTips([done] {
    // The panel runs `done` when it closes; without the HUD there is no panel, and nothing more to do.
    if (FrameMenuView* frame = ViewManager::SharedViewManager().GetMenuFrameView())
      frame->EnterChapterWork(done, HandOver().obj_id());
  });
}

void RuntimeInfo::FindEnterLevel(ChapterInfo* chapter) {
  // A level that has already been chosen is kept, so calling this again does no harm to an earlier
  // selection.
  if (!chapter || !IsNoEnterLevel()) return;
  const LevelInfo* level = FindMostUsefulLevel(*chapter);
  cur_enter_level_id_ = level ? level->level_id() : chapter->GetCurLevelLevelId();
  // The chapter's current level may itself amount to no selection, hence the second test before
  // falling back on the progress level.
  if (IsNoEnterLevel() && chapter->GetProgressLevel()) cur_enter_level_id_ = chapter->GetProgressLevel()->level_id();
}

LevelInfo* RuntimeInfo::FindActivityLevel(ChapterInfo* chapter) {
  if (!chapter) return nullptr;
  const bool event_runs = User().GetActivityList().CanAddActivityProgress(EActivityType::kLevels);
  LevelInfo* level = event_runs ? chapter->FindKeyLevel(false) : nullptr;
  // Set even when null, so that a chapter loses its event level once the event no longer counts
  // progress.
  chapter->SetActivityLevel(level);
  if (level && IsNoEnterLevel()) cur_enter_level_id_ = level->level_id();
  return level;
}

bool RuntimeInfo::FindChapterLevelKey(bool key_flag, bool force) {
  if (!force && CanShowDaySign()) return false;
  // True tells FindDayWorkPlace that a key was found and that it need not look any further.
  return ChapterView() && !IsShowLevelSelectMenu() && ChapterView()->FindChapterLevelKey(key_flag);
}

void RuntimeInfo::FindDayWorkPlace() {
  if (DayWorkCountsKeys() && FindChapterLevelKey(false, true)) return;
  const MapChapterLevelID place = FindDayWorkLevel();
  if (!place.IsNotNull()) return;
  MapList& maps = User().GetMapList();
  // On the map already shown, selecting the level and opening the panel is enough; no screen has
  // to be loaded.
  if (maps.GetCurMap() && maps.GetCurMap()->id() == place.map_id) {
    cur_chapter_cls_id_ = place.chapter_id;
    cur_enter_level_id_ = place.level_id;
    OpenSelectedChapter(EChapterInfoSubType::kLevels);
    return;
  }
  maps.GoMap(place.map_id);
  ScreenManager& screens = ScreenManager::SharedSceneManager();
  ViewManager::SharedViewManager().ResetLayoutLoadSec(screens.GetCurMapLayoutId());
  // Must be set before loading: RunBranch reads it on the new screen. Chapter 12 and level 3
  // stored here come back in HandleFindDayWorkPlace as obj_id 12 and tag 3.
  screens.SetScreenAppointState(EScreenAppointStateType::kDayWork, place.chapter_id, place.level_id);
  screens.LoadingAndGoToScreen(EGameScreenID::kGameMap, false, true);
}
