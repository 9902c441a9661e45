#pragma once

#include <vector>

#include "Classes/Implementary/GameObject/GameObject.h"

class GameBaseFood;
class GameMakingFood;
class MachineInfo;
class MatchMachine;
class ProcessMachine;
class ProductMachine;
class StaticMachine;
class TransferMachine;
class VectorMachine;
enum class EMachineAudioIndex : int;

// One appliance of the kitchen. The food lives on its slots (GameMakingFood); the machine owns what they share: the
// player's record, the widgets, the clocks and the effects. It is drawn by one widget, or by one part per slot.
class GameMachine : public GameObject {
 public:
  GameMachine();

  void SetVisible(bool visible) override;
  void Clear() override;

  virtual void InitMachine(MachineInfo* info);
  // Binds the first widget; AddOtherRes binds each further one, in slot order.
  virtual void RefreshRes(engine::ImageView* image);
  virtual void AddOtherRes(engine::ImageView* image);
  virtual void Reset() {}
  virtual void Tick(float /*dt*/) {}
  virtual void Pause() {}
  virtual void Resume() {}
  virtual void TouchMachine() {}
  virtual int GetFreeNum() const { return 0; }
  // Locks or unlocks the machine for the level being entered.
  virtual bool CheckActive();
  // Fills the machine at once, for a tutorial.
  virtual bool AutoProduce() { return !IsLock(); }

  MachineInfo* machine_info() const { return machine_info_; }
  const StaticMachine& static_machine() const;
  int cls_id() const;
  // The slots that the current upgrade level opens.
  int open_slot_count() const;
  GameMakingFood* slot(int index) const;

  bool IsCondition() const;
  void RefreshLock(bool locked);
  bool IsLock() const;
  bool IsDisplayNew() const;

  // Part 0 is the machine itself; null past the end.
  GameObject* GetMachineObj(int index);
  int GetMachineSize() const { return static_cast<int>(parts_.size()) + 1; }

  // The machine as that kind, or null. A tray is an assembly machine too.
  MatchMachine* match_machine();
  ProcessMachine* process_machine();
  ProductMachine* product_machine();
  VectorMachine* vector_machine();
  TransferMachine* transfer_machine();

  // The sparkle of the instant-cook booster.
  void EffectChuChiProp(engine::Node* node);
  void EffectHelperProp();

 protected:
  template <typename Machine>
  static Machine* CreateAs(MachineInfo* info) {
    auto* machine = engine::Make<Machine>();
    machine->InitMachine(info);
    return machine;
  }

  template <typename Slot>
  Slot* slot_as(int index) const {
    return dynamic_cast<Slot*>(slot(index));
  }

  template <typename Slot>
  std::vector<Slot*> open_slots() const {
    std::vector<Slot*> slots;
    for (int i = 0; i < open_slot_count(); ++i) {
      if (auto* found = slot_as<Slot>(i)) slots.push_back(found);
    }
    return slots;
  }

  void BouncePart(int index);
  void PlaySound(EMachineAudioIndex index) const;
  // The slot that the new-dish walkthrough wants filled, when it lies on this machine.
  GameMakingFood* GetTutorSlot() const;
  // Appends the sources of the other toppings that go with `topping`.
  static void GetCompanionToppings(const GameBaseFood& topping, std::vector<GameBaseFood*>& sources);

 private:
  MachineInfo* machine_info_ = nullptr;
  std::vector<GameObject> parts_;
};
