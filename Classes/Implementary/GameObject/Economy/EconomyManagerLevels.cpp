/*
 * Pays out what the player earns through play and charges the coins for a gambling round.
 * Grade-ups, chapter work and gambling prizes go through PayAndFly, which credits the wallet and
 * then passes `done` to the flying tips; when it returns false, `done` was not taken and the
 * caller decides what becomes of it. The level payout works the other way round: its flights start
 * first, since GameLevel::GetLevelReward clears the amounts they show. Gambling takes two calls,
 * PlayGambling to pay and draw, then GetGamblingReward to pay out the drawn row by its id.
 */
#include "Classes/Implementary/Data/Dynamic/Events/AchievementList.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/EconomyFeatures.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Enums/EGamblingWeightType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/StaticAchievementTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"
#include "Classes/Implementary/Data/Static/StaticGamblingTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomySteps.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace economy;

namespace {

// The level-up popup, then the tips of finished tasks, as far as they are due.
void ShowNewsThen(Then done) {
  // A false from either check means that it did not take the callback, so the next step runs at
  // once; on true the check is left to run it. That way `done` follows a single path.
  const auto tips = [done] {
    if (!RuntimeInfo::SharedRuntimeInfo().CheckChapterWorkTips(done)) Call(done);
  };
  if (!RuntimeInfo::SharedRuntimeInfo().CheckPlayerLevelUp(tips)) tips();
}

// Only shows and reports the income; the level itself is paid later by GameLevel::GetLevelReward,
// so this has to run before it.
void FlyIncome(EconomyManager& manager, const GameLevel& level, Then done, Node* from) {
  const PlayerInfo& player = User().GetPlayerInfo();
  const bool is_hard = level.level_info() && level.level_info()->IsHardLevel();
  // Piggy gems are 0 while the piggy is not active, and on hard levels.
  const int piggy_gems = player.CheckPiggyActive(false) && !is_hard ? player.GetCurPiggyAddGem() : 0;
  const int exp = level.CanGetLevelExpReward() ? level.level_reward_exp() : 0;
  manager.GetGameRewardProgress(
      level.GetLevelFinalIncome(), piggy_gems, exp, [done] { ShowNewsThen(done); }, from, true);

  ReportCoinsEarned(level.level_reward_income(), coin_source::kLevel);
  if (level.IsExistAdIncome()) ReportCoinsEarned(level.level_ad_income(), coin_source::kVideo);
}

// True when `goods_landed` is taken over: by the goods in flight, or run at once where no overlay can fly them.
bool FlyEventProgress(const GameLevel& level, Then goods_landed, Node* from) {
  TutorView* overlay = Views().GetTutorView();
  const ActivityList& events = User().GetActivityList();
  // Without a goods event the count is 0, the result is false and `goods_landed` stays with the
  // caller.
  const int goods = events.GetProgressGoodsActivity(false) ? level.GetCurActivityGoodsNum() : 0;
  bool is_handed = false;
  if (goods > 0 && !overlay) {
    Call(goods_landed);
    is_handed = true;
  } else if (goods > 0) {
    // A result above 0 means that goods are in flight and hold `goods_landed`; with 0 the caller
    // still has it to run.
    is_handed = overlay->RefreshGoodsElementGetAni(goods, goods_landed, from) > 0;
  }
  // Level progress flies with an empty callback, so it does not change who holds `goods_landed`.
  if (overlay && events.GetProgressLevelsActivity() && level.IsActivityLevel())
    overlay->RefreshLevelsElementGetAni(1, {}, from);
  return is_handed;
}

// A null economy gives an empty package, so callers need no null check of their own. The braces
// fill coins first, then gems, by position.
WealthPackage Payout(const EconomyInfo* economy) {
  if (!economy) return {};
  return {economy->GetProduce(EWealthType::kCoin), economy->GetProduce(EWealthType::kGem)};
}

// False, and nothing happens, when there is nothing to pay.
bool PayAndFly(EconomyManager& manager, const WealthPackage& package, int coins_from, int gems_from, Then done,
               Node* from) {
  if (package.coins <= 0 && package.gems <= 0) return false;
  // The wallet is credited before the tips start, so the payout does not depend on the animation
  // reaching its end.
  Wallet().EconomyForceProduce(package);
  manager.GetTokenRewardTips(package, done, from);
  // Each currency is reported only when above 0, so a caller that pays gems alone can pass
  // kNoSource for coins.
  if (package.coins > 0) ReportCoinsEarned(package.coins, coins_from);
  if (package.gems > 0) ReportGemsEarned(package.gems, gems_from);
  return true;
}

// Null for a type that is none of the three cases; the gambling methods below use that to tell
// whether a type has a price.
const EconomyInfo* GamblingPrice(EGamblingWeightType type) {
  switch (type) {
    case EGamblingWeightType::kLow:
      return Wallet().GetEconomyInfo(EGameEconomyId::kGamblingLow);
    case EGamblingWeightType::kMiddle:
      return Wallet().GetEconomyInfo(EGameEconomyId::kGamblingMiddle);
    case EGamblingWeightType::kHigh:
      return Wallet().GetEconomyInfo(EGameEconomyId::kGamblingHigh);
  }
  return nullptr;
}

}  // namespace

