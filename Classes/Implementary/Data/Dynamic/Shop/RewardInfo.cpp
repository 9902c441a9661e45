/*
 * Turns a row of the static reward table into amounts to show and grants to make. The booster
 * queries go through Props, which builds its list anew on each call, so an index keeps its meaning
 * only while skip_energy stays the same. Grants pay first and then report the earnings by source.
 * Nothing here remembers a grant, so granting twice pays twice.
 */
#include "Classes/Implementary/Data/Dynamic/Shop/RewardInfo.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/EWealthType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/EconomyFeatures.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/StaticRewardTbl.h"
#include "Engine/Base/Log.h"

namespace {

FunctionPropInfo* PropOf(int id) {
  // Id 0 is what PropAt and FirstOfKind answer when they find nothing, so it becomes null here
  // without a lookup.
  return id == 0 ? nullptr : User().GetFunctionPropList().function_prop_info_for_id(id);
}

int Times(bool doubled) { return doubled ? 2 : 1; }

}  // namespace

RewardInfo* RewardInfo::Create(int id) { return CreateInfo<RewardInfo>(id); }

bool RewardInfo::Init(int id) {
  static_reward_ = StaticRewardTbl::SharedStaticRewardTbl().static_reward(id);
  // The other methods dereference static_reward_ without a test, so an object whose Init answered
  // false must not be used.
  return engine::Verify(static_reward_, "static_reward_ is null !");
}

int RewardInfo::id() const { return static_reward_->cls_id(); }

EconomyInfo* RewardInfo::GetRewardEconomy() const {
  const EGameEconomyId economy = static_reward_->economy_id();
  return economy == EGameEconomyId::kNone ? nullptr : User().GetEconomyList().GetEconomyInfo(economy);
}

int RewardInfo::Produced(EWealthType currency) const {
  const EconomyInfo* economy = GetRewardEconomy();
  return economy ? economy->GetProduce(currency) : 0;
}

int RewardInfo::GetRewardCoin() const { return Produced(EWealthType::kCoin); }
int RewardInfo::GetRewardGem() const { return Produced(EWealthType::kGem); }

std::vector<RewardInfo::Prop> RewardInfo::Props(bool skip_energy) const {
  std::vector<Prop> props;
  for (int index = 0; index < static_reward_->reward_props_size(); ++index) {
    const int id = static_reward_->reward_prop_id(index);
    // With skip_energy the positions close up: if the first of three boosters has an energy id,
    // the second one gets index 0. Without it every booster stays.
    if (!skip_energy || !FunctionPropTbl::IsEnergyProp(id))
      props.push_back({id, static_reward_->reward_prop_num(index)});
  }
  return props;
}

RewardInfo::Prop RewardInfo::PropAt(int index, bool skip_energy) const {
  const std::vector<Prop> props = Props(skip_energy);
  return index >= 0 && index < std::ssize(props) ? props[index] : Prop{};
}

RewardInfo::Prop RewardInfo::FirstOfKind(bool is_energy) const {
  // A search for energy goes through every booster; the other search drops the energy ids first.
  // The kind is then checked on the info itself, so a booster without one is passed over.
  for (const Prop& prop : Props(!is_energy)) {
    const FunctionPropInfo* info = PropOf(prop.id);
    if (info && info->function_prop().is_energy_type() == is_energy) return prop;
  }
  return {};
}

int RewardInfo::GetRewardPropsSize(bool skip_energy) const { return static_cast<int>(Props(skip_energy).size()); }
int RewardInfo::GetRewardPropId(int index, bool skip_energy) const { return PropAt(index, skip_energy).id; }
int RewardInfo::GetRewardPropNum(int index, bool skip_energy) const { return PropAt(index, skip_energy).count; }

int RewardInfo::GetRewardPropIndex(int prop_id, bool skip_energy) const {
  const std::vector<Prop> props = Props(skip_energy);
  const auto found = std::ranges::find(props, prop_id, &Prop::id);
  return found == props.end() ? -1 : static_cast<int>(found - props.begin());
}

