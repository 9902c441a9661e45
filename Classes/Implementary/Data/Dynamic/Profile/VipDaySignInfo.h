#pragma once

#include "Classes/Implementary/Data/Dynamic/Events/DaySignInfo.h"
#include "Engine/Base/Ref.h"

// What a subscriber gets each day: the gift of the last sign-in day, and some free changes of the daily task.
class VipDaySignInfo {
 public:
  bool Initialize();
  void Reset();
  void UpdateDaySubInfo();
  // Re-arms the gift and the changes on a new day.
  void ReadDaySubInfo();
  void SaveDaySubInfo() const;

  DaySignInfo* GetVipDaySignInfo() const { return day_.get(); }
  // Marks the gift taken; the caller pays it.
  DaySignInfo* GetDaySubGift();
  int VipChangeDayWorkCount() const;
  // Spends one free change.
  void UpdateVipChangeDayWorkCount();

 private:
  engine::RefPtr<DaySignInfo> day_;
};
