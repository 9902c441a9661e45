/*
 * Moves an event's progress forward, pays out its rewards and drives the leaderboard of a rank
 * event. AddProgress raises the counter, GetReward counts the rewards taken, and ContinueRun and
 * GiveUpProgress record whether the player goes on or stops; each saves what it changed. The
 * checks compare cur_progress_, reward_get_count_ and is_cur_continue_ with the objectives of the
 * static row. The leaderboard is one list held by the user: it has to be active before progress
 * counts and stopped before it is marked rewarded.
 */
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivitySubType.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Enums/ERankSubType.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/RankGroupTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"

namespace {

// The list is shared by the rank events, so each method below that changes it tests IsRank first.
RankPlayerList& Ranks() { return User().GetRankPlayerList(); }

}  // namespace

bool ActivityInfo::IsActivityProgress() const {
  if (!IsRunning()) return false;
  switch (type()) {
    case EActivityType::kGoods:
      // A goods event stays in progress past its final objective until that reward is taken.
      return !IsCurProgressFinalFulfil() || !IsCurProgressRewardGot();
    case EActivityType::kRank:
      return true;
    case EActivityType::kLevels:
    case EActivityType::kSingleParty:
    case EActivityType::kMultipleParty:
      return !IsGotFinalReward();
    default:
      return false;
  }
}

// After two rewards the last one stands at objective 1. Before the first reward this asks for
// index -1, so objective() has to accept it.
int ActivityInfo::GetLastGiftProgress() const { return static_activity_->objective(reward_get_count_ - 1); }
bool ActivityInfo::IsActivityProgressNewGroup() const { return cur_progress_ == GetLastGiftProgress(); }
// A rank event goes on counting past its final objective as long as its board is active; the
// others stop there.
bool ActivityInfo::CanAddProgress() const {
  return IsActivityProgress() && (IsRank() ? IsRankActive() : !IsCurProgressFinalFulfil());
}

bool ActivityInfo::AddProgress(EActivitySubType sub_type, int amount) {
  // kNone fits any sub-type, which is how party levels are counted.
  if (amount == 0 || (sub_type != EActivitySubType::kNone && sub_type != static_activity_->sub_type()) ||
      !CanAddProgress())
    return false;
  cur_progress_ += amount;
  // New progress takes back an earlier choice to give up or go on, so the next objective reached
  // can offer its reward.
  is_give_up_ = false;
  is_cur_continue_ = false;
  Save();
  return true;
}

bool ActivityInfo::ContinueRun() {
  is_cur_continue_ = true;
  if (static_activity_->is_levels_activity()) CollectProgressFeature(GetProgress2FeatureParamIndexValue());
  Save();
  return true;
}

// A party falls back to the objective last paid, other events to 0. With objectives 5, 10 and 15,
// two rewards taken and a progress of 12, a party returns to 10. The chapters are checked after
// that, since they are handed this event and should see the new progress.
void ActivityInfo::GiveUpProgress() {
  if (!IsActivityProgressNull()) {
    is_give_up_ = true;
    is_cur_continue_ = false;
  }
  if (!static_activity_->is_party()) {
    cur_progress_ = 0;
  } else if (!User().is_edit()) {
    cur_progress_ = GetLastGiftProgress();
  }
  CheckPartyChapterLevelsInfo(false);
  Save();
}

int ActivityInfo::GetCurProgressOverIndex() const { return static_activity_->objective_index(cur_progress_); }
int ActivityInfo::GetProgress2FeatureParamIndexValue() const {
  return GetCurProgressOverIndex() == -1 ? -1 : GetCurProgressRunningIndex();
}
int ActivityInfo::GetTotalProgress() const { return static_activity_->objective_final(); }
int ActivityInfo::GetObjectiveSize() const { return static_activity_->objectives_size(); }
bool ActivityInfo::IsProgressFulfilIndex(int index) const {
  return static_activity_->is_objective_fufil(index, cur_progress_);
}

// Two lookups in the static row must agree on the same objective, and a choice to continue
// switches the offer off although the progress has not moved.
bool ActivityInfo::IsFulfilledAt(int progress) const {
  const int reached = static_activity_->objective_index(progress);
  return reached != -1 && reached == static_activity_->objective_fufil_index(progress) && !is_cur_continue_;
}

