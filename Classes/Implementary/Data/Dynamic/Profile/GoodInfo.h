#pragma once

#include "Engine/Base/Ref.h"

class StaticGood;
enum class EGameEconomyId : int;

// A collectable good. What it is worth is the economy entry of its shop item.
class GoodInfo : public engine::Ref {
 public:
  static GoodInfo* Create(int id);
  bool Init(int id);
  // A good is only its row: there is nothing of the player's to put back.
  void Reset() {}

  const StaticGood& static_good() const { return *static_good_; }
  EGameEconomyId GetGoodEconomyId() const;

 private:
  const StaticGood* static_good_ = nullptr;
};
