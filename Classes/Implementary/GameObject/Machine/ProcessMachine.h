#pragma once

#include <vector>

#include "Classes/Implementary/GameObject/Machine/ClockedMachine.h"

class BaseFoodInfo;
class MainFoodInfo;
class ProcessMakingFood;

// A grill, a pot or an oven. Food cooks for the making time, keeps warm for the keeping time (with a warning half-way)
// and then scorches; the machine runs a clock per slot and tells the slot when each phase ends.
class ProcessMachine : public ClockedMachine {
 public:
  static ProcessMachine* Create(MachineInfo* info);

  void RefreshRes(engine::ImageView* image) override;
  void AddOtherRes(engine::ImageView* image) override;
  void Reset() override;
  void Pause() override;
  void Resume() override;
  int GetFreeNum() const override;
  bool CheckActive() override;
  bool AutoProduce() override { return false; }

  // Starts a raw ingredient, or the dish on a plate, in the first empty slot.
  ProcessMakingFood* ProcessFood(GameBaseFood* food);
  ProcessMakingFood* ProcessFood(GameMakingFood* plate);
  // The slot's food has left it.
  void SubmitFood(int index);
  // Cooks every food that is not scorched again from the start.
  void ReprocessFood();

  // The cooked unit of this ingredient that would scorch first.
  ProcessMakingFood* GetMakingBaseFood(const BaseFoodInfo* food) const;
  int GetMakingBaseFoodNum(const BaseFoodInfo* food) const;
  void GetMakingMainFoods(std::vector<MainFoodInfo*>& foods) const;
  bool ExistMakingFood() const;
  bool ExistFood() const { return GetMakingFood() != nullptr; }
  bool ExistFoodForIndex(int index) const { return GetMakingFood(index) != nullptr; }
  ProcessMakingFood* GetMakingFood() const;
  ProcessMakingFood* GetMakingFood(int index) const;
  // For a tutorial to point at: a finished slot, else the last one cooking, else an empty one.
  ProcessMakingFood* GetCanProcessFood(MainFoodInfo* food) const;

  void RunTimerAni(int index, const engine::Callback& on_finished, const engine::Callback& on_scorched);
  void StopTimerAni(int index);
  ClockReading GetClockTimerCurMakingDuration(int index) const;
  ClockReading GetClockTimerLeftMakingDuration(int index) const;
  ClockReading GetClockTimerCurKeepingDuration(int index) const;
  ClockReading GetClockTimerLeftKeepingDuration(int index) const;

  // A machine with an idle animation shows that, whatever `visible` says.
  void SetAniEffectVisible(int index, bool visible) override;
  bool IsAniEffectVisible(int index);
  void ResetAniEffect(int index);
  void RunMakingEffectAni(int index);
  void RunCompleteEffectAni(int index);
  void RunFailedEffectAni(int index);
  // The effect that all slots share.
  void RunIdleAddEffectAni();
  void RunMakingAddEffectAni();

  // The pans that the no-scorching booster slides under the food.
  void TriggerGuoDi();
  bool RunGuoDiAni(int index);
  GameObject* GetGuoDiAni(int index);
  void SetAniGuoDiVisible(int index, bool visible);
  bool IsAniGuoDiVisible(int index) { return GetGuoDiAni(index) != nullptr; }
  void ResetAniGuoDi(int index) { SetAniGuoDiVisible(index, false); }

 private:
  std::vector<ProcessMakingFood*> slots() const;
  ProcessMakingFood* FindEmptySlot() const;
  float making_time() const;
  float keeping_time() const;

  void BindPart(engine::ImageView* image);
  void BindSlot(engine::Node* clock, engine::Node* effect, engine::Node* pan);
  void RunEndEffect(int index, EMachineAniIndex ani);

  // A food cooked again after a revive leaves the machine-wide effect and the auto-play alone.
  void Cook(ProcessMakingFood& slot, bool again = false);
  void OnCooked(ProcessMakingFood& slot, bool again);
  void StartKeeping(int index, const engine::Callback& on_scorched);
  void WarnOfScorching(int index);

  GameAniEventObject add_effect_;
  std::vector<GameObject> pans_;
};
