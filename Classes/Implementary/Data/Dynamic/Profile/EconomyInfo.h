#pragma once

#include "Classes/Implementary/Data/Dynamic/Profile/WealthPackage.h"
#include "Engine/Base/Ref.h"

class StaticEconomy;
enum class EGameEconomyId : int;

// One entry of the economy table: a price and a payout in each currency.
class EconomyInfo : public engine::Ref {
 public:
  static EconomyInfo* Create(EGameEconomyId id);
  bool Init(int id);

  const StaticEconomy& static_economy() const { return *static_economy_; }
  WealthPackage GetPrice() const;
  WealthPackage GetPayout() const;
  // The flag changes nothing.
  int GetConsume(EWealthType type, bool /*unused*/ = false) const { return GetPrice().amount(type); }
  int GetProduce(EWealthType type) const { return GetPayout().amount(type); }
  // The worth in coins; gems count only where there are no coins.
  int GetConsumeValue() const;
  int GetProduceValue() const;
  bool IsRepeatConsume() const;
  // An entry is only its row, which nothing changes: there is nothing to put back.
  void Reset() {}

 private:
  const StaticEconomy* static_economy_ = nullptr;
};
