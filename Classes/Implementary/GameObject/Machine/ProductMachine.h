#pragma once

#include <vector>

#include "Classes/Implementary/GameObject/Machine/ClockedMachine.h"
#include "Classes/Implementary/GameObject/MarkerFsm.h"

class MainFoodInfo;
class ProductMakingFood;

// A producer, such as a juicer: it turns out finished items on a clock. It starts by itself or on a tap, and fills
// all its slots in one batch or runs each on a clock of its own.
class ProductMachine : public ClockedMachine {
 public:
  static ProductMachine* Create(MachineInfo* info);

  void InitMachine(MachineInfo* info) override;
  void RefreshRes(engine::ImageView* image) override;
  void AddOtherRes(engine::ImageView* image) override;
  void Reset() override;
  void Tick(float dt) override;
  void Pause() override;
  void Resume() override;
  void TouchMachine() override;
  int GetFreeNum() const override;
  bool CheckActive() override;
  bool AutoProduce() override;

  void regist_machine_fsm() { fsm_.Register(static_cast<int>(EState::kCount), "regist_machine_fsm"); }
  void reset_machine_fsm() { fsm_.Go(EState::kIdle); }
  bool is_state_idle() const { return fsm_.Is(EState::kIdle); }
  bool is_state_product() const { return fsm_.Is(EState::kProduct); }

  // Toppings, on a producer whose items are assembled like plates.
  GameMakingFood* MatchFood(GameBaseFood* food);
  bool GetConditionBaseFood(GameBaseFood* food, std::vector<GameBaseFood*>& sources) const;
  GameMakingFood* GetCanMatchFood(MainFoodInfo* food) const;

  // Starts a run if one is due: every frame with `automatic`, on a tap without.
  bool CheckProduct(bool automatic);
  bool IsNeedProductForEach(int index) const;
  bool IsNeedProductForAll() const { return GetFreeNum() > 0; }
  void ProductStartForEach(int index);
  bool ProductFinishForEach(int index);
  void ProductStartForAll();
  void ProductFinishForAll();
  void CheckAutoProductForAll();
  bool ExistFinishFood() const;
  ProductMakingFood* GetProductFood() const;

  void RunClockTimer(int index, const engine::Callback& on_end);
  GameProgressObject* GetClockTimerInCommon();
  ClockReading GetClockTimerCurDuration(int index) const;
  // Unlike the other readings, its `fraction` holds the whole making time.
  ClockReading GetClockAniLeftDuration(int index) const;

  // Hiding plays the idle animation, where there is one.
  void SetAniEffectVisible(int index, bool visible) override;
  bool IsAniEffectVisible(int index) { return GetEffectAni(index) != nullptr; }
  bool RunMakingEffectAni(int index);
  void RunCompleteEffectAni(int index);
  void RunFailedEffectAni(int index) { SetAniEffectVisible(index, false); }

  // Developer auto-play.
  bool CheckHelperMatch();
  bool CheckHelperProduct();

 private:
  enum class EState { kIdle, kProduct, kCount };

  std::vector<ProductMakingFood*> slots() const;
  bool is_self_starting() const;
  bool has_clock_per_slot() const;
  bool BindOwnClock(engine::Node* image);
  void BindNumberedClocks(engine::Node* image);
  void RefreshOverlay(engine::Node* image);
  void ListenForTaps(engine::Widget& part);
  bool RunEffect(int index, EMachineAniIndex ani);
  void AnnounceFinish(int index);

  MarkerFsm fsm_;
};
