/*
 * Runs the life cycle of one timed event: whether a life may start, how long it lasts, when it may
 * end, and what is announced or offered around it. A non-empty life_start_date_ is what makes a
 * life alive, and is_runnning_ adds that the player has joined it. Tick counts the remaining time
 * down during play, while CheckLife works it out again from the device's clock, ends what is over
 * and then starts what is due. A life with a reward still due outlasts its time, so timed out and
 * ended are different states. Changes of state are saved through the activity list.
 */
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivitySchedule.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthStrategyId.h"
#include "Classes/Implementary/Data/Static/NotificationTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

namespace {

// The hour of the day, or the hours before the end, at which an event's notice comes.
std::optional<int> NoticeOffsetSeconds(int notification_id) {
  const Notification* row = NotificationTbl::SharedNotificationTbl().notification(notification_id);
  // Without a row there is no offset, and CheckActivityNotification then schedules nothing.
  if (!row) return {};
  return row->time_data() * kSecondsPerHour;
}

}  // namespace

ActivityInfo* ActivityInfo::Create(int id) { return CreateInfo<ActivityInfo>(id); }

bool ActivityInfo::Init(int id) {
  static_activity_ = StaticActivityTbl::SharedStaticActivityTbl().static_activity(id);
  return engine::Verify(static_activity_, "static_activity_ is null !");
}

int ActivityInfo::id() const { return static_activity_->cls_id(); }
EActivityType ActivityInfo::type() const { return static_activity_->type(); }
void ActivityInfo::Save() { User().GetActivityList().SaveActivities(); }

void ActivityInfo::Tick(float seconds) {
  // A life at zero is passed over, so the expiry steps below run once per countdown, even when the
  // life stays alive for an unclaimed reward.
  if (!IsAlive() || life_left_secs_ <= 0) return;
  life_left_secs_ = std::max(life_left_secs_ - seconds, 0.0);
  if (life_left_secs_ > 0) return;
  // The rank has to be fixed before EndLife asks whether a reward is due; otherwise the life could
  // end with the rank reward unseen.
  RankStop();
  EndLife(false);
}

long ActivityInfo::GetLifeLeftSecs() const {
  if (IsDevParty()) return kSecondsPerHour;
  if (IsLifeDateOut()) return 0;
  // Time left follows the schedule, not the moment of joining: a duration of 172800 with 50000
  // seconds elapsed leaves 122800. Outside the scheduled window, or while another party has its
  // turn, it is 0, which CheckLifeDateLimit reads as a limit.
  const std::optional<int> elapsed = SecondsSinceScheduledStart(*static_activity_, User().is_free());
  if (!elapsed || CheckMainLinePartyWeekLifeStartLimit()) return 0;
  return std::max(static_activity_->duration() - *elapsed, 0);
}

bool ActivityInfo::IsOpen() const { return static_activity_->is_open() || User().is_free(); }
bool ActivityInfo::IsDevParty() const { return User().IsDevParty(id()); }

// True blocks a start, or permits an end. A closed event is limited in both cases, and a dev party
// that is open in neither. The rival, level and content checks matter only for a start, so they
// cannot cut short a life already under way.
bool ActivityInfo::CheckLifeLimit(bool for_start) const {
  if (!IsOpen()) return true;
  if (IsDevParty()) return false;
  if (for_start && (IsAlive() || CheckProgressLevelLimit() || CheckActivityTypeLimit() || !CanPlayLevels()))
    return true;
  return CheckLifeDateLimit();
}

bool ActivityInfo::CheckActivityTypeLimit() const { return User().GetActivityList().ExsitRunningSimilarActivity(this); }

bool ActivityInfo::CheckProgressLevelLimit() const {
  const LevelInfo* level = GetLevelLimitInfo();
  // An event whose gate level is not found has no gate.
  return level && !level->IsLevelOncePass();
}

