/*
 * Cooks food on timed slots. ProcessFood fills an empty slot and hands it to Cook, whose clock
 * first runs the making time, then the keeping time with a warning halfway, and at last scorches
 * the food unless SubmitFood stops it. Clock, effect and pan are found by the slot's index, so the
 * widgets have to be bound in slot order before cooking starts. Boosters are asked again at each
 * stage, so one attached midway changes the stages still to come.
 */
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Enums/EMachineAniIndex.h"
#include "Classes/Implementary/Data/Enums/EMachineAudioIndex.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/GameObject/GameProgressObject.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/MatchMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Audio/EffectStarts.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/ImageView.h"

using namespace engine;
using namespace kitchen;

namespace {

// What lies over what on a cook machine; the food is at 100.
constexpr int kSettledPanZOrder = 1;
constexpr int kEffectZOrder = 200;
constexpr int kOverlayZOrder = 400;
constexpr int kClockZOrder = 500;
constexpr int kFallingPanZOrder = 1000;

// The pan of the no-scorching booster drops from this high (design pixels) and settles in this long (seconds): it
// springs to size in the first part, slides home in the rest, and goes under the food near the end.
constexpr float kPanDropHeight = 100;
// That is 0.83 seconds in all: 0.33 to grow, 0.5 to slide, and the change of layer at 0.75. The
// grow and slide shares add up to 1, so a change to one needs a change to the other.
constexpr float kPanSeconds = 5.0f / 6;
constexpr float kPanGrowShare = 0.4f;
constexpr float kPanSlideShare = 0.6f;
constexpr float kPanSettleShare = 0.9f;

// The warning clock throbs by this share of its size, once in so many seconds.
constexpr float kWarningThrob = 0.1f;
constexpr float kWarningThrobSeconds = 0.6f;

// The three pictures of one clock stage. A slot has a single clock, which changes its art as the
// food moves from making to keeping to warning.
struct ClockArt {
  EResId background;
  EResId face;
  EResId foreground;
};

constexpr ClockArt kMakingArt{EResId::kClockMakingBack, EResId::kClockMakingFace, EResId::kClockMakingFront};
constexpr ClockArt kKeepingArt{EResId::kClockKeepingBack, EResId::kClockKeepingFace, EResId::kClockKeepingFront};
constexpr ClockArt kWarningArt{EResId::kClockWarningBack, EResId::kClockWarningFace, EResId::kClockWarningFront};

// The size is restored first, because the throb of an earlier warning may have left the clock
// larger or smaller.
void Dress(GameProgressObject& clock, const ClockArt& art) {
  clock.GoInitialScale();
  clock.RefreshBg(art.background);
  clock.RefreshProgress(art.face);
  clock.RefreshFg(art.foreground);
}

void PopUp(GameProgressObject& clock) {
  clock.SetTimerVisible(true);
  Actions().NodeAppear(clock.node(), {}, true);
}

// Anything but empty counts, so scorched food is included; HoldsGoodFood leaves it out.
bool HoldsFood(const ProcessMakingFood& slot) { return !slot.is_state_empty(); }

bool HoldsGoodFood(const ProcessMakingFood& slot) { return slot.is_state_making() || slot.is_state_finished(); }

}  // namespace

ProcessMachine* ProcessMachine::Create(MachineInfo* info) { return CreateAs<ProcessMachine>(info); }

std::vector<ProcessMakingFood*> ProcessMachine::slots() const { return open_slots<ProcessMakingFood>(); }

// Null means that the machine is full, and both ProcessFood overloads pass that on to their
// caller.
ProcessMakingFood* ProcessMachine::FindEmptySlot() const { return FindItem(slots(), &ProcessMakingFood::IsEmpty); }

float ProcessMachine::making_time() const { return machine_info()->GetCurMakingTime(); }

// Taken from the static row, while the making time is asked of the player's record.
float ProcessMachine::keeping_time() const { return static_cast<float>(static_machine().keep_time()); }

