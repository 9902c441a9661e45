/*
 * Gives the slots of the different machines their shared behaviour: touch, finding the machine,
 * the making animation, automatic serving and copies for display. OnTouch passes a press to
 * TouchFood first, and only presses it does not use count towards a double tap, which Tick forgets
 * after a while. The tap count and the double-tap flag also feed CheckNoSubmitErrorCondition,
 * where a double tap calls off the delayed check for a wrong dish. A slot finds its machine by id
 * and index, so InitMakingFood has to run before anything that needs the machine.
 */
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"

#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/MatchMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProductMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/TransferMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/VectorMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/Screen/AnimationTools.h"
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Audio/EffectStarts.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace kitchen;

namespace {

constexpr float kDoubleTapSeconds = 0.3f;
// Longer than a double tap, so that throwing the dish away can still call the check off.
constexpr float kWrongDishDelay = 0.4f;
constexpr float kDustbinDelay = 0.5f;

// Keeps the pictures; clocks, effects and marks that happen to be on the widget are no part of the food.
void StripToPictures(Node& node) {
  // The list is copied because RemoveFromParent changes the node's children while the loop is
  // still running.
  const Node::Children children = node.children();
  for (Node* child : children) {
    auto* widget = dynamic_cast<Widget*>(child);
    if (!widget || widget->name() == "Image_lock") {
      child->RemoveFromParent();
    } else {
      widget->set_touch_enabled(false);
      StripToPictures(*widget);
    }
  }
}

}  // namespace

GameMakingFood::GameMakingFood() { set_obj_type(EGameObjectType::kMakingFood); }

void GameMakingFood::InitMakingFood(int machine_id, int index) {
  machine_id_ = machine_id;
  machine_food_index_ = index;
  Reset();
}

void GameMakingFood::RefreshRes(Widget* widget) {
  InitObj(widget, true);
  if (!widget) return;
  ShowTouchArea(widget);
  widget->set_touch_handler(Guard([this](Widget&, ETouchPhase phase) { OnTouch(phase); }));
}

void GameMakingFood::Reset() { is_double_touch_ = false; }

// The tap is dropped on the tick after the timer has reached the limit. With ticks of 0.125 s the
// timer goes 0.125, 0.25, 0.375 and the fourth tick clears it, so the window can be slightly
// longer than 0.3 s.
void GameMakingFood::Tick(float dt) {
  if (tap_count_ == 0) return;
  if (tap_timer_ < kDoubleTapSeconds) {
    tap_timer_ += dt;
  } else {
    ForgetTaps();
  }
}

void GameMakingFood::OnTouch(ETouchPhase phase) {
  if (!Level().is_level_state_run()) return;
  if (phase == ETouchPhase::kBegan) {
    OnTouchDown();
  } else if (phase == ETouchPhase::kEnded) {
    TouchFoodEnd();
  } else if (phase == ETouchPhase::kCancelled) {
    ForgetTaps();
    TouchFoodCancel();
  }
}

// DoubleTouchFood runs before the flag is set, so a Reset inside it, such as the one in ThrowAway,
// cannot wipe the flag again.
void GameMakingFood::OnTouchDown() {
  TouchFoodBegin();
  if (TouchFood()) {
    ForgetTaps();
  } else if (++tap_count_ == 2) {
    // The flag calls off a wrong-dish check that is waiting. Set with none waiting, it would stay and excuse the next
    // wrong dish served, however much later.
    if (DoubleTouchFood() && pending_submit_checks_ > 0) is_double_touch_ = true;
    ForgetTaps();
  }
}

void GameMakingFood::ForgetTaps() {
  tap_count_ = 0;
  tap_timer_ = 0;
}

void GameMakingFood::TouchFoodBegin() {
  if (GameObject* pressed = GetPressedObj()) Actions().NodeTouchBegin2(pressed->node(), {}, pressed->initial_scale());
}

void GameMakingFood::TouchFoodEnd() {
  if (GameObject* pressed = GetPressedObj())
    Actions().NodeTouchEnd2(pressed->node(), {}, pressed->initial_scale(), false);
}

void GameMakingFood::TouchFoodCancel() {
  if (GameObject* pressed = GetPressedObj())
    Actions().NodeTouchCancel2(pressed->node(), {}, pressed->initial_scale(), false);
}