// Applies to weekly parties tied to a main line chapter, and only between lives. If A has been
// played and B has not, A is held back while B may start. Once B has been played too, A finds
// nobody waiting, drops its own mark and may start again. The query therefore changes the played
// list, although it is const and is reached from GetLifeLeftSecs.
bool ActivityInfo::CheckMainLinePartyWeekLifeStartLimit() const {
  const bool is_weekly =
      static_activity_->is_data_type_every_week_day() || static_activity_->is_data_type_year_week_num_day();
  const ChapterInfo* home = GetSinglePartyMainLineChapter();
  if (!is_weekly || IsAlive() || !home) return false;

  ActivityList& activities = User().GetActivityList();
  const bool is_played = activities.ExistPlayedMainLineSingleParty(id());
  const ActivityInfo* waiting = activities.GetNotPlayedMainLineSingleParty(this);
  if (!waiting) {
    if (is_played) activities.RemovePlayedMainLineSingleParty(this);
    return false;
  }
  if (is_played) return true;
  // A kitchen of the map that the player is busy with gives way to one from elsewhere.
  const ChapterInfo* other = waiting->GetSinglePartyMainLineChapter();
  return home->GetMapInfo() == User().GetMapList().GetCurProgressMap() && other &&
         other->GetMapInfo() != home->GetMapInfo();
}

bool ActivityInfo::CanPlayLevels() const {
  if (static_activity_->is_levels_activity())
    return User().GetMapList().HasLeftKeys(GetTotalProgress() - cur_progress_);
  return static_activity_->counts_goods() || static_activity_->is_party();
}

bool ActivityInfo::IsLifeDateOut() const {
  return IsLifeDateError() ||
         (IsAlive() && Utils::getSecondsDistanceDate(life_start_date_) > static_activity_->duration());
}

bool ActivityInfo::IsLifeDateError() const { return IsAlive() && Utils::getSecondsDistanceDate(life_start_date_) < 0; }
LevelInfo* ActivityInfo::GetLevelLimitInfo() const {
  return User().GetLevelList().level(static_activity_->progress_level_limit());
}

void ActivityInfo::CheckActivityNotification() const {
  const int notice = IsAlive() ? static_activity_->reward_notify_id() : static_activity_->date_notify_id();
  const std::optional<int> offset = NoticeOffsetSeconds(notice);
  if (!offset) return;
  if (IsAlive()) {
    // Counts back from the end: with 10 hours left and an offset of 2 hours, the notice comes in
    // 8. A moment already past is skipped.
    const int seconds = static_cast<int>(life_left_secs_) - *offset;
    if (seconds > 0) User().AddActivityDateNotification(notice, seconds);
  } else if (const int days = DaysUntilNoticedStart(*static_activity_); IsOpen() && days > 0) {
    // Adds the rest of today, the full days between and the hour on the starting day. For a start
    // tomorrow, days is 1 and no full day is added.
    User().AddActivityDateNotification(notice, (days - 1) * kSecondsPerDay + Utils::GetTodayLeftTime() + *offset);
  }
}

// Clears what belongs to one run and leaves the life itself alone: the start date, the time left
// and life_count_ are kept, as is is_give_up_, which EndLife clears.
void ActivityInfo::ResetRun() {
  is_runnning_ = false;
  cur_progress_ = 0;
  is_cur_continue_ = false;
  reward_get_count_ = 0;
  ClearPurchaseGiftIds();
}

bool ActivityInfo::StartLife() {
  if (!CanStartLife()) return false;
  // A life is at most its duration, an int.
  const int left = static_cast<int>(GetLifeLeftSecs());
  life_left_secs_ = left;
  // Backdated by the time already elapsed: a duration of 172800 with 122800 left puts the start
  // 50000 seconds ago. Stamping the present moment would let IsLifeDateOut run past the scheduled
  // end. The clamp covers a dev party, whose fixed hour may exceed the duration.
  life_start_date_ = Utils::getSystemTimeFormatForDay(std::max(static_activity_->duration() - left, 0));
  ++life_count_;
  ResetRun();
  RankActive();
  User().GetActivityList().AddPlayedMainLineSingleParty(this);
  CollectProgressFeature(0);
  Save();
  return true;
}

bool ActivityInfo::CanEndLife() const {
  // A reward that is due keeps the life open, except when the clock stands before its start; then
  // it ends regardless. The limit is judged by the clock, not by the countdown in life_left_secs_.
  return IsAlive() && CheckLifeLimit(false) && (IsLifeDateError() || !CanGetReward());
}

bool ActivityInfo::EndLife(bool force) {
  // Forcing skips the reward check as well, so progress and unclaimed rewards are lost.
  if (!force && !CanEndLife()) return false;
  ResetRun();
  is_give_up_ = false;
  RankDispose();
  // From here on IsAlive is false, which allows StartLife to begin the next life.
  life_start_date_.clear();
  life_left_secs_ = 0;
  Save();
  return true;
}