// Handles two layouts: one image whose numbered children serve all slots, or a distributed machine
// where each slot has an image of its own and the further ones arrive through AddOtherRes.
void ProcessMachine::RefreshRes(ImageView* image) {
  GameMachine::RefreshRes(image);
  if (!image) return;
  if (!static_machine().is_process_distributed_machine()) {
    // Binds as many slots as the highest upgrade has, not just the open ones. With a maximum of 3,
    // children 1 to 3 serve slots 0 to 2.
    for (int number = 1; number <= machine_info()->GetMaxLevelMakingMaxNum(); ++number) {
      BindSlot(ViewLogic::GetNumberedChild(image, "Node_time", number), FindChild(image, Numbered("ani", number)),
               FindChild(image, Numbered("Sprite_guodi", number)));
    }
    return;
  }
  BindPart(image);
  // The rig beside the first image is shared by the whole machine, unlike the effects that
  // BindPart finds inside a part.
  if (auto* rig = FindSibling<Armature>(image, "ani")) {
    rig->set_z_order(kEffectZOrder);
    rig->set_visible(false);
    add_effect_.InitAniEventObj(rig, true);
    RunIdleAddEffectAni();
  }
}

void ProcessMachine::AddOtherRes(ImageView* image) {
  GameMachine::AddOtherRes(image);
  if (image) BindPart(image);
}

// Looks for the clock in three places: inside the part, beside it under the next slot number, and
// beside it under the part's own name. With one clock bound, the second part looks for number 2;
// this count must therefore be read before BindSlot adds the new clock.
void ProcessMachine::BindPart(ImageView* image) {
  Node* clock = FindChild(image, "Node_time");
  if (!clock) clock = FindSibling(image, Numbered("Node_time", clock_count() + 1));
  if (!clock) clock = FindSibling(image, "Node_time_" + image->name());
  BindSlot(clock, FindChild(image, "ani"), FindChild(image, "Sprite_guodi"));
  if (Node* overlay = FindChild(image, "Image_add")) overlay->set_z_order(kOverlayZOrder);
}

// AddClock and AddEffect are called even when their node was not found, but a missing pan adds no
// entry. Pan indexes thus match slot indexes only if no earlier slot lacks a pan.
void ProcessMachine::BindSlot(Node* clock, Node* effect, Node* pan) {
  if (clock) clock->set_z_order(kClockZOrder);
  AddClock(clock);
  if (effect) effect->set_z_order(kEffectZOrder);
  AddEffect(effect);
  if (!pan) return;
  pan->set_z_order(kFallingPanZOrder);
  pan->set_visible(false);
  pans_.emplace_back().InitObj(pan, true);
}

// The clocks drive the cooking stages, so they stop before the effects and pans are put away. The
// food itself is left to the slots.
void ProcessMachine::Reset() {
  StopClocks();
  StopEffects();
  for (GameObject& pan : pans_) {
    pan.SetVisible(false);
    pan.StopAll();
  }
  add_effect_.StopAll();
}

// Empty slots have no cooking to hold. Resume makes the same test, so the two stay paired as long
// as no slot is filled or emptied during the pause.
void ProcessMachine::Pause() {
  for (const ProcessMakingFood* slot : slots()) {
    if (!slot->IsEmpty()) PauseClockTimer(slot->machine_food_index());
  }
}

void ProcessMachine::Resume() {
  for (const ProcessMakingFood* slot : slots()) {
    if (!slot->IsEmpty()) ResumeClockTimer(slot->machine_food_index());
  }
}

int ProcessMachine::GetFreeNum() const { return CountItems(slots(), &ProcessMakingFood::IsFree); }

bool ProcessMachine::CheckActive() {
  if (!GameMachine::CheckActive()) return false;
  for (int i = 0; i < open_slot_count(); ++i) {
    // An effect that already shows is left alone, since showing it again would switch it to the
    // idle animation even while food is cooking.
    if (!IsAniEffectVisible(i)) SetAniEffectVisible(i, true);
  }
  return true;
}

// Null when no slot is empty. With the instant-cook booster the returned slot may already be
// finished, because its clock stage then completes inside Cook.
ProcessMakingFood* ProcessMachine::ProcessFood(GameBaseFood* food) {
  ProcessMakingFood* slot = FindEmptySlot();
  if (!slot) return nullptr;
  slot->StartMakingBaseFood(food->basefood_info());
  Cook(*slot);
  return slot;
}

// Takes a plate only if it forms a dish; a null plate, another kind of slot, an unfinished plate
// or a full machine all give null. The plate is not emptied here, which leaves that to the caller.
ProcessMakingFood* ProcessMachine::ProcessFood(GameMakingFood* plate) {
  const MatchMakingFood* source = plate ? plate->match_making_food() : nullptr;
  MainFoodInfo* dish = source ? source->GetMainFood() : nullptr;
  ProcessMakingFood* slot = dish ? FindEmptySlot() : nullptr;
  if (!slot) return nullptr;
  slot->StartMakingMainFood(dish);
  Cook(*slot);
  return slot;
}

