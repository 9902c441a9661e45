/*
 * Holds the state of one sign-in day and looks up its name and reward through the day's table row,
 * giving an empty name or null when there is no row.
 */
#include "Classes/Implementary/Data/Dynamic/Events/DaySignInfo.h"

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/DaySignTbl.h"
#include "Engine/Base/Log.h"

DaySignInfo* DaySignInfo::Create(int day) { return CreateInfo<DaySignInfo>(day); }

bool DaySignInfo::Init(int day) {
  day_ = day;
  static_day_sign_ = DaySignTbl::SharedDaysSignTbl().day_sign(day);
  engine::Verify(static_day_sign_, "static_day_sign_ is null !");
  // Succeeds even without a table row, so that the later days keep their slots.
  return true;
}

void DaySignInfo::Reset() {
  is_active_ = false;
  is_get_gift_ = false;
}

// Closing the day along with marking it taken means that a search for the active day no longer
// finds it, so the gift is given once.
void DaySignInfo::GetGift() {
  is_active_ = false;
  is_get_gift_ = true;
}

std::string DaySignInfo::GetName() const { return static_day_sign_ ? GameText(static_day_sign_->name_id()) : ""; }

RewardInfo* DaySignInfo::GetRewardInfo() const {
  return static_day_sign_ ? User().GetRewardList().reward(static_day_sign_->reward_id()) : nullptr;
}

EconomyInfo* DaySignInfo::GetEconomyInfo() const {
  const RewardInfo* reward = GetRewardInfo();
  return reward ? reward->GetRewardEconomy() : nullptr;
}

bool DaySignInfo::IsLastDay() const { return day_ == kLastDay; }
