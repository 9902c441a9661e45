#pragma once

#include <deque>
#include <vector>

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"

class MainFoodInfo;
class MatchMakingFood;

// A board of plates on which ingredients become dishes. It picks the plate for each ingredient; a self-filling board
// lays the base on every empty plate by itself.
class MatchMachine : public GameMachine {
 public:
  static MatchMachine* Create(MachineInfo* info);

  void RefreshRes(engine::ImageView* image) override;
  void AddOtherRes(engine::ImageView* image) override;
  void Reset() override;
  void Tick(float dt) override;
  int GetFreeNum() const override;
  bool AutoProduce() override;

  // Puts the ingredient on the first plate that takes it.
  GameMakingFood* MatchFood(GameBaseFood* food);
  // After a refused topping: whether a plate still lacks it, and then the toppings that may have to come first.
  bool GetConditionBaseFood(GameBaseFood* food, std::vector<GameBaseFood*>& sources) const;
  // The plate that is closest to being the dish.
  GameMakingFood* GetCanMatchFood(MainFoodInfo* food) const;
  int GetIncludeBaseFoodNum(GameBaseFood* food) const;
  int GetExceptBaseFoodNum(GameBaseFood* food) const;
  bool CheckHelperMatch();

  // The garnish leaves that the double-income booster lays on the plates.
  void TriggerYeZi();
  bool RunYeZiAni(int index);
  GameAniEventObject* GetYeZiAni(int index);
  void SetAniYeZiVisible(int index, bool visible);
  bool IsAniYeZiVisible(int index) { return GetYeZiAni(index) != nullptr; }
  void ResetAniYeZi(int index) { SetAniYeZiVisible(index, false); }

 private:
  std::vector<MatchMakingFood*> plates() const;
  void BindLeaf(engine::Node* part);

  std::deque<GameAniEventObject> leaves_;
};