// Restarts the food that is cooking or done; empty slots and scorched food are passed over.
void ProcessMachine::ReprocessFood() {
  for (ProcessMakingFood* slot : slots()) {
    if (!HoldsGoodFood(*slot)) continue;
    // Every good food on the machine starts again at once, each on a clock of its own (and, with the instant-cook
    // booster, is done at once): two foods cooking together, not one food's sounds played twice.
    const engine::EffectStarts::Subject for_the_slot(slot);
    // The slot has to be back in its making state before Cook, which may finish it at once.
    slot->MakingFood();
    Cook(*slot, true);
  }
}

// Starts the sound and effects before the clock: with the instant-cook booster RunTimerAni calls
// OnCooked before it returns, and a making effect started afterwards would replace the completion
// effect. A repeated run leaves the shared add effect as it is.
void ProcessMachine::Cook(ProcessMakingFood& slot, bool again) {
  const int index = slot.machine_food_index();
  PlaySound(EMachineAudioIndex::kStart);
  RunMakingEffectAni(index);
  if (!again) RunMakingAddEffectAni();
  RunTimerAni(index, slot.Guard([this, &slot, again] { OnCooked(slot, again); }), slot.Guard([this, &slot, index] {
    slot.MakingFaildFood();
    RunFailedEffectAni(index);
    PlaySound(EMachineAudioIndex::kFailed);
  }));
}

void ProcessMachine::OnCooked(ProcessMakingFood& slot, bool again) {
  // Must come before RunIdleAddEffectAni, which does nothing while a slot is still in its making
  // state.
  slot.FinishMakingFood();
  RunCompleteEffectAni(slot.machine_food_index());
  if (!again) RunIdleAddEffectAni();
  PlaySound(EMachineAudioIndex::kFinish);
  // The helper steps below are for a freshly cooked ingredient; a whole dish has no base food and
  // stops here.
  if (again || !slot.base_food()) return;
  // The id is copied now, because the slot may have been emptied or refilled by the time the step
  // runs.
  Later(MakingFoodCollection::kHelperQuickStepSeconds, slot.Guard([&slot, food_id = slot.base_food()->cls_id()] {
    Machines().CheckHelperTransfer(Sources().game_basefood(food_id));
    slot.CheckHelperMatch();
  }));
  Later(MakingFoodCollection::kHelperStepSeconds, Guard([] { Machines().CheckHelperMatch(); }));
}

// Runs the making stage and leads into the keeping stage. A slot without a clock gets neither
// callback, so its food would stay in the making state.
void ProcessMachine::RunTimerAni(int index, const Callback& on_finished, const Callback& on_scorched) {
  GameProgressObject* clock = GetClockTimer(index);
  if (!clock) return;
  Dress(*clock, kMakingArt);
  const Callback keep = Guard([this, index, on_scorched] { StartKeeping(index, on_scorched); });
  // The boosters are asked anew at each step: the player may attach one from the pause sheet.
  const Callback finish = Guard([this, clock, on_finished, keep] {
    // Read once, so that the sparkle and the skipped vanishing below go by the same answer even if
    // on_finished changes something.
    const bool is_instant = Boosters().IsMomentCookFinish();
    if (is_instant) EffectChuChiProp(clock->node());
    Call(on_finished);
    // Without a booster the making clock first vanishes and the keeping stage begins afterwards.
    // Instant cooking shortens just the making: its food still gets a keeping clock unless
    // scorching is off.
    if (is_instant || Boosters().IsNoCookFailed()) {
      keep();
    } else {
      Actions().NodeDisAppear(clock->node(), keep, true);
    }
  });
  if (Boosters().IsMomentCookFinish()) {
    // The making clock is not shown at all in this case.
    finish();
  } else {
    PopUp(*clock);
    clock->RunTimer(making_time(), finish);
  }
}

// Reached through RunTimerAni, which has already made sure that the clock exists; hence no null
// test here or in WarnOfScorching.
void ProcessMachine::StartKeeping(int index, const Callback& on_scorched) {
  GameProgressObject& clock = *GetClockTimer(index);
  if (Boosters().IsNoCookFailed()) {
    clock.SetTimerVisible(false);
    return;
  }
  Dress(clock, kKeepingArt);
  PopUp(clock);
  // During the new-food walkthrough the clock is shown but not run, so the food cannot scorch
  // while the player reads.
  if (Tutors().is_new_food_tutor_running()) {
    clock.ResetTimer();
    return;
  }
  clock.RunTimer(keeping_time(), Guard([&clock, on_scorched] {
                   clock.SetTimerVisible(false);
                   // Asked again at the end, so a booster attached during the keeping time still
                   // saves the food.
                   if (!Boosters().IsNoCookFailed()) Call(on_scorched);
                 }));
  // With a keeping time of 10 seconds the warning comes after 5 and leaves 5 to serve the food.
  Actions().DelayTimeFunc(clock.node(), keeping_time() / 2, Guard([this, index] { WarnOfScorching(index); }));
}

