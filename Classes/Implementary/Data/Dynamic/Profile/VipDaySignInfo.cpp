/*
 * Keeps the subscriber's daily gift and the number of daily work changes left, both in a single
 * DaySignInfo. Initialize creates that day and then reads the stored row, whose stamp tells
 * whether the values still belong to today. Taking the gift or spending a change writes the row
 * again under the current stamp.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/VipDaySignInfo.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

bool VipDaySignInfo::Initialize() {
  day_ = DaySignInfo::Create(DaySignInfo::kLastDay);
  engine::Verify(day_.get(), "Initialize...DaySubInfo is null !");
  ReadDaySubInfo();
  engine::Log("----c++-----VipDaySignInfo::Initialize");
  return true;
}

void VipDaySignInfo::Reset() {
  if (day_) day_->Reset();
}

// Does nothing once the gift is taken, so the changes left are not topped up again.
void VipDaySignInfo::UpdateDaySubInfo() {
  if (!day_ || day_->is_get_gift()) return;
  day_->set_is_active(true);
  day_->set_change_vip_count(ConstantValue(EConstantID::kSubscriberDayWorkChanges));
}

// With no readable row or one from an earlier day, a new day starts. Reset comes first because
// UpdateDaySubInfo stops at a gift marked as taken.
void VipDaySignInfo::ReadDaySubInfo() {
  if (!day_) return;
  StoredRow row = StoredRow::Load(ERecordId::kVipDaySign);
  std::string stamp;
  if (!row.Read(stamp) || DaysSinceWeekStamp(stamp) > 0) {
    Reset();
    UpdateDaySubInfo();
    return;
  }
  bool is_taken = day_->is_get_gift();
  int changes = day_->change_vip_count();
  row.Read(is_taken, changes);
  day_->set_is_get_gift(is_taken);
  // A new day's gift that is not taken yet stays due after a restart; the row alone would leave it shut till tomorrow.
  day_->set_is_active(!is_taken);
  day_->set_change_vip_count(changes);
}

void VipDaySignInfo::SaveDaySubInfo() const {
  if (day_)
    StoredRow::Of(Utils::getSystemYearDayForWeek(), day_->is_get_gift(), day_->change_vip_count())
        .Save(ERecordId::kVipDaySign);
}

DaySignInfo* VipDaySignInfo::GetDaySubGift() {
  if (day_) day_->GetGift();
  SaveDaySubInfo();
  return day_;
}

int VipDaySignInfo::VipChangeDayWorkCount() const { return day_ ? day_->change_vip_count() : 0; }

// Spends one change and stops at 0.
void VipDaySignInfo::UpdateVipChangeDayWorkCount() {
  if (day_) day_->set_change_vip_count(std::max(day_->change_vip_count() - 1, 0));
  SaveDaySubInfo();
}