FunctionPropInfo* RewardInfo::GetRewardProp(int index, bool skip_energy) const {
  return PropOf(GetRewardPropId(index, skip_energy));
}

std::string RewardInfo::GetRewardPropNumStr(int index, bool skip_energy) const {
  return GetRewardProp(index, skip_energy) ? fmt::format("x{}", GetRewardPropNum(index, skip_energy)) : "";
}

FunctionPropInfo* RewardInfo::GetRewardEnergyProp() const { return PropOf(FirstOfKind(true).id); }
int RewardInfo::GetRewardEnergyNum() const { return FirstOfKind(true).count; }
FunctionPropInfo* RewardInfo::GetRewardMainProp(int /*index*/) const { return PropOf(FirstOfKind(false).id); }
int RewardInfo::GetRewardMainPropNum(int /*index*/) const { return FirstOfKind(false).count; }

std::string RewardInfo::GetRewardEnergyTimeStr() const {
  const FunctionPropInfo* energy = GetRewardEnergyProp();
  return energy ? energy->GetEnergyTimeStr(GetRewardEnergyNum()) : "";
}

void RewardInfo::GetEconomyReward(bool doubled, int coin_source, int gem_source, int coin_source2,
                                  int gem_source2) const {
  const int coins = GetRewardCoin();
  const int gems = GetRewardGem();
  // The wallet is paid once with the full amount, while each source is told only its own share:
  // 100 coins doubled pay 200 here, then report 100 to coin_source and 100 to coin_source2.
  User().GetEconomyList().EconomyForceProduce({coins * Times(doubled), gems * Times(doubled)});
  ReportCoinsEarned(coins, coin_source);
  ReportGemsEarned(gems, gem_source);
  if (!doubled) return;
  ReportCoinsEarned(coins, coin_source2);
  ReportGemsEarned(gems, gem_source2);
}

void RewardInfo::GetEconomyCoinReward(bool doubled, int source, int source2) const {
  User().GetEconomyList().EconomyForceProduce({.coins = GetRewardCoin() * Times(doubled)});
  ReportCoinsEarned(GetRewardCoin(), source);
  if (doubled) ReportCoinsEarned(GetRewardCoin(), source2);
}

void RewardInfo::GetEconomyGemReward(bool doubled, int source, int source2) const {
  User().GetEconomyList().EconomyForceProduce({.gems = GetRewardGem() * Times(doubled)});
  ReportGemsEarned(GetRewardGem(), source);
  if (doubled) ReportGemsEarned(GetRewardGem(), source2);
}

void RewardInfo::GetPropsReward(bool doubled, int source, int source2) const {
  // The size must include energy boosters because GetPropRewardForIndex counts positions over all
  // of them. Its answer is ignored, so one failed booster does not stop the rest.
  for (int index = 0; index < GetRewardPropsSize(false); ++index)
    GetPropRewardForIndex(index, doubled, source, source2);
}

bool RewardInfo::GetPropRewardForIndex(int index, bool doubled, int source, int source2) const {
  const auto [id, count] = PropAt(index, false);
  const int granted = count * Times(doubled);
  FunctionPropInfo* prop = PropOf(id);
  // Reports follow only a successful RewardProp. A count of 3 doubled grants 6: each of the two
  // sources is reported with 3, and both reports carry 6 as the last value.
  if (!prop || !prop->RewardProp(granted)) return false;
  ReportPropEarned(id, count, source, granted);
  if (doubled) ReportPropEarned(id, count, source2, granted);
  return true;
}

bool RewardInfo::GetPropRewardForId(int prop_id, bool doubled, int source, int source2) const {
  // An id that the reward lacks gives index -1, which PropAt turns into an empty entry, so the
  // answer is false. Of an id listed twice, only the first entry is granted.
  return GetPropRewardForIndex(GetRewardPropIndex(prop_id, false), doubled, source, source2);
}
