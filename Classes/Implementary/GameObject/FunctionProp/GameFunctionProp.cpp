/*
 * Runs a booster from being picked or tapped to the end of its effect. The stock lives in the
 * profile row behind info_, while three flags here say whether the booster is attached, used and
 * triggered. An attach booster goes through Attach and then UseProp, which takes one from the
 * stock and calls Use and Trigger. A tapped cake or sugar takes its one straight from info_
 * instead: the cake flies to an order and refills its patience, the sugar holds the used flag
 * until its clock calls EndSugar.
 */
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Level/LevelFeatures.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Machine/MatchMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace kitchen;

namespace {

// From the tap until the cake has landed and pulsed; a guest with less patience left is past saving.
constexpr float kCakeDelay = 1.3f;
// The flight and both halves of the pulse add up to kCakeDelay: 0.5 + 0.32 + 0.48 = 1.3. Change
// one of them and kCakeDelay has to follow, or the cake is aimed at a patience level of another
// moment.
constexpr float kCakeFlight = 0.5f;
constexpr float kCakeStartScale = 0.7f;
constexpr float kCakeScale = 0.4f;
constexpr int kCakeZOrder = 1000;
// A landed cake swells to this and settles back.
constexpr float kPulseScale = 0.5f;
constexpr float kPulseUpSeconds = 0.32f;
constexpr float kPulseDownSeconds = 0.48f;

// The helper looks for food to serve once the level has had this long to settle.
constexpr float kHelperDelay = 0.5f;

// Settles at kCakeScale, the scale at which the flight ends, so the pulse can follow the flight or
// the ride up the bar without a jump.
Action* CakePulse() {
  return act::Sequence(act::ScaleTo(kPulseUpSeconds, kPulseScale, ease::kExpoIn),
                       act::ScaleTo(kPulseDownSeconds, kCakeScale, ease::kExpoOut));
}

}  // namespace

GameFunctionProp::GameFunctionProp() { set_obj_type(EGameObjectType::kFunctionProp); }

GameFunctionProp* GameFunctionProp::Create(FunctionPropInfo* info) {
  auto* prop = Make<GameFunctionProp>();
  prop->InitFunctionProp(info);
  return prop;
}

void GameFunctionProp::InitFunctionProp(FunctionPropInfo* info) {
  Verify(info, "InitFunctionProp");
  // A plain pointer, not owned: the profile row must outlive the booster, as id() and the stock
  // are read through it each time.
  info_ = info;
}

void GameFunctionProp::RefreshRes(Widget* widget) { InitObj(widget, true); }

void GameFunctionProp::Clear() {
  // The sugar's end goes with its button, so the effect must not outlast that.
  if (row().is_moment_type()) ResetAttach();
  sugar_button_ = nullptr;
  GameControlObject::Clear();
}

const FunctionProp& GameFunctionProp::row() const { return info_->function_prop(); }

EFunctionPropId GameFunctionProp::id() const { return static_cast<EFunctionPropId>(row().id()); }

bool GameFunctionProp::HasProp() const { return info_->GetStack() > 0; }

bool GameFunctionProp::CheckActive() const { return info_->CheckActive(); }

void GameFunctionProp::Attach() {
  // Other kinds are ignored without a word, so Use does nothing for them.
  if (row().is_attach_type()) is_attach_ = true;
}

bool GameFunctionProp::UseProp() {
  // The stock may be there and info_ still refuse; either way nothing has changed yet when this
  // returns false.
  if (!HasProp() || !info_->UseProp()) return false;
  // The result of Use is not passed on: a booster that is not attached has still been paid for, so
  // it is triggered and the answer is true.
  Use();
  Trigger();
  return true;
}

bool GameFunctionProp::Use() {
  if (!is_attach_) return false;
  is_used_ = true;
  GameMenu* hud = Hud();
  if (id() == EFunctionPropId::kDoubleFoodIncome && hud) hud->RefreshLevelInfoPropFlag();
  if (id() == EFunctionPropId::kComboSlowly && hud) hud->EffectComnoProp();
  // The callback captures nothing and asks for the slots only when it fires, so it does not depend
  // on this booster.
  if (id() == EFunctionPropId::kSubmitFoodHelper) Later(kHelperDelay, [] { Slots().CheckHelperSubmit(); });
  return true;
}

bool GameFunctionProp::Trigger() {
  // The flag is a latch: the effects do not play again until TriggerComplete or ResetAttach lowers
  // it. Ids without a branch below only raise it.
  if (is_trigger_) return false;
  std::vector<GameMachine*> machines;
  if (id() == EFunctionPropId::kNoCookFailed) {
    Machines().GetChapterProcessMachines(machines);
    for (GameMachine* machine : machines) machine->process_machine()->TriggerGuoDi();
  } else if (id() == EFunctionPropId::kDoubleFoodIncome) {
    Machines().GetChapterMatchMachines(machines, true);
    for (GameMachine* machine : machines) machine->match_machine()->TriggerYeZi();
  }
  is_trigger_ = true;
  return true;
}

// Tells whether the trigger was up and lowers it in one step, so a second call in a row gets
// false.
bool GameFunctionProp::TriggerComplete() { return std::exchange(is_trigger_, false); }