// Changes the art and adds the throb without starting a timer; the keeping timer runs on beneath
// it.
void ProcessMachine::WarnOfScorching(int index) {
  GameProgressObject& clock = *GetClockTimer(index);
  if (Boosters().IsNoCookFailed()) {
    clock.SetTimerVisible(false);
    return;
  }
  Dress(clock, kWarningArt);
  Actions().ScaleAvgNode(clock.node(), kWarningThrob, kWarningThrobSeconds, true, true);
}

void ProcessMachine::StopTimerAni(int index) {
  if (GameProgressObject* clock = GetClockTimer(index)) clock->StopAll();
}

// Stops the clock first, or the keeping time would run out and scorch a slot whose food has been
// served. Clears the clock and effect but not the slot's food.
void ProcessMachine::SubmitFood(int index) {
  StopTimerAni(index);
  SetTimerClockVisible(index, false);
  ResetAniEffect(index);
}

// Returns finished food, in spite of the name, and prefers the one closest to scorching: of two
// slots with 7 and 3 seconds left, the second. On a tie the earlier slot stays chosen.
ProcessMakingFood* ProcessMachine::GetMakingBaseFood(const BaseFoodInfo* food) const {
  const auto time_left = [this](const ProcessMakingFood* slot) {
    return GetClockTimerLeftKeepingDuration(slot->machine_food_index()).seconds;
  };
  ProcessMakingFood* oldest = nullptr;
  for (ProcessMakingFood* slot : slots()) {
    if (!slot->is_state_finished() || slot->base_food() != food) continue;
    if (!oldest || time_left(slot) < time_left(oldest)) oldest = slot;
  }
  return oldest;
}

// Wider than GetMakingBaseFood: food still cooking and scorched food count too.
int ProcessMachine::GetMakingBaseFoodNum(const BaseFoodInfo* food) const {
  return CountItems(slots(),
                    [&](const ProcessMakingFood& slot) { return HoldsFood(slot) && slot.base_food() == food; });
}

// Appends one entry per slot, so a dish cooking on two slots is listed twice. The board's
// auto-play uses this to avoid assembling it again.
void ProcessMachine::GetMakingMainFoods(std::vector<MainFoodInfo*>& foods) const {
  for (const ProcessMakingFood* slot : slots()) {
    if (HoldsGoodFood(*slot) && slot->IsProgressMainFood()) foods.push_back(slot->main_food());
  }
}

bool ProcessMachine::ExistMakingFood() const { return FindItem(slots(), &ProcessMakingFood::is_state_making); }

// Accepts food in whatever state, whereas ExistMakingFood asks for food that is still cooking.
ProcessMakingFood* ProcessMachine::GetMakingFood() const { return FindItem(slots(), HoldsFood); }

// Null both for an empty slot and for one that the current upgrade has not opened.
ProcessMakingFood* ProcessMachine::GetMakingFood(int index) const {
  auto* slot = index < open_slot_count() ? slot_as<ProcessMakingFood>(index) : nullptr;
  return slot && HoldsFood(*slot) ? slot : nullptr;
}

// Prefers a finished slot, then a cooking one, then an empty one; the dish plays no part. As later
// cooking slots overwrite earlier ones, slots 0 and 1 cooking and slot 2 empty give slot 1. Null
// remains possible when the slots hold nothing but scorched food.
ProcessMakingFood* ProcessMachine::GetCanProcessFood(MainFoodInfo* /*food*/) const {
  ProcessMakingFood* cooking = nullptr;
  for (ProcessMakingFood* slot : slots()) {
    if (slot->is_state_finished()) return slot;
    if (slot->is_state_making()) cooking = slot;
  }
  return cooking ? cooking : FindEmptySlot();
}

// Both stages share the slot's clock; the making and keeping readers differ in the full time they
// measure against.
ClockReading ProcessMachine::GetClockTimerCurMakingDuration(int index) const {
  return ReadElapsed(index, making_time());
}

