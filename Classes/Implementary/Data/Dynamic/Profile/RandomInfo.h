#pragma once

#include "Engine/Base/Ref.h"

class GameRandom;

// A choice whose weight drops each time it is used, so that choices take turns.
class RandomInfo : public engine::Ref {
 public:
  static RandomInfo* Create(int id);
  bool Init(int id);
  void Reset();

  const GameRandom& game_random() const { return *game_random_; }
  int dynamic_weight() const { return dynamic_weight_; }
  void set_dynamic_weight(int weight) { dynamic_weight_ = weight; }
  int GetDistanceMax() const;
  bool IsLessMin() const;
  int GetSysytemRandomValue() const;

  void Use();
  // A use that refills the weight when it falls below its minimum. Returns whether, or how often, it did.
  bool UseAndAdjust() { return UseAndAdjustForTimes(1) > 0; }
  int UseAndAdjustForTimes(int times);
  void Adjust(int amount);

 private:
  void Save() const;

  const GameRandom* game_random_ = nullptr;
  int dynamic_weight_ = 0;
};
