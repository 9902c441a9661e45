/*
 * Takes one decoration through paying, building and rising a level. LevelUp takes the price, sets
 * the countdown and stamps the start; Tick runs the countdown and raises the complete flag;
 * LevelUpComplete or ForceComplete then grants the experience, adds the level and clears the
 * build. The level counts from 0 for not built while the table's rows also start at 0, so the next
 * build reads row cur_level_ and the finished one row cur_level_ - 1. The countdown itself is not
 * saved: ReadLevelUpRecod works it out again from the stamp.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/KitchenRules.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/WealthPackage.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/EconomyFeatures.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/StaticDecorateTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

// Writes the rows of all decorations, not just of the one that changed, since the list is stored
// as a whole.
void Save() { User().GetDecorateList().SaveDecorationInfo(); }

}  // namespace

DecorateInfo* DecorateInfo::Create(int id) { return CreateInfo<DecorateInfo>(id); }

bool DecorateInfo::Init(int id) {
  static_decorate_ = StaticDecorateTbl::SharedStaticDecorateTbl().static_decorate(id);
  engine::Verify(static_decorate_, "static_decorate_ is null !");
  return true;
}

// Does not save, so that the list can reset every decoration and write the records once.
// ResetLevel is the variant that saves at once.
void DecorateInfo::Reset() {
  cur_level_ = 0;
  EndBuild();
}

void DecorateInfo::ResetLevel() {
  Reset();
  Save();
}

void DecorateInfo::EndBuild() {
  is_levelup_complete_ = false;
  // The empty stamp marks that no build runs and sets the countdown to 0.
  ReadLevelUpRecod({});
}

void DecorateInfo::Tick(float seconds) {
  // Once the complete flag is up this guard stops further ticks, so the save below happens once
  // for a build.
  if (IsLevelMax() || stamp_.empty() || is_levelup_complete_) return;
  if (cur_decorate_duration() > 0) {
    // The tick that uses up the time only subtracts; the one after it marks the build complete.
    // With 0.5 seconds left, a tick of 1 leaves -0.5, and the next tick sets the flag, puts the
    // countdown back to 0 and saves. Between the two, the build counts as neither running nor
    // complete.
    cur_decorate_duration_ -= seconds;
    return;
  }
  is_levelup_complete_ = true;
  cur_decorate_duration_ = 0;
  Save();
}

int DecorateInfo::level_max() const { return static_decorate_->level_size(); }
int DecorateInfo::next_level_index() const {
  // With 3 levels, the levels 0, 1 and 2 give the rows 0, 1 and 2, and level 3 stays on row 2. A
  // level above the maximum gives -1.
  return cur_level_ > level_max() ? -1 : std::min(cur_level_, level_max() - 1);
}

ShopItemInfo* DecorateInfo::GetCurShopItem() const {
  return User().GetShopItemList().shopitem_info(static_decorate_->shop_item_id(shown_index()));
}

ShopItemInfo* DecorateInfo::GetNextShopItem() const {
  return IsLevelMax() ? nullptr
                      : User().GetShopItemList().shopitem_info(static_decorate_->shop_item_id(next_level_index()));
}

EconomyInfo* DecorateInfo::GetCurEconomy() const { return EconomyOf(GetCurShopItem()); }

WealthPackage DecorateInfo::GetNextPrice() const {
  const EconomyInfo* economy = EconomyOf(GetNextShopItem());
  // Without an economy entry the package is empty and costs nothing, so a price of 0 does not show
  // that there is something to buy. LevelUp therefore asks for the shop item as well.
  return economy ? economy->GetPrice() : WealthPackage{};
}

int DecorateInfo::GetNextCoinCost() const { return GetNextPrice().coins; }
int DecorateInfo::GetNextGemCost() const { return GetNextPrice().gems; }
int DecorateInfo::GetLevelUpExp() const { return static_decorate_->get_exp(next_level_index()); }
int DecorateInfo::GetCurRewardExp() const { return static_decorate_->get_exp(cur_level_index()); }
std::string DecorateInfo::GetLevelUpExpStr() const { return ExpGainText(GetLevelUpExp()); }
std::string DecorateInfo::GetName() const { return GameText(static_decorate_->name_id()); }
// The buff of the current level's row alone, not a sum over the levels below it. Level 0 has no
// row of its own and gives 0.
int DecorateInfo::GetFee() const { return IsUnlock() ? static_decorate_->fee_buff(cur_level_index()) : 0; }
std::string DecorateInfo::GetCurFeeStr() const { return fmt::format("+{}", GetFee()); }
std::string DecorateInfo::GetNextFeeStr() const {
  return fmt::format("+{}", static_decorate_->fee_buff(next_level_index()));
}
const StaticRes* DecorateInfo::GetCurDecorateRes() const { return PictureOf(static_decorate_->res_id(shown_index())); }

LevelInfo* DecorateInfo::GetConditionLevel() const {
  const int level_id = static_decorate_->condition_level_id();
  return level_id == 0 ? nullptr : User().GetLevelList().level(static_decorate_->chapter_id(), level_id);
}

bool DecorateInfo::IsPassConditionLevel() const {
  const LevelInfo* level = GetConditionLevel();
  // No condition level counts as passed, whether the id is 0 or the lookup found nothing.
  return !level || level->IsLevelUnlock();
}

bool DecorateInfo::CheckCondition(int level_id) const {
  return IsUnlockedFor(static_decorate_->condition_level_id(), level_id, ProgressLevelIdOf(GetChapterInfo()));
}
ChapterInfo* DecorateInfo::GetChapterInfo() const {
  return User().GetChapterList().chapter(static_decorate_->chapter_id());
}

bool DecorateInfo::CanLevelUp() const {
  const WealthPackage balance = User().GetEconomyList().user_economy();
  // Coins and gems must both be covered. A price in crystals is not looked at here.
  return CheckCondition(0) && !IsLevelMax() && balance.coins >= GetNextCoinCost() && balance.gems >= GetNextGemCost();
}

bool DecorateInfo::LevelUp() {
  // A build that is under way has been paid for.
  if (!stamp_.empty() || !CanLevelUp() || !GetNextShopItem()) return false;
  const WealthPackage price = GetNextPrice();
  // CanLevelUp has just shown that both balances cover this price, so the result is not tested
  // again.
  User().GetEconomyList().EconomyForceConsume(price);
  cur_decorate_duration_ = GetDecorateFullDuration();
  // A build that takes no time is complete at once and need not wait for a tick.
  is_levelup_complete_ = cur_decorate_duration() == 0;
  // Must be set before the save. The stored stamp is what tells a later run that a paid build is
  // under way.
  stamp_ = Utils::getSystemTimeFormatForDay();
  Save();

  if (price.coins > 0) ReportCoinsSpent(price.coins, coin_sink::kDecoration);
  // Unlike the kitchen's upgrades, gems spent on decorations are not tied to a level.
  if (price.gems > 0)
    CollectFeature(EGrowthFeatureId::kGemSpend,
                   FeatureValues{{EGrowthParamId::kGemSink, gem_sink::kDecoration}}.WithRevenueLabel(), price.gems);
  return true;
}

void DecorateInfo::LevelUpComplete() {
  // The ordinary way to finish, which refuses a build that still has time left. ForceComplete does
  // not look at the time and so can end a build early.
  if (IsLevelUpComplete()) ForceComplete();
}

void DecorateInfo::ForceComplete() {
  // A record may say that a build waits at the top level; raising it would reach past the table's rows.
  if (IsLevelMax()) return;
  // Must come before the level rises, because the experience is read from the row of the next
  // level. At level 0 this is row 0; after the increment it would be row 1.
  User().GetPlayerInfo().AddPlayerExp(GetLevelUpExp());
  ++cur_level_;
  EndBuild();
  Save();
  // Comes after the increment, so that the chapter's work sees the level just reached.
  User().GetChapterWorkList().UpdateChapterWorkInfo(EChapterSubType::kDecorateLevel, static_decorate_->cls_id(),
                                                    cur_level_);
}

float DecorateInfo::GetDecorateFullDuration() const {
  return static_cast<float>(static_decorate_->decorate_time(next_level_index()));
}
std::string DecorateInfo::GetCurDecorateDurationStr() const { return ClockText(cur_decorate_duration()); }

float DecorateInfo::GetDecoratingDurationPercent() const {
  // A build of no time would divide 0 by 0 and hand the progress bar no number at all (NaN).
  const float full = GetDecorateFullDuration();
  // The share of time still to wait, not the share done: 30 seconds left of 120 give 25, and the
  // value falls from 100 as the build goes on.
  return full > 0 ? cur_decorate_duration() / full * 100 : 0;
}

EconomyInfo* DecorateInfo::GetCurDirectCompleteEconomy() const {
  constexpr std::array kPrices = {EGameEconomyId::kDecorateFinishLevel0, EGameEconomyId::kDecorateFinishLevel1,
                                  EGameEconomyId::kDecorateFinishLevel2};
  // The level before the build picks the price, so level 0 takes the first entry. The size test
  // keeps the index inside the array, and a decoration with only two levels already has no price
  // at level 2.
  return IsLevelMax() || cur_level_ >= std::ssize(kPrices)
             ? nullptr
             : User().GetEconomyList().GetEconomyInfo(kPrices[cur_level_]);
}

std::string DecorateInfo::GetCurDirectCompleteStr() const {
  const EconomyInfo* economy = GetCurDirectCompleteEconomy();
  return economy ? std::to_string(economy->GetPrice().gems) : "";
}

// The level must be set before this call, since the full duration comes from the row of the next
// level. The complete flag is left as it is.
void DecorateInfo::ReadLevelUpRecod(const std::string& stamp) {
  stamp_ = stamp;
  // A stamp in the future, from a clock set back, leaves the whole build to wait and no more.
  const float full = GetDecorateFullDuration();
  // With a build of 120 seconds, 50 seconds passed leave 70, and 200 passed leave 0. A stamp 30
  // seconds ahead would give 150 and is held to 120.
  cur_decorate_duration_ =
      stamp.empty() ? 0 : std::clamp(full - static_cast<float>(Utils::getSecondsDistanceDate(stamp)), 0.0f, full);
}