// A levels event pays one reward only: whichever the player stops at.
bool ActivityInfo::IsUnGetReward() const {
  return IsAlive() && !(static_activity_->is_levels_activity() ? IsAnyRewardGot() : IsCurProgressRewardGot());
}
bool ActivityInfo::IsGotFinalReward() const {
  return static_activity_->is_levels_activity() ? IsAnyRewardGot() : reward_get_count_ >= GetObjectiveSize();
}

bool ActivityInfo::GetReward() {
  if (!CanGetReward()) return false;
  // Taken before the count goes up, so that the branches below judge the reward being paid and not
  // the one after it.
  const bool is_final = CanGetFinalReward();
  const bool is_levels = static_activity_->is_levels_activity();
  if (is_final || !is_levels) CollectProgressFeature(GetProgress2FeatureParamIndexValue());
  ++reward_get_count_;

  if (is_final || is_levels) {
    // A rank event runs on for its leaderboard.
    if (!IsRank() || CanGetRankReward()) EndActivity();
  } else if (!IsRunning() || IsTimeOut()) {
    // With the time over, even a reward before the final one ends the life. A life still running
    // has its board stopped first.
    if (IsRunning()) RankStop();
    EndLife(false);
  }
  Save();
  return true;
}

bool ActivityInfo::CanRewardShow(int index) const {
  const int objective = static_activity_->objective(index);
  // At a progress of 10, objective 5 is hidden, 15 is shown, and 10 is shown unless the player has
  // chosen to continue.
  return is_runnning_ && (objective == cur_progress_ ? !is_cur_continue_ : objective > cur_progress_);
}

void ActivityInfo::CollectProgressFeature(int objective) const {
  CollectFeature(EGrowthFeatureId::kActivityLife, {{EGrowthParamId::kActivityId, id()},
                                                   {EGrowthParamId::kActivityLifeCount, life_count_},
                                                   {EGrowthParamId::kActivityObjective, objective}});
}

bool ActivityInfo::IsRank() const { return static_activity_->is_rank_activity(); }
bool ActivityInfo::RankActive() { return IsRank() && Ranks().RankActive(id()); }
bool ActivityInfo::RankStop() { return IsRank() && Ranks().RankStop(); }
bool ActivityInfo::RankReward() { return IsRank() && Ranks().RankReward(); }
bool ActivityInfo::IsRankActive() const { return IsRank() && Ranks().IsRankActive(); }
bool ActivityInfo::IsRankStop() const { return IsRank() && Ranks().IsRankStop(); }
bool ActivityInfo::CheckForceRankActive() {
  // A board that has stopped keeps the ranks it ended with.
  return IsRank() && IsAlive() && Ranks().IsRankActive() && Ranks().CheckForceActive(life_start_date_);
}

bool ActivityInfo::RankDispose() {
  if (IsRank()) Ranks().RankDispose();
  return IsRank();
}

// For a running event, when the first limit check is true and the second false, the board stays as
// it is and the result is false.
bool ActivityInfo::CheckActivityRank() {
  if (IsRunning() && !CheckLifeLimit(true)) return RankActive();
  return (!IsRunning() || CheckLifeLimit(false)) && RankStop();
}

bool ActivityInfo::CanGetRankReward() const {
  // A board still active passes too, since GetRankReward stops it before marking it rewarded.
  return IsRunningTimeOut() && (IsRankStop() || IsRankActive()) && Ranks().user_cur_ranking() > 0 && GetCurRankGroup();
}

const RankGroup* ActivityInfo::GetCurRankGroup() const {
  return IsRank()
             ? RankGroupTbl::SharedRankGroupTbl().FindRankGroup(ERankSubType::kActivity, Ranks().user_cur_ranking())
             : nullptr;
}

int ActivityInfo::GetCurRankGroupID() const {
  const RankGroup* group = GetCurRankGroup();
  return group ? group->id() : 0;
}

RewardInfo* ActivityInfo::GetCurRankReward() const {
  const RankGroup* group = GetCurRankGroup();
  return group ? User().GetRewardList().reward(group->reward_id()) : nullptr;
}

bool ActivityInfo::GetRankReward() {
  if (!CanGetRankReward()) return false;
  CollectFeature(EGrowthFeatureId::kRankReward,
                 FeatureValues{{EGrowthParamId::kActivityId, id()}, {EGrowthParamId::kRankGroup, GetCurRankGroupID()}}
                     .WithRevenueLabel());
  // Only a stopped list can be marked rewarded; left active, it would pay again.
  RankStop();
  RankReward();
  EndLife(false);
  return true;
}
