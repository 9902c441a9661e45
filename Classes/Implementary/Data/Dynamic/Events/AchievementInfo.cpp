/*
 * Tracks one long-term achievement against its row in the static table. Progress is a single
 * running total over the whole ladder, while cur_index_ marks the step whose threshold and reward
 * are in force. Each claim moves that index up one step, and the claim on the last step sets
 * is_cur_get_reward_ instead, so the index stays valid for every later read. Init must have found
 * the table row before anything else is called, since the other methods use it unchecked.
 */
#include "Classes/Implementary/Data/Dynamic/Events/AchievementInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Events/EAchievementType.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Static/StaticAchievementTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

// The achievements that count things of which a player owns one from the start, by id.
constexpr int kFirstOwnedId = 3;
constexpr int kLastOwnedId = 7;

int StartingProgress(int id) {
  // Ids count from 1 and the enum from 0, hence the shift. This one starts from the collectibles
  // already unlocked.
  if (id - 1 == ToInt(EAchievementType::kCollector))
    return User().GetShopItemList().GetUnlockShopItemNum(EGameObjectType::kCollectible);
  return id >= kFirstOwnedId && id <= kLastOwnedId ? 1 : 0;
}

}  // namespace

AchievementInfo* AchievementInfo::Create(int id) { return CreateInfo<AchievementInfo>(id); }

bool AchievementInfo::Init(int id) {
  static_achievement_ = StaticAchievementTbl::SharedStaticAchievementTbl().static_achievement(id);
  cur_progress_ = StartingProgress(id);
  return engine::Verify(static_achievement_, "static_achievement_ is null !");
}

int AchievementInfo::GetLastIndex() const { return std::max(static_achievement_->progress_size() - 1, 0); }
int AchievementInfo::GetThreshold() const { return static_achievement_->progress(cur_index_); }
int AchievementInfo::GetRewardValue() const { return static_achievement_->reward(cur_index_); }

bool AchievementInfo::UpdateProgress(int amount) {
  // The cap is the last threshold, not the current one, so surplus counts towards later steps. The
  // final addition may overshoot: with a last threshold of 100, 95 plus 10 is kept as 105 and
  // further amounts are dropped.
  if (cur_progress_ < static_achievement_->progress(GetLastIndex())) cur_progress_ += amount;
  return IsCurComplete();
}

int AchievementInfo::GetCurReward() {
  if (is_cur_get_reward_) return 0;
  // Read before the index moves, or the caller would be paid for the following step. With three
  // steps, three claims return rewards 0, 1 and 2, and a fourth returns 0.
  const int value = GetRewardValue();
  if (cur_index_ < GetLastIndex()) {
    ++cur_index_;
  } else {
    is_cur_get_reward_ = true;
  }
  return value;
}

int AchievementInfo::GetPercent() const { return Percent(std::min(cur_progress_, GetThreshold()), GetThreshold()); }

std::string AchievementInfo::GetProgressStr() const {
  const int threshold = GetThreshold();
  // Progress of 105 against a threshold of 100 shows as "100+ / 100" when plain numbers are used.
  return fmt::format("{}{} / {}", Format(std::min(cur_progress_, threshold)), cur_progress_ > threshold ? "+" : "",
                     Format(threshold));
}

std::string AchievementInfo::GetDescribe() const {
  return GameText(static_achievement_->describe_id(), Format(GetThreshold()));
}

std::string AchievementInfo::Format(int number) const {
  const bool is_income = static_achievement_->cls_id() - 1 == ToInt(EAchievementType::kIncome);
  return is_income ? Utils::toStringFromIntForDigits(number) : std::to_string(number);
}
