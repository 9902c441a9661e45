/*
 * Schedules the device notifications that call the player back and reports when one is opened. The
 * Check methods each look at one reason, such as energy or a new chapter, and most of them end in
 * Schedule, which takes the text from the notification table and hands it to the platform.
 * ResetNotification clears the known ids and runs the checks again, so what is pending matches the
 * player's present state. The ids link the table, the device and the reports, and several loops
 * and ranges depend on their order.
 */
#include <optional>
#include <source_location>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ENotifyTimeType.h"
#include "Classes/Implementary/Data/Ids/ENotificationId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/NotificationTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Log.h"

namespace {

// Without `seconds`, the delay is the row's own. A missing row is reported as the caller's.
void Schedule(int id, std::optional<int> seconds, const std::string& sign, const std::string& value,
              std::source_location caller) {
  // The old notification goes first, so an id is replaced and not doubled. If the table has no row
  // for the id, the old one is still gone and nothing takes its place.
  User().RemoveNotification(id);
  const Notification* row = NotificationTbl::SharedNotificationTbl().notification(id);
  if (!engine::Verify(row, {}, caller)) return;
  const NotifyText text = row->text(sign, value);
  engine::Log("----c++-----UserInfo::AddCountdownNotification: id = {} ", id);
  // An explicit 0 in seconds is used as given; only an absent value falls back to the row's time.
  Common::SharedPlatform().AddDeviceNotify(id, text.title, text.body, /*delay_second=*/0, ENotifyTimeType::kCountdown,
                                           seconds.value_or(row->time_data()),
                                           /*is_elapsed=*/false, /*is_wakeup=*/true);
}

}  // namespace

void UserInfo::AddNotification(int id, int seconds, const std::string& sign, const std::string& value) {
  // The location is taken here and not inside Schedule, so a missing row is reported with the
  // method that asked for it.
  Schedule(id, seconds, sign, value, std::source_location::current());
}

void UserInfo::AddNotificationForConfigSecond(int id, const std::string& sign, const std::string& value) {
  Schedule(id, std::nullopt, sign, value, std::source_location::current());
}

void UserInfo::RemoveNotification(int id) {
  engine::Log("----c++-----UserInfo::RemoveCountdownNotification: id = {} ", id);
  Common::SharedPlatform().RemoveDeviceNotify(id);
}

// The return value tells whether something was scheduled. With full energy it returns without
// removing an earlier notification; ResetNotification does that.
bool UserInfo::CheckEnergyFullNotification() {
  if (GetPlayerInfo().IsFullEnergy()) return false;
  AddNotification(ToInt(ENotificationId::kEnergyFull), static_cast<int>(GetPlayerInfo().GetFullEnergyRecoverTime()));
  return true;
}

bool UserInfo::CheckNewChapterNotification() {
  const ChapterInfo* chapter = GetChapterList().GetCanOpenChapter();
  if (!chapter) return false;
  AddNotificationForConfigSecond(ToInt(ENotificationId::kChapterOpen), "#1", chapter->GetChapterName());
  return true;
}

bool UserInfo::CheckGameReturnNotification() {
  // The ids from kComeBack1 to kComeBack5 must stay consecutive, because the loop schedules each
  // number in between. Each uses the delay from its own row.
  for (int id = ToInt(ENotificationId::kComeBack1); id <= ToInt(ENotificationId::kComeBack5); ++id)
    AddNotificationForConfigSecond(id);
  return true;
}

bool UserInfo::CheckCakeRewardNotification() {
  const float seconds = GetPlayerInfo().cur_cake_reward_time();
  if (seconds <= 0) return false;
  // The cast drops the fraction, so 90.7 seconds becomes 90.
  AddNotification(ToInt(ENotificationId::kCakeReady), static_cast<int>(seconds));
  return true;
}

bool UserInfo::CheckActivityNotification() {
  GetActivityList().CheckActivityNotification();
  return true;
}

bool UserInfo::CheckDownloadChapterNotification() { return GetChapterList().CheckDownloadNewChapterNotifycation() > 0; }

// Removal comes first because a check whose condition no longer holds schedules nothing and leaves
// the old notification pending. The loop covers 0 to kChapterDownload, so an id added above that
// needs a new bound.
void UserInfo::ResetNotification() {
  for (int id = 0; id <= ToInt(ENotificationId::kChapterDownload); ++id) RemoveNotification(id);
  CheckNotificationForOutGame();
}

// The results are ignored on purpose of independence: one reason that does not apply must not stop
// the next check.
void UserInfo::CheckNotificationForOutGame() {
  CheckEnergyFullNotification();
  CheckNewChapterNotification();
  CheckGameReturnNotification();
  CheckCakeRewardNotification();
  CheckActivityNotification();
  CheckDownloadChapterNotification();
}

void UserInfo::CheckNotificationListener() {
  Common::SharedPlatform().CheckNotifyListener([](int id) {
    engine::Log("----c++-----UserInfo::CheckNotificationListener CallBack : id = {}, ", id);
    CollectFeature(
        EGrowthFeatureId::kNotificationOpen,
        {{EGrowthParamId::kNotificationId, NodtifyId2FeatureParamID(id)}, {EGrowthParamId::kNotificationAction, 0}});
  });
}

// Only ids from 1 to kCakeReady have a report value of their own; 0 and the ids above kCakeReady
// fall outside the range.
int UserInfo::NodtifyId2FeatureParamID(int id) { return IndexWithin(id, 1, ToInt(ENotificationId::kCakeReady)); }
