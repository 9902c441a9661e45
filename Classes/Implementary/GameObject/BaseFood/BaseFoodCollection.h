/*
 * Declares the owner of a kitchen's ingredient sources. Fill it for a chapter, tick it during
 * play, and clear it before filling it again; lookups hand out plain pointers while the collection
 * holds the references.
 */
#pragma once

#include <vector>

#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"

// The ingredient sources of the current kitchen, by ascending id.
class BaseFoodCollection : public engine::Ref {
 public:
  bool InitGameBaseFoods(int chapter_id);
  void ClearGameBaseFoods();
  int ResetGameBaseFoods();
  int CheckGameBaseFoodsActive();
  bool BaseFoodTick(float dt);
  bool CheckHelperMatch();
  bool CheckHelperProcess();

  GameBaseFood* game_basefood(int base_food_id) const;
  GameBaseFood* game_basefood_for_index(int index) const;
  void GetGameBaseFoods(std::vector<GameBaseFood*>& foods) const;
  void GetConditionGameBaseFoods(std::vector<GameBaseFood*>& foods) const;
  void CheckNewBaseFoods(std::vector<GameBaseFood*>& foods) const;

 private:
  // Each entry keeps its source alive while it is listed.
  std::vector<engine::RefPtr<GameBaseFood>> foods_;
};
