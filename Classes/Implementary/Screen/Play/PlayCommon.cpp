/*
 * Gathers what the play screen's views share: forwards to sound, UI lock and animation, the way
 * out of a level, and the reports of how a level ended. The reports draw on the running level,
 * RuntimeInfo and the user's lists, so they belong before that state is reset. A loss goes through
 * RecordLoss, which enters it in the level list and then has CollectLevelEnd send the growth
 * feature. Leaving goes through LeaveLevel, which ends the level before GoToScreenAfterLevel
 * stores the hand-over and starts the loading.
 */
#include "Classes/Implementary/Screen/Play/PlayCommon.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/LabelList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/GameAniObject.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/SpineTools.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Base/Log.h"

using namespace engine;

namespace play {

LevelInfo* LevelRecord() {
  LevelInfo* record = Level().level_info();
  // Verify reports a missing record but the null is still returned, so callers have to test the
  // result.
  Verify(record);
  return record;
}

void PlaySound(EAudioId sound) { Common::SharedAudio().PlayEffect(sound); }

// LockUi and UnlockUi use the current scene without testing for one, so call them only while a
// screen is up. LockScreen in ScreenManager.h does nothing when there is none.
void LockUi() { ViewLogic::current_scene_world()->LockUi(); }

void UnlockUi() { ViewLogic::current_scene_world()->UnlockUi(); }

float EaseIn(Widget* button, float delay) { return Actions().UIBtnEaseIn(button, delay, true, false); }

void EaseInClose(Widget* image, float delay) { Actions().UICloseBtnEaseIn(image, delay, true, false); }

void ClickEffect(const Node* control, const Callback& then) { ViewLogic::ClickEffect(control, then); }

void AddChef(GameAniObject& chef, const Node* sheet, EAniId pose) {
  Node* stand = ViewLogic::GetChild(sheet, "Node_npc");
  Skeleton* skeleton = stand ? Common::SharedSpineTools().AddAnimation(pose, stand, {0, 0}, true) : nullptr;
  // A sheet without the node and an animation that could not be added both arrive here as null;
  // the chef is then left uninitialised.
  if (Verify(skeleton)) chef.InitSpineObj(skeleton, true);
}

void PlayChef(GameAniObject& chef, EAniId pose, bool loop) {
  chef.SetVisible(true);
  chef.StopSpine();
  chef.PlaySpine(pose, {}, {}, {}, {}, loop);
}

void Rock(Node* sign) {
  constexpr float kDegrees = 4;
  constexpr float kSwingSeconds = 0.1f;
  Actions().RockNode(sign, kDegrees, true, kSwingSeconds, true);
}

void GoToScreenAfterLevel(const ScreenAppointState& hand_over, EGameScreenID screen) {
  // Stored before the loading starts, and the false below keeps LoadingAndGoToScreen from
  // resetting it. With true the next screen would find the default state: kNormal, 0 and -1.
  ScreenManager::SharedSceneManager().screen_appoint_state() = hand_over;
  ScreenManager::SharedSceneManager().LoadingAndGoToScreen(screen, false);
}

// The hand-over is a reference that is read only after ExitLevel, so it must not live in anything
// that ending the level destroys. The lock comes first to keep taps out while the level ends, and
// it is not released here.
void LeaveLevel(const ScreenAppointState& hand_over, EGameScreenID screen) {
  LockUi();
  Level().ExitLevel();
  GoToScreenAfterLevel(hand_over, screen);
}

FeatureValues LevelFeatureValues() {
  const RuntimeInfo& runtime = RuntimeInfo::SharedRuntimeInfo();
  // The ids come from RuntimeInfo at the time of the call, so ask before GameView::Close resets
  // it.
  return {{EGrowthParamId::kChapter, runtime.cur_chapter_cls_id()},
          {EGrowthParamId::kLevel, runtime.cur_enter_level_id()},
          {EGrowthParamId::kGrade, Level().LevelGrade2FeatureParamIndex()}};
}

FeatureValues LevelAndEventFeatureValues() {
  return LevelFeatureValues()
      .WithFlag(EGrowthParamId::kIsActivityLevel, Level().IsActivityLevel())
      .WithFlag(EGrowthParamId::kHasProgressActivity,
                User().GetActivityList().GetProgressActivity(EActivityType::kAny) != nullptr);
}

void CollectLevelEnd(ELevelEnd end) {
  using enum EGrowthParamId;
  // Keeps ends after a revive apart from plain ones: lost is 1 and quit is 2, while after a revive
  // they are 1 + 3 = 4 and 2 + 3 = 5. A new ELevelEnd of 4 would be mistaken for a revived loss.
  constexpr int kAfterRevive = 3;
  const LevelInfo* level = LevelRecord();
  const ChapterInfo* chapter = RuntimeInfo::SharedRuntimeInfo().GetSelectChapterInfo();
  // The chapter is needed too, for its map keys and passed hard levels; without it no feature is
  // sent.
  if (!level || !chapter) return;
  const LevelList& levels = User().GetLevelList();
  CollectFeature(EGrowthFeatureId::kLevelResult,
                 LevelAndEventFeatureValues()
                     .With(kLevelsPlayed, levels.total_play_level_count())
                     .With(kLevelResult, static_cast<int>(end) + (level->IsCurPlayingRevived() ? kAfterRevive : 0))
                     .WithRevenueLabel()
                     .With(kGradeFailures, level->cur_grade_failed_count())
                     .WithFlag(kIsReplay, level->is_replay())
                     .With(kEnergy, User().GetPlayerInfo().GetCurEnergyAnalytiscData())
                     .With(kMainPropsLeft, User().GetFunctionPropList().GetMainPropsLeftNum())
                     .With(kHardLevelsPassed, chapter->pass_difficulty_levels_num())
                     .With(kMapKeys, chapter->GetMapCurKeyNum())
                     .With(kAttribution, User().GetGrowthLabelList().adjust_attribute_id())
                     .With(kGradeEdgedCount, level->cur_grade_edged_count())
                     .With(kRunLevelsEntered, levels.onece_game_enter_level_count())
                     .WithFlag(kGotKey, level->is_key_get())
                     .With(kLevelsFlow, levels.user_levels_flow())
                     .With(kVipTier, User().GetPurchaseList().GetVipTypeFeatureParamValueIndex()));
}

void RecordLoss() {
  const LevelInfo* level = LevelRecord();
  if (!level) return;
  const CustomLevelData* data = RuntimeInfo::SharedLevelDataGenerator().GetCurCustomLevel();
  const MainFoodInfo* best_dish = data ? data->GetSrcMaxIncomeFood() : nullptr;
  // The loss is entered before the report below, which reads its counts from the same level list.
  // The income is 0 when there is no custom level or it yields no best dish.
  User().GetLevelList().FailedLevel(level->cls_id(), Level().GetCurLevelPlayProgressType(),
                                    Level().GetLevelCurProgress(), best_dish ? best_dish->income() : 0);
  // This also needs a selected chapter, so without one the loss stays in the level list but is not
  // reported to the growth system.
  CollectLevelEnd(ELevelEnd::kLost);
}

EResId BrokenRuleArt(ELevelConditionType condition) {
  switch (condition) {
    case ELevelConditionType::kGuest:
      return EResId::kConditionFailedGuest;
    case ELevelConditionType::kDustbin:
      return EResId::kConditionFailedTrash;
    case ELevelConditionType::kFood:
      return EResId::kConditionFailedScorch;
    case ELevelConditionType::kSubmit:
      return EResId::kConditionFailedWrongDish;
    // Other conditions have no mark, so callers must be ready for kNone.
    default:
      return EResId::kNone;
  }
}

}  // namespace play
