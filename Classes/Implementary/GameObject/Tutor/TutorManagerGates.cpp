/*
 * Answers for a tutorial id whether the moment suits it, from the player's progress, the current
 * screen and the level being played. IsTutorLimit gives the negated answer of MayStart, which
 * looks first among the prop tutorials, then in its own switch, and leaves the remaining ids to
 * MayStartInLevel. A later tutorial of a chain asks whether the earlier one was passed, so the
 * passes stored for the player set the order. No answer is kept between calls, so each one
 * reflects the state at the time of asking.
 */
#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/EWealthType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/GameItemEntry.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EMachineSubType.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Tutor/PropTutors.h"
#include "Classes/Implementary/GameObject/Tutor/TutorContext.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Shared/Tools/EnumCast.h"

using namespace tutor;

namespace {

constexpr int kFirstChapterId = 1;
// The level whose first win brings the tutorial about higher grades.
constexpr int kHigherGradeLevelId = 7;
constexpr int kFirstMapId = 1;
constexpr int kSecondMapId = 2;

bool OnMap() { return Screens().IsCurSceneGameMap(); }

bool Passed(ETutorId id) { return User().IsPassTutor(id); }

// May be null, which IsActive and IsUsable both take for a no.
const FunctionPropInfo* Prop(EFunctionPropId id) {
  return User().GetFunctionPropList().function_prop_info_for_id(ToInt(id));
}

bool IsActive(EFunctionPropId id) { return Prop(id) && Prop(id)->CheckActive(); }

bool IsUsable(EFunctionPropId id) { return Prop(id) && Prop(id)->CanUse(); }

// Call it only after IsActive or IsUsable has said yes for the same prop: the prop is dereferenced
// here without a test. A prop without an opening level, or a level without a chapter, answers
// false.
bool OpensInCurrentChapter(EFunctionPropId id) {
  const LevelInfo* level = Prop(id)->GetOpenLevel();
  const ChapterInfo* chapter = level ? level->GetChapterInfo() : nullptr;
  return chapter && chapter->id() == Runtime().cur_chapter_cls_id();
}

// The run of lost levels must be longer than the count held for the user: with a count of 2, a
// second loss in a row is not enough and a third is.
bool IsRecommendedAfterFailures(EFunctionPropId id) {
  const LevelList& levels = User().GetLevelList();
  if (levels.continuous_failed_count() <= User().GetPropTutorLevelFailedCount()) return false;
  // ShowPropForLostLevel later enters exactly these two ids, so neither may be zero.
  if (levels.last_play_chapter_id() == 0 || levels.last_play_level_id() == 0) return false;
  const GameItemEntry recommended = levels.GetRecommendObj();
  // The type is compared along with the id, since an id alone does not tell a prop from another
  // kind of object.
  return recommended.obj_type() == EGameObjectType::kFunctionProp && recommended.obj_id() == ToInt(id);
}

// The three tutorials of a row build on each other: `attach` needs `get` passed, and the last one
// needs `attach` passed. Any id that is neither of the first two is treated as the last, so `row`
// must be the one found for `id`. The && order matters, as the prop's existence is established
// before its opening level is read.
bool MayTeachProp(ETutorId id, const PropTutors& row) {
  if (id == row.get) return OnMap() && IsActive(row.prop) && OpensInCurrentChapter(row.prop);
  if (id == row.attach) return Passed(row.get) && OnMap() && IsUsable(row.prop) && OpensInCurrentChapter(row.prop);
  return Passed(row.attach) && IsRecommendedAfterFailures(row.prop);
}

// Both prices are taken from one copy of the player's wealth, so the upgrades must be affordable
// together. With 100 coins and prices of 60 and 50, each could be bought alone, but -10 is left
// and the answer is false.
bool CanAffordBothMachineUpgrades() {
  WealthPackage left = User().GetEconomyList().user_economy();
  for (const EMachineSubType type : {EMachineSubType::kProcess, EMachineSubType::kMatch}) {
    const MachineInfo* machine = User().GetMachineList().GetCanLevelUpTypeMachine(Runtime().cur_chapter_cls_id(), type);
    const ShopItemInfo* upgrade = machine ? machine->GetNextShopItem() : nullptr;
    // One kind of machine without an upgrade to buy is enough to refuse.
    if (!upgrade) return false;
    // An upgrade without a price entry counts as free.
    if (const EconomyInfo* price = upgrade->GetEconomyInfo()) {
      left.coins -= price->GetConsume(EWealthType::kCoin, true);
      left.gems -= price->GetConsume(EWealthType::kGem, true);
    }
  }
  return left.coins >= 0 && left.gems >= 0;
}

const LevelInfo* SelectedChaptersLevel(int level_id) {
  const ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  return chapter ? chapter->GetLevelForID(level_id) : nullptr;
}

// The level is looked up in the selected chapter, so the chapter is pinned first. A yes also
// guarantees a selected chapter, which ShowPassedLevel dereferences.
bool HasWonHigherGradeLevel() {
  const ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  if (!chapter || chapter->id() != kFirstChapterId) return false;
  const LevelInfo* level = chapter->GetLevelForID(kHigherGradeLevelId);
  return level && level->IsLevelOncePass();
}

bool MayTravelToSecondMap() {
  const MapInfo* map = User().GetMapList().GetCurMap();
  const MapInfo* next = map ? map->GetNextMap() : nullptr;
  if (!next || !next->CanOpen() || next->id() != kSecondMapId) return false;
  // A key that has just been won is shown first.
  const int level_id = Screens().screen_appoint_state().obj_id();
  // No appointed level, or one that the selected chapter does not have, means no key to wait for,
  // and the tutorial may start.
  const LevelInfo* level = level_id != 0 ? SelectedChaptersLevel(level_id) : nullptr;
  return !level || !level->is_key_get();
}

// The lessons on a rule of the level being played, each offered where the level has that rule.
struct RuleLesson {
  ETutorId id;
  bool (GameLevel::*applies)() const;
};

// Looked up by id, not by rule: the time limit stands here twice, for two separate lessons.
constexpr RuleLesson kRuleLessons[] = {
    {ETutorId::kLoveObjective, &GameLevel::IsLevelObjectiveLove},
    {ETutorId::kComboObjective, &GameLevel::IsLevelObjectiveCombo},
    {ETutorId::kTimeLimit, &GameLevel::IsLevelLimitDuration},
    {ETutorId::kReviveTime, &GameLevel::IsLevelLimitDuration},
    {ETutorId::kReviveGuests, &GameLevel::IsLevelLimitGuest},
    {ETutorId::kNoGuestGone, &GameLevel::IsLevelConditionNoGuestGone},
    {ETutorId::kNoDustbin, &GameLevel::IsLevelConditionNoUseDustbin},
    {ETutorId::kNoScorch, &GameLevel::IsLevelConditionNoFoodScorch},
    {ETutorId::kNoSubmitError, &GameLevel::IsLevelConditionNoSubmitError},
    {ETutorId::kReviveCondition, &GameLevel::IsLevelExsitCondition},
};

// The tutorials of the play screen, which ask about the level being played.
bool MayStartInLevel(ETutorId id) {
  const GameLevel& level = Level();
  // Refused where scorching breaks a condition of the level, and once the objective is met or the
  // result is running.
  if (id == ETutorId::kScorchedFood) {
    return !level.IsResultRunning() && !level.IsFullfilLevelObjective() && !level.IsLevelConditionNoFoodScorch();
  }
  if (id == ETutorId::kUpgradeAdvice) return !level.IsConditionFailed();
  // An id without a row is refused. The test against the end must come before the row is used.
  const auto* lesson = std::ranges::find(kRuleLessons, id, &RuleLesson::id);
  return lesson != std::end(kRuleLessons) && (level.*lesson->applies)();
}

bool MayStart(ETutorId id) {
  // Prop tutorials are settled here, so a case below for one of their ids would never be reached.
  if (const PropTutors* row = FindPropTutors(id)) return MayTeachProp(id, *row);
  using enum ETutorId;
  // May be null. Only the level group's case reads it, and that test is what lets
  // ShowLastPlayableLevel use the selected chapter unchecked.
  const ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  switch (id) {
    case kWelcome:
      return true;
    case kServeAndCombo:
      return Passed(kWelcome) && User().GetLevelList().GetLevelsTotalStars() > 0;
    case kStartLevel:
      return OnMap();
    case kMachineUpgrade:
      return OnMap() && CanAffordBothMachineUpgrades();
    case kHigherGrade:
      return OnMap() && HasWonHigherGradeLevel();
    case kEnergy:
      // Without a chapter panel nothing can cover the map, so a missing panel passes as well as
      // one whose store background is hidden.
      return !Views().GetChapterView() || !Views().GetChapterView()->is_show_store_bg();
    case kChapterTask:
      return OnMap() && User().GetChapterWorkList().GetCanGetRewardChapterWork();
    case kGetCake:
      return OnMap() && IsActive(EFunctionPropId::kCake);
    case kUseCake:
      return Passed(kGetCake) && Screens().IsCurSceneGamePlay() && IsUsable(EFunctionPropId::kCake);
    case kGetFreeze: {
      const MapInfo* map = User().GetMapList().GetCurMap();
      return OnMap() && IsActive(EFunctionPropId::kSugar) && map && map->id() == kFirstMapId;
    }
    case kUseFreeze:
      return Passed(kGetFreeze) && Screens().IsCurSceneGamePlay() && IsUsable(EFunctionPropId::kSugar);
    case kOpenLevelGroup:
      return chapter && chapter->CheckChapterLevelsOpen() && !User().IsAllMapsOpenTest();
    case kPiggyBank:
      return User().GetPlayerInfo().CheckPiggyActive(false) && User().GetPlayerInfo().IsCurPiggyProgrssFulfil();
    case kNextMap:
      return MayTravelToSecondMap();
    case kDailyTask:
      return User().GetChapterList().Is2ndChapterOpen();
    default:
      // Only ids without a case above get here, so the level is not consulted for the others.
      return MayStartInLevel(id);
  }
}

}  // namespace

// Debug and edit mode must both be on to hold back every tutorial; one of them alone changes
// nothing.
bool TutorManager::IsTutorLimit(ETutorId id) const { return (User().is_debug() && User().is_edit()) || !MayStart(id); }