bool GameMakingFood::IsProduct() const { return IsFoodOpen() && IsVisible(); }

MachineInfo* GameMakingFood::GetMachineInfo() const { return User().GetMachineList().machine_info(machine_id_); }

GameMachine* GameMakingFood::GetGameMachine() const { return Machines().game_machine(machine_id_); }

GameObject* GameMakingFood::GetMachinePart() const {
  GameMachine* machine = GetGameMachine();
  return machine ? machine->GetMachineObj(machine_food_index_) : nullptr;
}

// A missing game machine does not close the slot, but missing machine data does. Indices count
// from zero: with a current maximum of 3, slots 0 to 2 are open and slot 3 is not.
bool GameMakingFood::IsFoodOpen() const {
  const GameMachine* machine = GetGameMachine();
  if (machine && !machine->IsCondition()) return false;
  const MachineInfo* info = GetMachineInfo();
  return info && machine_food_index_ < info->GetCurMakingMaxNum();
}

// These casts give null when the slot is of another kind, so a caller can also use them to ask for
// the kind.
MatchMakingFood* GameMakingFood::match_making_food() { return dynamic_cast<MatchMakingFood*>(this); }
ProcessMakingFood* GameMakingFood::process_making_food() { return dynamic_cast<ProcessMakingFood*>(this); }
ProductMakingFood* GameMakingFood::product_making_food() { return dynamic_cast<ProductMakingFood*>(this); }
VectorMakingFood* GameMakingFood::vector_making_food() { return dynamic_cast<VectorMakingFood*>(this); }
TransferMakingFood* GameMakingFood::transfer_making_food() { return dynamic_cast<TransferMakingFood*>(this); }

Armature* GameMakingFood::GetMakingAni() const { return FindChild<Armature>(node(), "ani_add"); }

// Needs a rig, machine data and a base food; if one of them is missing it returns false and leaves
// the rig's visibility alone.
bool GameMakingFood::PlayMakingAni() {
  Armature* rig = GetMakingAni();
  const MachineInfo* machine = rig ? GetMachineInfo() : nullptr;
  const BaseFoodInfo* food = machine ? machine->GetBaseFoodInfo() : nullptr;
  if (!food) return false;
  rig->set_visible(true);
  return Common::SharedAnimationTools().PlayAnimation(rig, static_cast<EAniId>(food->GetCurMakingAniID()));
}

void GameMakingFood::PauseMakingAni() {
  if (Armature* rig = GetMakingAni()) Common::SharedAnimationTools().PauseAnimation(rig);
  SetMakingAniVisible(false);
}

void GameMakingFood::StopMakingAni() {
  if (Armature* rig = GetMakingAni()) Common::SharedAnimationTools().StopAnimation(rig);
  SetMakingAniVisible(false);
}

void GameMakingFood::SetMakingAniVisible(bool visible) { SetShown(GetMakingAni(), visible); }

// Playing sets the rig to the current food's animation and shows it; pausing right after hides it
// again until making really starts.
void GameMakingFood::RefreshMakingAniRes() {
  PlayMakingAni();
  PauseMakingAni();
}

// True tells only that the submit condition can trigger in this level, not that it has. The check
// itself runs 0.4 seconds later; while a tap is being counted or the flag is already set, none is
// queued.
bool GameMakingFood::CheckNoSubmitErrorCondition() {
  if (!Level().CanConditionTrigger(ELevelConditionType::kSubmit)) return false;
  if (tap_count_ > 0 || is_double_touch_) return true;
  ++pending_submit_checks_;
  Later(kWrongDishDelay, Guard([this] {
          --pending_submit_checks_;
          // Reading the flag also clears it, so one double tap excuses one waiting check and the
          // next one is judged afresh.
          if (!std::exchange(is_double_touch_, false)) Level().CheckCondition(ELevelConditionType::kSubmit, node());
        }));
  return true;
}

void GameMakingFood::EffectHelperProp() { ShowAssistMark(*this); }

bool GameMakingFood::CheckWaitingComboSubmit(GameMakingFood* slot) const {
  return IsAutoSubmit() && Level().CanWaitCombo(slot);
}

