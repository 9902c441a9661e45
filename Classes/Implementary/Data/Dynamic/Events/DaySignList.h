#pragma once

#include "Classes/Implementary/Data/Dynamic/Events/DaySignInfo.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Enums/EDaySignType.h"

// The seven-day sign-in: one gift on each day in a row, and back to the first after a missed day. The day only turns
// when the game starts. Days are addressed by slot, from 0.
class DaySignList {
 public:
  bool Initialize();
  void Clear() { days_.Clear(); }
  // The row of days begins again; the number is not read.
  void Reset(int);
  void ReadDaySignInfo();
  void SaveDaySignInfo() const;

  DaySignInfo* day_sign_info(EDaySignType slot) const;
  // Opens the first day not yet taken.
  void UpdateDaySign();
  int GetCurActiveDaySign() const;
  DaySignInfo* GetCurDaySign() const { return days_.At(GetCurActiveDaySign()); }
  bool CheckCurDaySign() const;
  // Marks today's gift taken; the caller pays it.
  DaySignInfo* GetDaySignGift();
  bool CheckDaySignPop() const;
  void HandleDaySignPop() const;

 private:
  InfoMap<DaySignInfo> days_;
};