ClockReading ProcessMachine::GetClockTimerLeftMakingDuration(int index) const { return ReadLeft(index, making_time()); }

ClockReading ProcessMachine::GetClockTimerCurKeepingDuration(int index) const {
  return ReadElapsed(index, keeping_time());
}

ClockReading ProcessMachine::GetClockTimerLeftKeepingDuration(int index) const {
  return ReadLeft(index, keeping_time());
}

// Hiding means going back to idle: the idle animation is tried first either way, and the effect
// disappears only if it has none.
void ProcessMachine::SetAniEffectVisible(int index, bool visible) {
  GameAniEventObject* effect = GetEffectAni(index);
  if (effect && !PlayEffect(*effect, EMachineAniIndex::kIdle) && !visible) effect->HideAni();
}

bool ProcessMachine::IsAniEffectVisible(int index) {
  const GameAniEventObject* effect = GetEffectAni(index);
  return effect && effect->IsVisible();
}

void ProcessMachine::ResetAniEffect(int index) {
  if (IsAniEffectVisible(index)) SetAniEffectVisible(index, false);
}

void ProcessMachine::RunMakingEffectAni(int index) {
  if (GameAniEventObject* effect = GetEffectAni(index)) PlayEffect(*effect, EMachineAniIndex::kMaking);
}

void ProcessMachine::RunCompleteEffectAni(int index) { RunEndEffect(index, EMachineAniIndex::kComplete); }

void ProcessMachine::RunFailedEffectAni(int index) { RunEndEffect(index, EMachineAniIndex::kFailed); }

// Without an animation for this ending the effect is stopped and hidden, or the making animation
// would go on over food that is no longer cooking.
void ProcessMachine::RunEndEffect(int index, EMachineAniIndex ani) {
  GameAniEventObject* effect = GetEffectAni(index);
  if (!effect || PlayEffect(*effect, ani)) return;
  effect->StopAni();
  effect->HideAni();
}

// The shared effect rests only when no slot is cooking: with two foods on, the first to finish
// leaves it running and the second brings it back to idle.
void ProcessMachine::RunIdleAddEffectAni() {
  if (!add_effect_.node() || ExistMakingFood()) return;
  add_effect_.SetVisible(true);
  PlayEffect(add_effect_, EMachineAniIndex::kIdle);
}

void ProcessMachine::RunMakingAddEffectAni() {
  if (!add_effect_.node()) return;
  add_effect_.SetVisible(true);
  // A second food added while the first cooks does not restart the running animation from its
  // beginning.
  if (!add_effect_.IsCurrentAni(ani_id(EMachineAniIndex::kMaking))) PlayEffect(add_effect_, EMachineAniIndex::kMaking);
}

void ProcessMachine::TriggerGuoDi() {
  for (int i = 0; i < open_slot_count(); ++i) RunGuoDiAni(i);
}

// Drops the pan of one slot into place; false if the slot has no pan or the booster is not in use.
bool ProcessMachine::RunGuoDiAni(int index) {
  GameObject* pan = GetGuoDiAni(index);
  if (!pan || !Boosters().IsNoCookFailedUsed()) return false;
  pan->SetVisible(true);
  // Ends a drop still under way and returns the pan to its starting state, so that a second
  // trigger does not begin from a half-grown pan.
  pan->StopAll();
  pan->GoInitial();
  pan->GoScale({0, 0});
  pan->GoPos(pan->initial_pos() + Vec2{0, kPanDropHeight});
  pan->RunAction(act::Sequence(act::ScaleTo(kPanSeconds * kPanGrowShare, pan->initial_scale(), ease::kBounceOut),
                               act::MoveTo(kPanSeconds * kPanSlideShare, pan->initial_pos(), ease::kSineIn)));
  // A second action beside the first: it lowers the pan's layer after 0.75 seconds, shortly before
  // the slide ends at 0.83.
  pan->RunAction(act::Sequence(act::Delay(kPanSeconds * kPanSettleShare),
                               act::With([](Node& node) { node.set_z_order(kSettledPanZOrder); })));
  return true;
}

// Null for an index without a pan, which lets callers go through slot numbers without checking
// them first.
GameObject* ProcessMachine::GetGuoDiAni(int index) {
  return index >= 0 && index < SizeOf(pans_) ? &pans_[index] : nullptr;
}

void ProcessMachine::SetAniGuoDiVisible(int index, bool visible) {
  if (GameObject* pan = GetGuoDiAni(index)) pan->SetVisible(visible);
}