void GameFunctionProp::CollectUse(EUseMoment moment) const {
  // The moment is reported as its number, kAtStart as 0 up to kInPlay as 2, so reordering
  // EUseMoment would change what is reported.
  const FeatureValues values =
      DescribeCurrentPlay()
          .With(EGrowthParamId::kPropId, row().id())
          .With(EGrowthParamId::kPropUseKind, static_cast<int>(moment))
          .With(EGrowthParamId::kEnergy, User().GetPlayerInfo().GetCurEnergyAnalytiscData())
          .With(EGrowthParamId::kLevelsFlow, User().GetLevelList().user_levels_flow())
          .With(EGrowthParamId::kVipTier, User().GetPurchaseList().GetVipTypeFeatureParamValueIndex());
  CollectFeature(EGrowthFeatureId::kPropUse, values, 1);
}

void GameFunctionProp::Pause() {
  if (node()) node()->Pause();
  if (sugar_button_) sugar_button_->Pause();
}

void GameFunctionProp::Resume() {
  if (node()) node()->Resume();
  if (sugar_button_) sugar_button_->Resume();
}

void GameFunctionProp::HandleMomentPropTouchListener(Widget* button) {
  // A second sugar while one is at work would be spent, and then ended by the first one's clock.
  if (Level().IsConditionFailed() || !HasProp() || is_used_) return;
  if (id() == EFunctionPropId::kCake) {
    GameFoodMission* target = Orders().GetTimeLowestPosMission();
    // The share of patience that will be left when the cake lands, from 0 to 1: 30 percent gives
    // 0.3. No order at all counts as 0, and nothing is spent.
    const float fill = target ? target->GetTimePercent(kCakeDelay) / 100 : 0;
    if (fill <= 0) return;
    // Without the HUD's cake layer or the order's patience bar the cake has nowhere to land and refills nothing, so
    // it is asked for before one is spent, not after.
    Node* layer = Hud() ? Hud()->node_cakes().get() : nullptr;
    if (!layer || !target->GetMissionTimer()) return;
    // Goes to info_ directly, past Use, so is_used_ stays down and another cake can be thrown
    // while this one is in the air.
    if (info_->UseProp()) ThrowCake(*target, *layer, fill, button);
  } else if (id() == EFunctionPropId::kSugar && info_->UseProp()) {
    StartSugar(button);
  }
  CollectUse(EUseMoment::kInPlay);
}

void GameFunctionProp::ThrowCake(GameFoodMission& target, Node& layer, float fill, Widget* button) {
  const ProgressTimer* bar = target.GetMissionTimer();
  Sprite* cake = ViewLogic::CreateSprite(info_->GetShopItemInfo()->GetIconStaticRes());
  cake->set_scale(kCakeStartScale);
  layer.AddChild(cake, kCakeZOrder, ToInt(target.pos_type()));
  // On the screen, so that it holds for an upright bar too.
  const float height = bar->WorldBoundingBox().size.height;
  // Aims at the top edge of the remaining patience, measured from the middle of the bar. With a
  // height of 100 and a fill of 0.3 that is 20 below the middle; the rise of 70 then ends 50 above
  // it, at the full mark.
  const Vec2 landing = layer.ConvertToNodeSpace(bar->WorldPosition() + Vec2{0, height * (fill - 0.5f)});
  const Callback refill = target.Guard([&target, cake, rise = height * (1 - fill)] {
    const float seconds = target.RecoverMissionFullTime();
    // This runs inside the cake's own sequence, whose last step would remove it. Stopping that
    // sequence keeps the cake for the ride up, which lasts as long as the refill. If the refill
    // never runs, the last step still clears the cake away.
    cake->StopAllActions();
    cake->RunAction(act::Sequence(act::MoveBy(seconds, {0, rise}), CakePulse(), act::RemoveSelf()));
  });
  const Callback refresh = Guard([this, button] { RefreshPropRes(button, false); });
  cake->RunAction(act::Sequence(act::Together(act::MoveTo(kCakeFlight, landing), act::ScaleTo(kCakeFlight, kCakeScale)),
                                CakePulse(), act::Do(refresh), act::Do(refill), act::RemoveSelf()));
}

void GameFunctionProp::StartSugar(Widget* button) {
  Tutors().FulfilTutor(ETutorId::kUseFreeze);
  // Raised before the button is redrawn below, since RefreshPropRes reads it to grey the button
  // and switch it off.
  is_used_ = true;
  Trigger();
  Orders().RecoverPosMissionTime();
  Level().TriggerSugarProp();
  // A schedule, because the button's own press feedback would stop an action. The pause sheet rebinds the booster to
  // its own buttons, so the one that holds the end is kept apart for the pause to reach it.
  sugar_button_ = button;
  button->ScheduleOnce("sugar", WholeConstant(EConstantID::kSugarSeconds), Guard([this, button] { EndSugar(button); }));
  RefreshPropRes(button, false);
  if (GameContent* content = Content()) content->ShowSugarEffect();
}

void GameFunctionProp::EndSugar(Widget* button) {
  sugar_button_ = nullptr;
  Level().FinishSugarProp();
  // Lowered before the redraw, so that the button comes back in colour and can be tapped again.
  is_used_ = false;
  TriggerComplete();
  RefreshPropRes(button, false);
  if (GameContent* content = Content()) content->HideSugarEffect();
}
