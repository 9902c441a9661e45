#pragma once

#include <functional>

#include "Classes/Implementary/GameObject/GameControlObject.h"
#include "Classes/Implementary/GameObject/MarkerFsm.h"

class GameMachine;
class MachineInfo;
class MainFoodInfo;
class MatchMakingFood;
class ProcessMakingFood;
class ProductMakingFood;
class TransferMakingFood;
class VectorMakingFood;

// One place for food on a machine: a plate, a spot on the grill, a cup under the juicer. The slot owns the food, its
// state and its pictures. A tap serves the food or passes it on, a double tap throws it away. Slots exist up to the
// machine's top upgrade level; those beyond the current level stay closed.
class GameMakingFood : public GameControlObject {
 public:
  GameMakingFood();

  virtual void InitMakingFood(int machine_id, int index);
  virtual void RefreshRes(engine::Widget* widget);
  virtual void Reset();
  virtual void Tick(float dt);
  virtual void TouchFoodBegin();
  virtual void TouchFoodEnd();
  virtual void TouchFoodCancel();
  // Both tell whether the slot acted. A tap that it did not take counts toward a double tap.
  virtual bool TouchFood() { return false; }
  virtual bool DoubleTouchFood() { return false; }
  // Whether it holds something ready.
  virtual bool IsProduct() const;
  // A disabled picture of the dish as this slot would show it, fitted into `size` unless that is zero.
  virtual engine::Widget* CloneDisplayFood(MainFoodInfo* /*food*/, engine::Size /*size*/) { return nullptr; }
  // Serves by itself under the auto-serve booster or the developer auto-play.
  virtual bool CheckHelperSubmit() { return false; }

  int machine_id() const { return machine_id_; }
  int machine_food_index() const { return machine_food_index_; }
  MachineInfo* GetMachineInfo() const;
  GameMachine* GetGameMachine() const;
  bool IsFoodOpen() const;
  bool IsEmpty() const { return IsFoodOpen() && is_state_empty(); }
  bool IsFree() const { return IsEmpty(); }
  bool is_state_empty() const { return fsm_.Is(kEmptyState); }
  void reset_machine_fsm() { fsm_.Go(kEmptyState); }

  // The slot as that kind, or null. A tray slot is a plate too.
  MatchMakingFood* match_making_food();
  ProcessMakingFood* process_making_food();
  ProductMakingFood* product_making_food();
  VectorMakingFood* vector_making_food();
  TransferMakingFood* transfer_making_food();

  void HideFoods() { HideFoodsOn(node(), true); }

  engine::Armature* GetMakingAni() const;
  bool PlayMakingAni();
  void PauseMakingAni();
  void StopMakingAni();
  void SetMakingAniVisible(bool visible);
  void RefreshMakingAniRes();

  // After a tap that no order took. The level hears of it a moment later, in case the tap was half of a double tap.
  bool CheckNoSubmitErrorCondition();
  void EffectHelperProp();
  bool CheckWaitingComboSubmit(GameMakingFood* slot) const;

 protected:
  // Every kind numbers its empty state 0.
  static constexpr int kEmptyState = 0;
  // Food is drawn over its machine and under the clocks.
  static constexpr int kFoodZOrder = 100;

  template <typename Slot>
  static Slot* CreateAs(int machine_id, int index) {
    auto* slot = engine::Make<Slot>();
    slot->InitMakingFood(machine_id, index);
    return slot;
  }

  template <typename EState>
  void regist_machine_fsm(EState count) {
    fsm_.Register(static_cast<int>(count), "regist_machine_fsm");
  }

  // What squashes under the finger, if anything.
  virtual GameObject* GetPressedObj() { return nullptr; }
  GameObject* GetMachinePart() const;
  // Stops the slot's actions and puts it back in place.
  void Settle();
  // The binding of a slot that stays visible on its machine part, food or not.
  void BindOnPart(engine::Widget* widget);

  // The image of one position of a recipe, from 0; NeedFoodImage asserts that there is one.
  static engine::ImageView* FindFoodImage(const engine::Node* node, int position);
  static engine::ImageView* NeedFoodImage(const engine::Node* node, int position);
  // The stacked layers from "Image_base_food_1" up; `and_lid` also hides "Image_add", the picture over a stack.
  static void HideFoodsOn(const engine::Node* node, bool and_lid);
  static engine::Widget* CloneForDisplay(const GameObject& original, engine::Size size);
  engine::Widget* CloneWithStack(const MainFoodInfo* dish, engine::Size size, bool assembled_look) const;

  void ThrowAway();
  static void OpenDustbin();
  // The level hears of it once the food has gone in.
  void ReportDustbinUse(bool recheck_tutor);

  // The rule of automatic serving around `serve`, which tells whether an order took the food.
  bool AutoServe(const std::function<bool()>& serve);
  void CheckHelperSubmitSoon();

  MarkerFsm fsm_;

 private:
  void OnTouch(engine::ETouchPhase phase);
  void OnTouchDown();
  void ForgetTaps();

  int machine_id_ = 0;
  int machine_food_index_ = 0;
  int pending_submit_checks_ = 0;
  bool is_double_touch_ = false;
  int tap_count_ = 0;
  float tap_timer_ = 0;
};
