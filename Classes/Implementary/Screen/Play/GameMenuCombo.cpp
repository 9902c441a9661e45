#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/Play/PlayCommon.h"
#include "Classes/Implementary/Screen/View.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace play;

namespace {

constexpr int kFirstPaidCombo = 3;
constexpr int kComboPopZOrder = 1000;
constexpr int kFlyInZOrder = 50000;
constexpr int kBrokenRuleZOrder = 100000;
// An icon that takes a point swells by this share of its size for this long (seconds).
constexpr float kPulse = 0.14f;
constexpr float kPulseSeconds = 0.2f;
// The combo's worth eases in after a moment, shows while the combo lasts, then fades (seconds).
constexpr float kComboValueDelay = 0.2f;
constexpr float kComboValueFadeSeconds = 0.2f;
// The combo pop's font size grows with the combo (points).
constexpr int kAllComboFontSize = 39;
constexpr int kAlmostAllComboFontSize = 35;
constexpr int kComboFontSize = 32;
// The slow-combo booster grows in the middle, waits, then flies onto the combo timer and shrinks (seconds, scale).
constexpr Vec2 kFlyInAnchor = {0.5f, 0.6f};
constexpr float kFlyInGrowSeconds = 0.5f;
constexpr float kFlyInWaitSeconds = 0.25f;
constexpr float kFlyInTravelSeconds = 0.5f;
constexpr float kFlyInEndScale = 0.2f;
// The timer turns frozen just before the booster reaches it.
constexpr float kFreezeAfterSeconds = 0.48f;

struct ComboFeedback {
  EAudioId sound;
  void (PlatformInterface::*vibrate)();
};

// From the first paid combo up.
constexpr ComboFeedback kComboFeedback[] = {{EAudioId::kCombo3, &PlatformInterface::VibrateActionLight},
                                            {EAudioId::kCombo4, &PlatformInterface::VibrateActionMedium},
                                            {EAudioId::kCombo5, &PlatformInterface::VibrateActionHeavy}};

// The tutorial steps at which 0, 1, 2 and 3 lights burn.
constexpr ETutorStepIndex kComboTutorSteps[] = {ETutorStepIndex::kServeFirst, ETutorStepIndex::kServeSecond,
                                                ETutorStepIndex::kServeThird, ETutorStepIndex::kCombo};

void Pulse(GameObject& icon) {
  icon.GoInitialScale();
  Actions().ScaleAvgNode(icon.node(), kPulse, kPulseSeconds, false, true);
  PlaySound(EAudioId::kObjectivePulse);
}

}  // namespace

void GameMenu::RefreshComboTips(int level) {
  const auto lights = info_.combo_lights();
  if (level < 0 || level > std::ssize(lights)) return;
  for (int index = 0; const Bound<ImageView>* light : lights) light->SetVisible(index++ < level);
  if (level < kFirstPaidCombo) return;
  const ComboFeedback& feedback = kComboFeedback[level - kFirstPaidCombo];
  PlaySound(feedback.sound);
  if (Common::SharedAudio().IsVibrateOn()) (Common::SharedPlatform().*feedback.vibrate)();
}

void GameMenu::UpdateComboDuration(float seconds) {
  RunProgressTimer(info_.combo_timer, 100, 0, seconds, [this] { RefreshComboTips(0); });
  const TutorManager& tutor = RuntimeInfo::SharedTutorManager();
  if (!tutor.IsTutorRunning(ETutorId::kServeAndCombo)) return;

  PauseComboTimer();
  // The serve that restarts the timer has just lit the stars for its count, with the count's sound and vibration: the
  // tutorial's lights only hold what its step shows, so lights that already stand there are left, not sounded again.
  const auto lights_on = info_.combo_lights();
  const auto lit = std::ranges::count_if(lights_on, [](const Bound<ImageView>* light) { return light->visible(); });
  for (int lights = 0; lights <= kFirstPaidCombo; ++lights) {
    if (tutor.IsTutorRunningStep(kComboTutorSteps[lights]) && lights != lit) RefreshComboTips(lights);
  }
  const ChapterInfo* chapter = RuntimeInfo::SharedRuntimeInfo().GetSelectChapterInfo();
  if (chapter && tutor.IsTutorRunningStep(ETutorStepIndex::kCombo))
    RefreshComboValue(chapter->GetComboValue(kFirstPaidCombo));
}

