/*
 * Runs a machine that turns out items on a timer, either one batch for all slots on clock 0 or
 * each slot on its own clock. Tick, TouchMachine and CheckHelperProduct all start production
 * through CheckProduct, which sets the producing state, starts the items and hands RunClockTimer a
 * callback. When the time is up, that callback finishes the items, returns the state to idle and
 * plays the finishing sound and effect. Clocks and effects have to be bound through RefreshRes or
 * AddOtherRes first, because RunClockTimer returns without calling back for a slot that has no
 * clock.
 */
#include "Classes/Implementary/GameObject/Machine/ProductMachine.h"

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EMachineAniIndex.h"
#include "Classes/Implementary/Data/Enums/EMachineAudioIndex.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/GameObject/GameProgressObject.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/DishAssembly.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/ProductMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Audio/EffectStarts.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace kitchen;

ProductMachine* ProductMachine::Create(MachineInfo* info) { return CreateAs<ProductMachine>(info); }

void ProductMachine::InitMachine(MachineInfo* info) {
  GameMachine::InitMachine(info);
  regist_machine_fsm();
}

std::vector<ProductMakingFood*> ProductMachine::slots() const { return open_slots<ProductMakingFood>(); }

bool ProductMachine::is_self_starting() const { return static_machine().is_auto_product_machine(); }

bool ProductMachine::has_clock_per_slot() const { return static_machine().is_auto_product_distributed_machine(); }

// The picture carries either one plain clock node or a numbered one per slot; the numbered names
// are tried only when the plain one is missing.
void ProductMachine::RefreshRes(ImageView* image) {
  GameMachine::RefreshRes(image);
  if (!BindOwnClock(image)) BindNumberedClocks(image);
  RefreshOverlay(image);
}

void ProductMachine::AddOtherRes(ImageView* image) {
  GameMachine::AddOtherRes(image);
  if (BindOwnClock(image)) RefreshOverlay(image);
}

// Clock and effect are added as a pair, even when there is no "ani" node, because the rest of the
// class reaches both with one slot index. False means that the picture has no clock of its own and
// nothing was added.
bool ProductMachine::BindOwnClock(Node* image) {
  Node* clock = FindChild(image, "Node_time");
  if (!clock) return false;
  AddClock(clock);
  AddEffect(FindChild(image, "ani"));
  return true;
}

// Walks up to the count of the highest level, not the current one, so that nodes drawn for slots
// still closed are hidden too. With a maximum of 4 and 2 open slots, all four pairs are hidden but
// only 1 and 2 are bound.
void ProductMachine::BindNumberedClocks(Node* image) {
  for (int number = 1; number <= machine_info()->GetMaxLevelMakingMaxNum(); ++number) {
    Node* clock = FindChild(image, Numbered("Node_time", number));
    Node* effect = FindChild(image, Numbered("ani", number));
    SetShown(clock, false);
    SetShown(effect, false);
    if (!clock || number > open_slot_count()) continue;
    AddClock(clock);
    AddEffect(effect);
  }
}

void ProductMachine::RefreshOverlay(Node* image) {
  if (!image) return;
  auto* overlay = FindChild<ImageView>(image, "Image_add");
  // A picture without the overlay inside may have it alongside: for an image named "pot" the
  // sibling "pot_add" is looked up.
  if (!overlay) overlay = FindSibling<ImageView>(image, image->name() + "_add");
  const StaticRes* picture = machine_info()->GetCurRes();
  const StaticRes* related = picture ? picture->relevancy_res() : nullptr;
  LoadPicture(overlay, related);
  SetShown(overlay, related != nullptr);
}

void ProductMachine::Reset() {
  StopClocks();
  StopEffects();
  reset_machine_fsm();
}

// The clocks keep the time themselves, so the frame time goes unused. CheckProduct(true) does
// nothing on a machine that waits for a tap; CheckHelperProduct can still start such a machine.
void ProductMachine::Tick(float /*dt*/) {
  CheckProduct(true);
  CheckHelperProduct();
}

void ProductMachine::Pause() {
  for (int i = 0; i < clock_count(); ++i) PauseClockTimer(i);
}

void ProductMachine::Resume() {
  for (int i = 0; i < clock_count(); ++i) ResumeClockTimer(i);
}

// A tap that starts a run is used up by it. On a self-starting machine, or when nothing was
// started, the tap goes to the first finished item instead.
void ProductMachine::TouchMachine() {
  if (!is_self_starting() && CheckProduct(false)) return;
  if (ProductMakingFood* finished = GetProductFood()) finished->TouchFood();
}

