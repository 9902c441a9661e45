#pragma once

#include <vector>

#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"

// Every food slot of the current kitchen, machine after machine.
class MakingFoodCollection : public engine::Ref {
 public:
  bool InitGameMakingFoods(int chapter_id);
  void ClearGameMakingFoods();
  int ResetGameMakingFoods();
  bool MakingTick(float dt);

  GameMakingFood* game_makingfood(int machine_id, int index) const;
  GameMakingFood* game_makingfood_for_index(int index) const;
  void GetGameMakingFoods(std::vector<GameMakingFood*>& slots) const;
  // The slots that hold something ready, of any kind.
  void GetProductMakingFoods(std::vector<GameMakingFood*>& slots) const;
  GameMakingFood* GetProductMakingFood(int index) const;
  ProcessMakingFood* GetScorchedMakingFood() const;
  int DropAllScorchedMakingFood();
  // The slot that knows how the dish looks.
  GameMakingFood* GetMainFoodFromInfo(MainFoodInfo* food, int index) const;

  // Seconds between one step of the auto-play and the next, so that each can be seen; a quick step takes half.
  static constexpr float kHelperStepSeconds = 0.2f;
  static constexpr float kHelperQuickStepSeconds = 0.1f;

  // The passes of the auto-serve booster and the developer auto-play; true when any slot acted.
  bool CheckHelperSubmit();
  bool CheckHelperMatch();
  bool CheckHelperProcess();

 private:
  std::vector<engine::RefPtr<GameMakingFood>> slots_;
};
