#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Ref.h"

class EconomyInfo;
class FunctionPropInfo;
class StaticReward;
enum class EWealthType : int;

// One bundle of coins, gems and boosters. It has no state: whoever grants it keeps track of that.
//
// `skip_energy` counts positions among the boosters whose id is not an energy id. A grant's sources only go
// to the growth features; the second is the source of the doubling, and -1 is none.
class RewardInfo : public engine::Ref {
 public:
  // Null for an id that the table lacks.
  static RewardInfo* Create(int id);
  bool Init(int id);

  EconomyInfo* GetRewardEconomy() const;
  int GetRewardCoin() const;
  int GetRewardGem() const;
  std::string GetRewardCoinStr() const { return std::to_string(GetRewardCoin()); }
  std::string GetRewardGemStr() const { return std::to_string(GetRewardGem()); }

  int GetRewardPropsSize(bool skip_energy) const;
  int GetRewardPropId(int index, bool skip_energy) const;
  int GetRewardPropIndex(int prop_id, bool skip_energy) const;
  int GetRewardPropNum(int index, bool skip_energy) const;
  FunctionPropInfo* GetRewardProp(int index, bool skip_energy) const;
  std::string GetRewardPropNumStr(int index, bool skip_energy) const;

  // These go by the booster's kind, not by its id.
  FunctionPropInfo* GetRewardEnergyProp() const;
  bool ExistRewardEnergyProp() const { return GetRewardEnergyProp() != nullptr; }
  int GetRewardEnergyNum() const;
  std::string GetRewardEnergyTimeStr() const;
  FunctionPropInfo* GetRewardMainProp(int /*index*/ = 0) const;
  int GetRewardMainPropNum(int /*index*/ = 0) const;

  void GetEconomyReward(bool doubled, int coin_source, int gem_source, int coin_source2, int gem_source2) const;
  void GetEconomyCoinReward(bool doubled, int source, int source2) const;
  void GetEconomyGemReward(bool doubled, int source, int source2) const;
  void GetPropsReward(bool doubled, int source, int source2) const;
  bool GetPropRewardForIndex(int index, bool doubled, int source, int source2) const;
  bool GetPropRewardForId(int prop_id, bool doubled, int source, int source2) const;

  int id() const;
  const StaticReward* static_reward() const { return static_reward_; }

 private:
  struct Prop {
    int id = 0;
    int count = 0;
  };

  int Produced(EWealthType currency) const;
  std::vector<Prop> Props(bool skip_energy) const;
  Prop PropAt(int index, bool skip_energy) const;
  Prop FirstOfKind(bool is_energy) const;

  const StaticReward* static_reward_ = nullptr;
};
