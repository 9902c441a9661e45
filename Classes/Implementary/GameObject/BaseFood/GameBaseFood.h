#pragma once

#include <vector>

#include "Classes/Implementary/GameObject/GameControlObject.h"

class BaseFoodInfo;
class GameMachine;
class GameMakingFood;
class StaticBaseFood;

// An ingredient source: a tap sends one unit to the machine that takes it. Ingredients that only machines make have a
// source too, without a widget, because the machines pass ingredients around as sources.
class GameBaseFood : public GameControlObject {
 public:
  GameBaseFood();
  static GameBaseFood* Create(BaseFoodInfo* info);

  virtual void InitBaseFood(BaseFoodInfo* info);
  virtual void RefreshRes(engine::Widget* widget);
  virtual void Reset() {}
  virtual void TouchFood();

  BaseFoodInfo* basefood_info() const { return basefood_info_; }
  const StaticBaseFood& static_basefood() const;
  int cls_id() const;

  // Locks or unlocks the source for the level being entered, and hides a new one until the play screen reveals it.
  bool CheckActive();
  void RefreshLock(bool locked);
  bool IsLock() const;
  bool IsCondition() const;
  bool IsDisplayNew() const;
  engine::ImageView* GetFoodImg() const;
  void PlaySound() const;

  GameMachine* GetFoodMatchMachine() const;
  GameMachine* GetFoodProcessMachine() const;
  GameMachine* GetFoodProductMachine() const;
  GameMachine* GetFoodTransferMachine() const;

  // Developer auto-play.
  bool CheckHelperMatch();
  bool CheckHelperProcess();

 private:
  GameMakingFood* SendToMachine();
  template <typename Machine>
  GameMakingFood* AddTopping(Machine* machine);
  int CountUnitsNeeded();

  BaseFoodInfo* basefood_info_ = nullptr;
};