bool ActivityInfo::CheckLifeEnd() {
  if (!IsAlive()) return false;
  // First, because a rank event that ran out while the game was away has a reward due only once its rank is fixed.
  life_left_secs_ = static_cast<double>(GetLifeLeftSecs());
  if (IsTimeOut()) RankStop();
  if (EndLife(false)) return true;
  // A life that is out of time and only waits for its claim needs none of this upkeep.
  if (!IsTimeOut()) {
    CheckActivity();
    CheckPartyChapterLevelsInfo(false);
    CheckForceRankActive();
  }
  return false;
}

bool ActivityInfo::CheckLife() {
  // Ending comes first, because StartLife refuses while a life is alive; this way one call can
  // replace a finished life with the next.
  CheckLifeEnd();
  CheckLifeStart();
  if (IsAlive()) RankActive();
  return IsAlive();
}

bool ActivityInfo::HasLife(bool running_only) const {
  return (running_only ? IsRunning() : IsAlive()) || CanStartLife() || CheckNewActivity();
}
bool ActivityInfo::CheckNewActivity() const { return IsAlive() && !is_runnning_ && IsUntouched(); }

bool ActivityInfo::StartActivity() {
  // Refused once running, or when the life is timed out or already has progress or a claimed
  // reward.
  if (!CheckNewActivity()) return false;
  is_runnning_ = true;
  Save();
  CheckPartyChapterLevelsInfo(IsNeedUseChapterCurIndexParty());
  User().GetActivityList().ClearActivitySortIndex();
  return true;
}

bool ActivityInfo::EndActivity() {
  if (!std::exchange(is_runnning_, false)) return false;
  // EndLife saves when it succeeds. When it refuses, the life goes on without the player, and the
  // cleared flag still has to be stored.
  if (!EndLife(false)) Save();
  User().GetActivityList().ClearActivitySortIndex();
  return true;
}

bool ActivityInfo::CheckActivity() {
  // Only a goods event is left as soon as its final reward is taken; other kinds stay running.
  if (static_activity_->is_goods_activity() && IsGotFinalReward()) EndActivity();
  return IsRunning();
}

bool ActivityInfo::IsNearlyTimeOut() const { return IsAlive() && IsLastMinute(life_left_secs()); }
float ActivityInfo::GetActivityTimeUpdateDelta() const {
  // Every second near the end, otherwise only as the minute changes. The gift version below does
  // the same for a life not yet joined.
  return IsRunningNearlyTimeOut() ? 1 : SecondsPastMinute(life_left_secs());
}
float ActivityInfo::GetGiftTimeUpdateDelta() const {
  return IsNearlyTimeOut() ? 1 : SecondsPastMinute(life_left_secs());
}
std::string ActivityInfo::GetCurLeftTimeStr() const { return DurationText(life_left_secs()); }

bool ActivityInfo::IsBigParty(int levels) const {
  return (static_activity_->is_single_party() || static_activity_->is_branch_party()) && GetTotalProgress() > levels;
}

bool ActivityInfo::CheckBigPartyComing(int hours, int levels) {
  if (!IsOpen() || is_runnning_ || CheckProgressLevelLimit() || !IsBigParty(levels) || IsAnyRewardGot() ||
      cur_progress_ != 0)
    return false;
  if (IsAlive()) return true;
  // A start still ahead is announced only inside the notice period: with 72 hours, at less than
  // 259200 seconds. Once the date has come, the checks below require a fixed-date event still
  // within its duration before starting the life.
  if (const int seconds = SecondsUntilYearlyStart(*static_activity_); seconds > 0)
    return seconds < hours * kSecondsPerHour;
  const std::optional<int> elapsed = SecondsSinceScheduledStart(*static_activity_, User().is_free());
  if (!static_activity_->is_data_type_year_month_day() || !elapsed || *elapsed >= static_activity_->duration())
    return false;
  CheckLifeStart();
  return true;
}

long ActivityInfo::GetBigPartyCommingSecs(int /*hours*/, int levels) const {
  return IsOpen() && !IsRunning() && IsBigParty(levels) && IsUntouched() ? SecondsUntilYearlyStart(*static_activity_)
                                                                         : 0;
}

