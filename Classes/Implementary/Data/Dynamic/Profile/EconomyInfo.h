#pragma once

#include "Engine/Base/Ref.h"

class StaticEconomy;
enum class EWealthType : int;

// One entry of the economy table: a price and a payout in each currency.
class EconomyInfo : public engine::Ref {
 public:
  static EconomyInfo* Create(int id);
  bool Init(int id);

  const StaticEconomy& static_economy() const { return *static_economy_; }
  int GetConsume(EWealthType type) const;
  int GetProduce(EWealthType type) const;
  // The worth in coins; gems count only where there are no coins.
  int GetConsumeValue() const;
  int GetProduceValue() const;
  bool IsRepeatConsume() const;

 private:
  const StaticEconomy* static_economy_ = nullptr;
};
