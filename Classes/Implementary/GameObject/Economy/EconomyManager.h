#pragma once

#include <functional>
#include <string>

#include "Engine/Base/Callback.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

namespace engine {
class Node;
}

class ActivityInfo;
class ChapterInfo;
class FunctionPropInfo;
class PurchaseInfo;
class ShopItemInfo;
class StaticGambling;
struct WealthPackage;
enum class EAchievementType : int;
enum class EGamblingWeightType : int;
enum class EGameEconomyId : int;
enum class EShopItemId : int;
enum class EWealthType : int;

// Every spend and every earn that a screen starts goes through here. The balances live in the wallet and the
// shop items; the manager has no state, and only orders the steps round them: check, pay or grant, refresh
// the HUD, fly the reward in, record the growth features, and tell the caller.
//
// `done` runs when a flow has had its effect, after its fly-in; `cancelled` when it gave up. Either may be
// empty and no flow runs both. Rewards fly from `from`, which may be null. An operation that answers false
// without having a `cancelled` runs no continuation.
class EconomyManager : public engine::Ref {
 public:
  using Then = const engine::Callback&;

  EconomyManager& InitEconomyManager() { return *this; }
  EconomyManager& ClearEconomyManager() { return *this; }
  bool EconomyTick(float /*seconds*/) { return true; }

  void RefreshUIEconomy();
  bool IsShopItemUnlock(EShopItemId id);

  // Payouts. Everything is credited at once; the currencies then fly in one after another.
  bool ProduceEconomy(EWealthType type, int amount, Then done, Then cancelled, bool quiet, engine::Node* from);
  bool ProduceEconomy(const WealthPackage& package, EWealthType type, Then done, Then cancelled, bool quiet,
                      engine::Node* from);
  bool ProduceEconomy(EGameEconomyId id, Then done, Then cancelled, bool quiet, engine::Node* from);
  bool ProduceShopItem(EShopItemId id, Then done, int count);
  bool ProduceShopItem(ShopItemInfo* item, Then done, int count);

  // Fly-ins. They only count the HUD up: the caller changes the balances.
  void GetGameRewardProgress(int coins, int gems, int exp, Then done, engine::Node* from, bool for_piggy);
  void GetTokenRewardTips(const WealthPackage& package, Then done, engine::Node* from);
  void GetPropRewardTips(int prop_id, int count, Then done, engine::Node* from, float delay);

  // Store purchases. `first` runs just before the grant; `free` skips the store.
  void PurchaseForShopItem(PurchaseInfo* product, Then done, Then cancelled, engine::Node* from, Then first = {},
                           bool free = false);
  // `delivered` gets the store's transaction id. A zero `position` shows no unlock effect.
  bool ConsumePurchaseForShop(PurchaseInfo* product, const std::function<void(const std::string&)>& delivered,
                              Then cancelled, engine::Vec2 position);

  // Boosters. When gems are short and the screen can sell some, that opens and neither continuation runs.
  bool BuyFunctionProp(FunctionPropInfo* prop, Then done, Then cancelled, engine::Node* from);
  bool BuyFunctionProp(int prop_id, Then done, Then cancelled, engine::Node* from);
  bool GetFreeFunctionProp(FunctionPropInfo* prop, Then done, Then cancelled, engine::Node* from);

  // Upgrades. True when done, or handed to the question whether to pay the rest in gems.
  bool LevelUpBaseFood(int id, Then done, Then cancelled, engine::Node* from);
  bool LevelUpMachine(int id, Then done, Then cancelled, engine::Node* from);
  bool LevelUpDecorate(int id, Then done, Then cancelled, engine::Node* from);
  bool LevelUpDirectDecorate(int id, Then done, Then cancelled, engine::Node* from);
  // At the top level neither continuation runs.
  bool LevelUpCake(Then done, Then cancelled);

  // What play earns.
  bool GetLevelReward(Then done, engine::Node* from);
  bool GetPlayerGradeUpReward(Then done, engine::Node* from);
  bool GetChapterWorkReward(int work_id, Then done, engine::Node* from);
  // `done` runs only when the reward is a shop item.
  void GetAchievementReward(EAchievementType type, Then done);
  void GetCurDayWorkGift(Then done);
  bool CanPLayGambling(EGamblingWeightType type);
  bool PlayGambling(EGamblingWeightType type, const std::function<void(const StaticGambling*)>& result);
  bool GetGamblingReward(EGamblingWeightType type, int row_id, Then done, engine::Node* from);

  // Asks the player first; true only when the item was already unlocked.
  bool ConsumeEconomyForShop(EShopItemId id, Then done, Then cancelled, engine::Vec2 position);
  // Pays at once.
  bool ConsumeTokenForItem(EShopItemId id, int count, Then done, Then cancelled, engine::Vec2 position);

  // What keeps a player playing.
  void GetEnergyForFree(Then done, Then cancelled);
  bool GetEnergyForBuy(Then done, Then cancelled);
  bool ResetHardLevelCoollingDownForBuy(ChapterInfo* chapter, Then done, Then cancelled);
  void LevelReviveForBuy(Then done, Then cancelled);
  void LevelReviveForFree(Then done, Then cancelled);

  // Rewards shown in the reward popup, and granted as the player collects them.
  bool GetChapterCompleteReward(ChapterInfo* chapter, Then done);
  bool GetGoodsActivityProgressReward(ActivityInfo* activity, Then done);
  bool GetRankActivityRankingReward(ActivityInfo* activity, Then done);
  bool GetFreeGems(Then done, engine::Node* from);
  bool GetFreeGift(Then done);
  bool GetDaySubReward(Then done, engine::Node* from);
  bool GetDaySignReward(Then done, engine::Node* from);
  bool GetDayworkReward(Then done);
  // Both show every delivery that is due, one popup each, and then run `done` once.
  bool CheckLostOrder(Then done);
  bool CheckRedeemGift(Then done);

  // Rewards granted at once.
  bool GetLevelsActivityProgressReward(ActivityInfo* activity, Then done, engine::Node* from);
  bool GetFreeCoins(Then done, engine::Node* from);
  bool GetVersionReward(Then done, engine::Node* from);
  bool GetUserThanksReward(Then done, engine::Node* from);
  bool GetSpacialDayReward(Then done, engine::Node* from);
  // Pays, once, when the player stayed in the share sheet long enough; otherwise `done` does not run.
  void LinkFBGetReward(Then done, engine::Node* from);
  void SharedGetReward(Then done);

  // Another daily task.
  void ChangeCurDayworkForVip(Then done, Then cancelled);
  void ChangeCurDayworkForFree(Then done, Then cancelled);
  bool ChangeCurDayworkForBuy(Then done, Then cancelled);

  // The offer wall and gift adverts. `done` runs only when nothing was earned.
  void CheckOfferReward(Then done);
  bool GetOfferReward(Then done);
  bool GetGiftReward(Then done);
};
