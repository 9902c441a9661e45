/*
 * Rebuilds the sign-in row from its stored record and opens at most one day for the player to
 * take. Reading decides whether the row goes on, starts over or waits for tomorrow. Taking a gift
 * closes the open day and saves the flags with a new date stamp, which the next read measures
 * from.
 */
#include "Classes/Implementary/Data/Dynamic/Events/DaySignList.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthStrategyId.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

bool DaySignList::Initialize() {
  days_.FillCount(DaySignInfo::kLastDay, "Initialize...DaySignInfo is null !");
  ReadDaySignInfo();
  engine::Log("----c++-----DaySignList::Initialize");
  return true;
}

void DaySignList::Reset(int /*unused*/) {
  for (DaySignInfo* day : days_) day->Reset();
}

void DaySignList::ReadDaySignInfo() {
  // Days whose flag is missing from the record, and all days after a broken row, stay untaken
  // because of this.
  Reset(0);
  StoredRow row = StoredRow::Load(ERecordId::kDaySign);
  std::string last_gift;
  // No record, or a last gift more than one day ago, breaks the row.
  const bool is_in_a_row = row.Read(last_gift) && DaysSinceWeekStamp(last_gift) <= 1;
  if (is_in_a_row) {
    for (DaySignInfo* day : days_) {
      // The flags follow the stamp in slot order, just as SaveDaySignInfo writes them.
      if (bool is_taken = false; row.Read(is_taken)) day->set_is_get_gift(is_taken);
    }
    // After the seventh gift the row is cleared, so that the next day opens the first slot again.
    if (std::ranges::all_of(days_, &DaySignInfo::is_get_gift)) Reset(0);
  }
  // A stamp from today opens nothing, as today's gift is already taken. If the first two were
  // taken by yesterday, slot 2 opens now.
  if (!is_in_a_row || DaysSinceWeekStamp(last_gift) == 1) UpdateDaySign();
}

void DaySignList::SaveDaySignInfo() const {
  std::vector<std::string> fields = {Utils::getSystemYearDayForWeek()};
  for (const DaySignInfo* day : days_) fields.push_back(Utils::toStringFromBool(day->is_get_gift()));
  StoredRow(std::move(fields)).Save(ERecordId::kDaySign);
}

DaySignInfo* DaySignList::day_sign_info(EDaySignType slot) const { return days_.Expect(static_cast<int>(slot)); }

void DaySignList::UpdateDaySign() {
  // Opens nothing when every day is taken, which is why a full row has to be reset first.
  if (DaySignInfo* day = FindFirst(days_, std::not_fn(&DaySignInfo::is_get_gift))) day->set_is_active(true);
}

int DaySignList::GetCurActiveDaySign() const { return FindIndex(days_, &DaySignInfo::is_active); }

// A new player is left alone until the first tutorials are over.
bool DaySignList::CheckCurDaySign() const {
  return GetCurDaySign() && (!User().IsGame1stLogin() || User().IsPassTutor(ETutorId::kMachineUpgrade));
}

DaySignInfo* DaySignList::GetDaySignGift() {
  DaySignInfo* day = GetCurDaySign();
  if (!day) return nullptr;
  day->GetGift();
  // Saved at once, so that a restart today finds today's stamp and does not open another day.
  SaveDaySignInfo();
  return day;
}

bool DaySignList::CheckDaySignPop() const {
  return User().GetGrowthStrategyList().CanHandleStrategyTag(EGrowthStrategyId::kDaySignPop, true);
}
void DaySignList::HandleDaySignPop() const {
  User().GetGrowthStrategyList().HandleStrategyTag(EGrowthStrategyId::kDaySignPop);
}