// On a normal level `done` goes with the income flight and the event goods get an empty callback.
// On a party level no income flies, so `done` goes with the goods. For example, a party level with
// 0 goods gets false from FlyEventProgress and reaches Call(done) below. False means that nothing
// was due, and `done` is not run.
bool EconomyManager::GetLevelReward(Then done, Node* from) {
  GameLevel& level = RuntimeInfo::SharedGameLevel();
  if (!level.CanGetLevelIncomeReward()) return false;

  // A level without info or without a chapter counts as a normal one.
  const ChapterInfo* chapter = level.level_info() ? level.level_info()->GetChapterInfo() : nullptr;
  const bool is_party = chapter && chapter->IsPartyChapter();
  bool is_done_handed = false;
  {
    // The level's income and its event goods fly together, as one reward that sounds once.
    const TutorView::OneReward reward;
    // The flights read the amounts that paying the level clears.
    if (!is_party) FlyIncome(*this, level, done, from);
    is_done_handed = FlyEventProgress(level, is_party ? done : Callback(), from);
  }
  // Stands after the block, so `reward` has already gone out of scope and both flights have read
  // their amounts.
  level.GetLevelReward();
  // The party test matters: on other levels is_done_handed speaks of the empty callback while
  // FlyIncome already holds `done`, which would then run twice.
  if (is_party && !is_done_handed) Call(done);
  return true;
}

bool EconomyManager::GetPlayerGradeUpReward(Then done, Node* from) {
  PlayerInfo& player = User().GetPlayerInfo();
  if (!player.is_fulfil_gradeup()) return false;
  player.GetGradeUpReward();
  // Read after GetGradeUpReward, so the economy is that of the level the player has once that call
  // is over. Only its gems are kept, hence kNoSource for coins.
  const WealthPackage gems{.gems = Payout(player.GetCurLvEconomy()).gems};
  if (!PayAndFly(*this, gems, kNoSource, gem_source::kLevelUp, done, from)) Call(done);
  return true;
}

bool EconomyManager::GetChapterWorkReward(int work_id, Then done, Node* from) {
  const ChapterWorkList& works = User().GetChapterWorkList();
  ChapterWorkInfo* work = works.GetChapterWorkReward(work_id);
  if (!work) return false;

  // Copied out before GetCurReward, so the payment below does not depend on what that call changes
  // in the work.
  const WealthPackage package = Payout(work->GetEconomyReward());
  work->GetCurReward();
  works.SaveChapterWorkInfo();
  if (!PayAndFly(*this, package, coin_source::kChapterWork, gem_source::kChapterWork, done, from)) Call(done);
  // The step is read after GetCurReward, so moving this report up could change the number it
  // sends.
  CollectFeature(Feature::kChapterWorkReward,
                 {{Param::kChapterWorkId, work_id}, {Param::kChapterWorkStep, work->cur_index()}});
  return true;
}

void EconomyManager::GetAchievementReward(EAchievementType type, Then done) {
  AchievementList& achievements = User().GetAchievementList();
  const int amount = achievements.GetAchievementReward(type);
  if (amount == 0) return;

  using enum EAchievementRewardType;
  const EAchievementRewardType reward = achievements.achievement_info(type)->static_achievement().reward_type();
  if (reward == kCoin) Wallet().EconomyForceProduce({.coins = amount});
  if (reward == kGem) Wallet().EconomyForceProduce({.gems = amount});
  if (reward == kCrystal) {
    Wallet().EconomyForceProduce({.crystals = amount});
    Verify(Views().GetShopView());
  }
  // For a shop item the amount is the item's id, not a quantity: 7 means one piece of item 7. An
  // item already unlocked is not produced again.
  if (const auto id = static_cast<EShopItemId>(amount); reward == kShopItem && !IsShopItemUnlock(id))
    ProduceShopItem(id, done, 1);
}

// Daily tasks pay through GetDayworkReward.
void EconomyManager::GetCurDayWorkGift(Then /*done*/) { User().GetDayWorkList().GetCurDayWorkInfo(); }

bool EconomyManager::CanPLayGambling(EGamblingWeightType type) {
  const EconomyInfo* price = GamblingPrice(type);
  // Having exactly the price is enough: with a price of 100, 100 coins pass and 99 do not.
  return price && CoinPrice(price) <= Wallet().user_economy().coins;
}

// False means that the type has no price or the coins fall short; only the latter shows a tip.
// True means that those checks passed, while `result` is called only once the charge has gone
// through.
bool EconomyManager::PlayGambling(EGamblingWeightType type, const std::function<void(const StaticGambling*)>& result) {
  if (!GamblingPrice(type)) return false;
  if (!CanPLayGambling(type)) {
    ShowTip(EStringId::kNotEnoughCoins);
    return false;
  }
  const int price = CoinPrice(GamblingPrice(type));
  if (!Wallet().EconomyForceConsume({.coins = price})) return true;

  Call(result, RuntimeInfo::SharedRuntimeInfo().PlayGambling(type));
  RefreshUIEconomy();
  if (price > 0) ReportCoinsSpent(price, coin_sink::kGambling);
  return true;
}

bool EconomyManager::GetGamblingReward(EGamblingWeightType type, int row_id, Then done, Node* from) {
  const StaticGambling* row = StaticGamblingTbl::SharedStaticGamblingTbl().static_gambling(row_id);
  if (!Verify(row)) return false;
  const WealthPackage prize = Wallet().GetEconomyProducePackage(row->economy_id());
  // An empty prize returns false with `done` not run and nothing reported.
  if (!PayAndFly(*this, prize, coin_source::kGambling, gem_source::kGambling, done, from)) return false;

  // A type without a price is reported by its row instead, so row 12 then gives 12 for both
  // values.
  const int kind = GamblingPrice(type) ? ToInt(type) : row_id;
  CollectFeature(Feature::kGamblingReward, {{Param::kGamblingKind, kind}, {Param::kGamblingReward, row_id}});
  return true;
}