float ActivityInfo::GetBigPartyComingTimeUpdateDelta() const {
  return CountdownRefreshDelay(static_cast<float>(GetBigPartyCommingSecs()));
}
std::string ActivityInfo::GetBigPartyComingTimeStr() const {
  return DurationText(static_cast<float>(GetBigPartyCommingSecs()));
}

bool ActivityInfo::IsComingAfterSomeLevels(int levels) const {
  if (!IsOpen() || IsRunning() || CheckActivityTypeLimit() || CheckLifeDateLimit() || !CanPlayLevels()) return false;
  // The gate level must be the one obstacle left, as everything else was ruled out above. A limit
  // that holds also proves that the gate level exists, so the dereference below is sound.
  if (!IsUntouched() || !CheckProgressLevelLimit()) return false;
  const LevelInfo& gate = *GetLevelLimitInfo();
  const ChapterInfo* chapter = gate.GetChapterInfo();
  // The event is heralded once the level that lies `levels` before the gate has been passed.
  // Without a chapter or such a level there is no announcement.
  const LevelInfo* herald = chapter ? chapter->GetPreLevel(gate.cls_id(), levels) : nullptr;
  return herald && herald->IsLevelOncePass();
}

bool ActivityInfo::HasGift() const {
  return IsAlive() && !static_activity_->has_more_gifts() && static_activity_->gift_purchase_id() != 0;
}
bool ActivityInfo::HasGift2() const {
  return IsAlive() && static_activity_->has_more_gifts() && !(HasPurchasedGift1() && HasPurchasedGift2());
}

void ActivityInfo::AddPurchaseGiftID(int purchase_id) {
  // An id may be stored more than once, since lookups ask only whether it is present. ResetRun
  // empties the list, so purchases count for one life.
  purchase_gift_ids_.push_back(purchase_id);
  Save();
}

bool ActivityInfo::HasPurchasedGift(int purchase_id) const {
  return Utils::existVectorElement(purchase_gift_ids_, purchase_id);
}
bool ActivityInfo::HasPurchasedGift1() const {
  // An id of 0 means no pack and never counts as bought.
  return static_activity_->gift_purchase_id() != 0 && HasPurchasedGift(static_activity_->gift_purchase_id());
}
bool ActivityInfo::HasPurchasedGift2() const {
  return static_activity_->gift_purchase2_id() != 0 && HasPurchasedGift(static_activity_->gift_purchase2_id());
}
PurchaseInfo* ActivityInfo::GetGiftPurchase() const {
  return User().GetPurchaseList().GetPurchaseInfo(static_activity_->gift_purchase_id());
}
PurchaseInfo* ActivityInfo::GetGiftPurchase2() const {
  return User().GetPurchaseList().GetPurchaseInfo(static_activity_->gift_purchase2_id());
}

bool ActivityInfo::CheckGiftNormalPop() const {
  // The tag does not name the event, so all events share one strategy for this pop-up; the revive
  // pop-up has its own.
  return User().GetGrowthStrategyList().CanHandleStrategyTag(EGrowthStrategyId::kGiftNormalPop, true);
}
void ActivityInfo::HandleGiftNormalPop() const {
  User().GetGrowthStrategyList().HandleStrategyTag(EGrowthStrategyId::kGiftNormalPop);
}
bool ActivityInfo::CheckGiftRevivePop() const {
  return User().GetGrowthStrategyList().CanHandleStrategyTag(EGrowthStrategyId::kGiftRevivePop, true);
}
void ActivityInfo::HandleGiftRevivePop() const {
  User().GetGrowthStrategyList().HandleStrategyTag(EGrowthStrategyId::kGiftRevivePop);
}

void ActivityInfo::GetRoleIds(std::vector<int>& ids) const {
  if (!IsRunning()) return;
  for (const int role_id : static_activity_->role_ids()) {
    // Keeps the list free of duplicates across events: 4, 7 joined by 7, 9 becomes 4, 7, 9.
    if (!Utils::existVectorElement(ids, role_id)) ids.push_back(role_id);
  }
}

void ActivityInfo::SetResourcePath() const {
  if (!NeedResource()) return;
  engine::Files::Shared().AddSearchPath(static_activity_->GetResourceUIPath(), /*in_front=*/true);
  engine::Files::Shared().AddSearchPath(static_activity_->GetResourceAniPath(), /*in_front=*/true);
}