void GameMenu::RefreshComboValue(int coins) {
  if (coins <= 0) return;
  const Bound<Text> label = info_.text_level_combo_income;
  label.Show();
  label->set_text("+" + std::to_string(coins));
  Actions().UIRewardBtnEaseIn(label, kComboValueDelay, true, [label] {
    label->RunAction(
        act::Sequence(act::Delay(Level().cur_combo_duration()), act::FadeOut(kComboValueFadeSeconds), act::Hide()));
  });
}

void GameMenu::RefreshComboEffect(Vec2 world_position, Callback done) {
  if (!text_combo_tips_) return;
  const GameLevel& level = Level();
  Text* pop = text_combo_tips_->Clone();
  pop->set_visible(true);
  editor_root()->AddChild(pop, kComboPopZOrder);
  pop->set_text(
      fmt::format("{} x{}", GameStringTbl::SharedGameStringTbl().str(EStringId::kCombo), level.cur_combo_num()));
  pop->set_position(editor_root()->ConvertToNodeSpace(world_position));

  constexpr float kHoldSeconds = 1.5f;
  const Callback gone = [pop, done = std::move(done)] {
    Call(done);
    pop->RemoveFromParent();
  };
  if (level.IsAllCombo()) {
    pop->set_font_size(kAllComboFontSize);
    Actions().NodeInOut3(pop, kHoldSeconds, gone);
  } else {
    pop->set_font_size(level.IsAlmostAllCombo() ? kAlmostAllComboFontSize : kComboFontSize);
    Actions().NodeInOut2(pop, kHoldSeconds, gone);
  }
}

void GameMenu::PauseComboTimer() { PauseProgressTimer(info_.combo_timer); }

void GameMenu::ResumeComboTimer() { ResumeProgressTimer(info_.combo_timer); }

void GameMenu::RefreshComboRes() { RefreshComboLook(false); }

void GameMenu::RefreshFrozenComboRes() { RefreshComboLook(true); }

void GameMenu::RefreshComboLook(bool frozen) {
  frozen ? show_img_level_combo_frozen() : hide_img_level_combo_frozen();
  for (const Bound<ImageView>* light : info_.combo_lights())
    RefreshImageResId(*light, frozen ? EResId::kComboLightFrozen : EResId::kComboLight);
  RefreshProgressTimerResId(info_.combo_timer, frozen ? EResId::kComboTimerFrozen : EResId::kComboTimer);
}

void GameMenu::EffectComnoProp() {
  using namespace act;
  Sprite* booster = CreateSprite(EResId::kSlowComboFlyIn);
  editor_root()->AddChild(booster, kFlyInZOrder);
  booster->set_position(design_size().center());
  booster->set_anchor_point(kFlyInAnchor);
  booster->set_scale(0);
  const Vec2 timer = info_.combo_timer->WorldPosition();
  const auto travel = Sequence(MoveTo(kFlyInTravelSeconds, timer, engine::ease::kCircleIn),
                               ScaleTo(kFlyInTravelSeconds, kFlyInEndScale));
  booster->RunAction(Sequence(ScaleTo(kFlyInGrowSeconds, 1, engine::ease::kCircleOut), act::Delay(kFlyInWaitSeconds),
                              Together(travel, After(kFreezeAfterSeconds, [this] { RefreshFrozenComboRes(); })),
                              RemoveSelf()));
}

void GameMenu::EffectObjectiveIcon() { Pulse(info_.img_level_objective_icon); }

void GameMenu::EffectGoodsIcon() { Pulse(info_.img_goods_activity_icon); }

void GameMenu::EffectConditionFailed(ELevelConditionType condition, const Rect& world_rect, float delay,
                                     Callback done) {
  const EResId picture = BrokenRuleArt(condition);
  // A rule with no sign of its own adds no copy: one added and never given its picture would stay above every view,
  // showing the condition icon, for the rest of the game.
  if (picture == EResId::kNone || !info_.img_level_condition_icon) return;
  // On the tutorial overlay it shows above every other view.
  const View* overlay = ViewManager::SharedViewManager().GetLayout(EViewId::kTutor, true);
  Node* layer = overlay ? overlay->ui() : editor_root();

  const RefPtr<ImageView> sign = info_.img_level_condition_icon->Clone();
  layer->AddChild(sign, kBrokenRuleZOrder);
  sign->set_position(layer->ConvertToNodeSpace(world_rect.center()));
  RefreshImageResId(sign, picture);
  Rock(sign);
  DelayTimeFunc(delay, [sign, done = std::move(done)] {
    sign->RemoveFromParent();
    Call(done);
  });
}