int ProductMachine::GetFreeNum() const { return CountItems(slots(), &ProductMakingFood::IsFree); }

bool ProductMachine::CheckActive() {
  if (!GameMachine::CheckActive()) return false;
  for (int i = 0; i < GetMachineSize(); ++i) {
    if (Widget* part = GetMachineObj(i)->widget_node()) ListenForTaps(*part);
    SetAniEffectVisible(i, false);
  }
  return true;
}

void ProductMachine::ListenForTaps(Widget& part) {
  part.set_touch_handler(Guard([this](Widget&, ETouchPhase phase) {
    const bool pressed = phase == ETouchPhase::kBegan;
    // Only a press waits for play; a finger lifted during a pause or after the time ran out still lights the machine
    // up again, or it would stay dark once play goes on.
    if (phase == ETouchPhase::kMoved || (pressed && !Level().is_level_state_run())) return;
    if (pressed) TouchMachine();
    if (!is_self_starting() && User().CheckConditionForDevAssert(node())) {
      node()->set_color(pressed ? kPressedTint : Color::kWhite);
    }
  }));
}

bool ProductMachine::AutoProduce() {
  if (!GameMachine::AutoProduce()) return false;
  reset_machine_fsm();
  ForEachItem(slots(), &ProductMakingFood::FinishMaking);
  return true;
}

GameMakingFood* ProductMachine::MatchFood(GameBaseFood* food) {
  return OfferToSlots(dynamic_cast<ProductMakingFood*>(GetTutorSlot()), slots(), food);
}

bool ProductMachine::GetConditionBaseFood(GameBaseFood* food, std::vector<GameBaseFood*>& sources) const {
  // An item takes toppings once it is made.
  const bool is_lacking = AnyAssemblingLacks(slots(), &ProductMakingFood::is_state_finished, food->cls_id());
  // The list is filled only when some item lacks this food; otherwise the caller's list stays as
  // it was.
  if (is_lacking) GetCompanionToppings(*food, sources);
  return is_lacking;
}

GameMakingFood* ProductMachine::GetCanMatchFood(MainFoodInfo* food) const { return FindSlotForDish(slots(), food); }

bool ProductMachine::CheckProduct(bool automatic) {
  if (automatic && !is_self_starting()) return false;
  // With a clock per slot the machine's state is not asked, since one slot may be making an item
  // while another has just been emptied.
  if (has_clock_per_slot()) {
    return AnyActs(slots(), [this](const ProductMakingFood& slot) {
      const bool is_needed = IsNeedProductForEach(slot.machine_food_index());
      if (is_needed) ProductStartForEach(slot.machine_food_index());
      return is_needed;
    });
  }
  if (is_state_product()) {
    if (automatic) CheckAutoProductForAll();
    return automatic;
  }
  if (automatic && !IsNeedProductForAll()) return false;
  ProductStartForAll();
  return true;
}

bool ProductMachine::IsNeedProductForEach(int index) const { return slot(index) && slot(index)->IsEmpty(); }

void ProductMachine::ProductStartForEach(int index) {
  auto* item = slot_as<ProductMakingFood>(index);
  if (!has_clock_per_slot() || !item) return;
  fsm_.Go(EState::kProduct);
  RunMakingEffectAni(index);
  item->StartMaking();
  // Each slot keeps a clock of its own, so two slots that start in one tick are two products begun, not one twice.
  const engine::EffectStarts::Subject for_the_slot(item);
  PlaySound(EMachineAudioIndex::kStart);
  // Has to come after StartMaking: with the instant-cooking booster RunClockTimer calls back
  // before it returns, and the item would otherwise be finished first and started afterwards.
  RunClockTimer(index, [this, index] {
    ProductFinishForEach(index);
    AnnounceFinish(index);
  });
}

bool ProductMachine::ProductFinishForEach(int index) {
  auto* item = slot_as<ProductMakingFood>(index);
  if (!has_clock_per_slot() || !item) return false;
  fsm_.Go(EState::kIdle);
  return item->FinishMaking();
}

// One clock and one effect, both at index 0, serve the whole batch, so 3 slots with a making time
// of 5 seconds are all finished after 5 seconds, not 15.
void ProductMachine::ProductStartForAll() {
  if (has_clock_per_slot()) return;
  fsm_.Go(EState::kProduct);
  ForEachItem(slots(), &ProductMakingFood::StartMaking);
  PlaySound(EMachineAudioIndex::kStart);
  RunMakingEffectAni(0);
  RunClockTimer(0, [this] {
    ProductFinishForAll();
    AnnounceFinish(0);
  });
}