// False also covers a dish held back for a combo, which is tried again through CheckHelperSubmit.
// Only automatic submitting waits like this, as CheckWaitingComboSubmit requires IsAutoSubmit;
// with the booster alone the dish is served at once.
bool GameMakingFood::AutoServe(const std::function<bool()>& serve) {
  if (!Boosters().IsSubmitFoodHelper() && !IsAutoSubmit()) return false;
  if (CheckWaitingComboSubmit(this)) {
    Later(MakingFoodCollection::kHelperQuickStepSeconds, Guard([this] { CheckHelperSubmit(); }));
    return false;
  }
  // Each slot serves its own dish: two slots served in one helper step are two dishes handed over.
  const engine::EffectStarts::Subject for_the_slot(this);
  if (!serve()) return false;
  EffectHelperProp();
  return true;
}

void GameMakingFood::CheckHelperSubmitSoon() {
  Later(MakingFoodCollection::kHelperStepSeconds, Guard([this] { CheckHelperSubmit(); }));
}

void GameMakingFood::Settle() {
  StopAll();
  GoInitial();
}

// The qualified call runs this class's RefreshRes even where a subclass overrides it. The slot
// itself becomes visible while its food pictures start hidden.
void GameMakingFood::BindOnPart(Widget* widget) {
  if (widget) widget->set_z_order(kFoodZOrder);
  GameMakingFood::RefreshRes(widget);
  SetVisible(true);
  HideFoods();
}

// Positions count from zero and picture names from one, so position 0 is the picture numbered 1.
ImageView* GameMakingFood::FindFoodImage(const Node* node, int position) {
  return FindChild<ImageView>(node, Numbered("Image_base_food_", position + 1));
}

ImageView* GameMakingFood::NeedFoodImage(const Node* node, int position) {
  return ViewLogic::GetNumberedChild<ImageView>(node, "Image_base_food_", position + 1);
}

// Stops at the first number without a picture, so the numbering has to be unbroken: with 1, 2 and
// 4 present, 4 would keep its state.
void GameMakingFood::HideFoodsOn(const Node* node, bool and_lid) {
  for (int position = 0; ImageView* image = FindFoodImage(node, position); ++position) image->set_visible(false);
  if (and_lid) SetShown(FindChild(node, "Image_add"), false);
}

void GameMakingFood::OpenDustbin() {
  if (GameContent* content = Content()) content->OpenTrash();
}

// The level's dustbin condition is checked only after the delay; if that check returns true,
// neither the tutorial nor the helpers are asked to go on.
void GameMakingFood::ReportDustbinUse(bool recheck_tutor) {
  Later(kDustbinDelay, Guard([this, recheck_tutor] {
          if (Level().CheckCondition(ELevelConditionType::kDustbin, node())) return;
          if (recheck_tutor) Orders().CheckNewFoodTutor();
          Machines().CheckHelperMatch();
        }));
}

void GameMakingFood::ThrowAway() {
  OpenDustbin();
  Reset();
  ReportDustbinUse(true);
}

Widget* GameMakingFood::CloneForDisplay(const GameObject& original, Size size) {
  if (!original.widget_node()) return nullptr;
  Widget* clone = original.widget_node()->Clone();
  StripToPictures(*clone);
  clone->set_enabled(false);
  clone->set_visible(true);
  clone->set_position(0, 0);
  // The smaller ratio keeps the whole picture inside the box without distorting it: 200 by 100
  // into 100 by 80 gives min(0.5, 0.8) = 0.5. A default size leaves the scale alone, and the width
  // and height tests avoid a division by zero.
  if (size != Size{} && clone->width() > 0 && clone->height() > 0) {
    clone->set_scale(std::min(size.width / clone->width(), size.height / clone->height()));
  }
  return clone;
}

Widget* GameMakingFood::CloneWithStack(const MainFoodInfo* dish, Size size, bool assembled_look) const {
  Widget* clone = dish ? CloneForDisplay(*this, size) : nullptr;
  if (!clone) return nullptr;
  const std::vector<int>& recipe = dish->static_mainfood().base_food_ids();
  // The copy shows whatever the slot held at that moment, so its foods and lid are hidden before
  // the full recipe is drawn.
  HideFoodsOn(clone, true);
  MatchMakingFood::RefreshCurRes(*this, clone, recipe, SizeOf(recipe), assembled_look);
  return clone;
}
