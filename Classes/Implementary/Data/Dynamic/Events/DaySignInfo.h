#pragma once

#include <string>

#include "Engine/Base/Ref.h"

class DaySign;
class EconomyInfo;
class RewardInfo;

// One day of the sign-in calendar. The subscriber's daily gift is one too.
class DaySignInfo : public engine::Ref {
 public:
  static constexpr int kLastDay = 7;

  static DaySignInfo* Create(int day);
  bool Init(int day);
  void Reset();
  // Marks the gift taken.
  void GetGift();

  // Null when the table lacks the day: the day still holds its place in the week and its stored flag.
  const DaySign* static_day_sign() const { return static_day_sign_; }
  int day() const { return day_; }
  std::string GetName() const;
  RewardInfo* GetRewardInfo() const;
  EconomyInfo* GetEconomyInfo() const;
  bool IsLastDay() const;

  bool is_active() const { return is_active_; }
  void set_is_active(bool active) { is_active_ = active; }
  bool is_get_gift() const { return is_get_gift_; }
  void set_is_get_gift(bool taken) { is_get_gift_ = taken; }
  // The subscriber's free changes of the daily task.
  int change_vip_count() const { return change_vip_count_; }
  void set_change_vip_count(int count) { change_vip_count_ = count; }

 private:
  // Until a subscriber's day sets them from the constants table.
  static constexpr int kDefaultVipChanges = 3;

  int day_ = 0;
  const DaySign* static_day_sign_ = nullptr;
  bool is_active_ = false;
  bool is_get_gift_ = false;
  int change_vip_count_ = kDefaultVipChanges;
};