void ProductMachine::ProductFinishForAll() {
  if (has_clock_per_slot()) return;
  fsm_.Go(EState::kIdle);
  ForEachItem(slots(), &ProductMakingFood::FinishMaking);
}

// Gives every open slot another StartMaking without touching the clock. A slot that starts 3
// seconds into a 5 second batch is therefore finished with the others, 2 seconds later.
void ProductMachine::CheckAutoProductForAll() {
  if (is_self_starting() && !has_clock_per_slot() && !is_state_idle())
    ForEachItem(slots(), &ProductMakingFood::StartMaking);
}

void ProductMachine::AnnounceFinish(int index) {
  PlaySound(EMachineAudioIndex::kFinish);
  RunCompleteEffectAni(index);
}

bool ProductMachine::ExistFinishFood() const {
  return FindItem(slots(), [](const ProductMakingFood& slot) { return !slot.is_state_empty(); });
}

ProductMakingFood* ProductMachine::GetProductFood() const {
  return FindItem(slots(), &ProductMakingFood::is_state_finished);
}

void ProductMachine::RunClockTimer(int index, const Callback& on_end) {
  GameProgressObject* clock = GetClockTimer(index);
  if (!clock) return;
  // The booster and the running clock share this callback. It hides the clock, lets the owner
  // finish the items and only then looks for a tutorial, so one that begins during on_end also
  // pauses the clocks.
  const Callback finish = Guard([this, clock, on_end] {
    clock->SetTimerVisible(false);
    Call(on_end);
    if (Tutors().is_new_food_tutor_running()) Pause();
  });
  if (Boosters().IsMomentCookFinish()) {
    EffectChuChiProp(clock->node());
    finish();
    return;
  }
  clock->SetTimerVisible(true);
  clock->GoInitialScale();
  Actions().NodeAppear(clock->node(), {}, true);
  clock->RunTimer(machine_info()->GetCurMakingTime(), finish);
}

GameProgressObject* ProductMachine::GetClockTimerInCommon() {
  return has_clock_per_slot() ? nullptr : GetClockTimer(0);
}

ClockReading ProductMachine::GetClockTimerCurDuration(int index) const {
  return ReadElapsed(index, machine_info()->GetCurMakingTime());
}

ClockReading ProductMachine::GetClockAniLeftDuration(int index) const {
  const float full = machine_info()->GetCurMakingTime();
  return {ReadLeft(index, full).seconds, full};
}

void ProductMachine::SetAniEffectVisible(int index, bool visible) {
  GameAniEventObject* effect = GetEffectAni(index);
  // A request to show skips the idle animation. A request to hide reaches SetVisible(false) only
  // when no idle animation could be played, since hiding would take that animation off the screen
  // too.
  if (effect && (visible || !PlayEffect(*effect, EMachineAniIndex::kIdle))) effect->SetVisible(visible);
}

bool ProductMachine::RunMakingEffectAni(int index) { return RunEffect(index, EMachineAniIndex::kMaking); }

void ProductMachine::RunCompleteEffectAni(int index) { RunEffect(index, EMachineAniIndex::kComplete); }

// True only when the requested animation plays. Otherwise the effect falls back to idle or is
// hidden, so the animation of the previous phase does not stay on screen.
bool ProductMachine::RunEffect(int index, EMachineAniIndex ani) {
  GameAniEventObject* effect = GetEffectAni(index);
  if (effect && PlayEffect(*effect, ani)) return true;
  SetAniEffectVisible(index, false);
  return false;
}

bool ProductMachine::CheckHelperMatch() {
  if (!IsAutoMatch()) return false;
  const BaseFoodInfo* base = machine_info()->GetVectorBaseFoodInfo();
  if (!base) return false;
  std::vector<MainFoodInfo*> wanted;
  Orders().GetRunningMissionsFoods(wanted, true, base->cls_id());
  if (!CompleteWantedDishes(slots(), wanted, true)) return false;
  // Serving waits for one helper step, so the completed dish is handed over in a later call, not
  // in this one.
  Later(MakingFoodCollection::kHelperStepSeconds, Guard([] { Slots().CheckHelperSubmit(); }));
  return true;
}

bool ProductMachine::CheckHelperProduct() {
  // CheckProduct stands last because it acts: the other conditions must hold before it starts a
  // run, and the helper mark appears only after a real start.
  if (!IsAutoMake() || !IsNormalPlaying() || !is_state_idle() || GetFreeNum() == 0 || !CheckProduct(false))
    return false;
  EffectHelperProp();
  return true;
}
