/*
 * Drives the game's economy through a booted map and checks what purchases, upgrades, paid
 * services, videos, shop sales and the lucky draw take and give. Each test boots the map, usually
 * sets the wallet to exactly the price or one short of it, calls the economy with a done and a
 * cancelled callback, and answers whatever dialog appears through scripted taps. The callbacks
 * leave the letters d and c in order, and reading the outcome empties it, so an empty string means
 * that neither ran since the last reading. Wallet, player record, views and recorded analytics are
 * shared game state, so the steps within a test depend on their order.
 */
#include <tuple>

#include "Classes/Implementary/Data/Dynamic/Events/AchievementInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/AchievementList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Events/EAchievementType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Enums/EGamblingWeightType.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EPurchaseId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/StaticDecorateTbl.h"
#include "Classes/Implementary/Data/Static/StaticGamblingTbl.h"
#include "Classes/Implementary/GameObject/Decoration/DecorationCollection.h"
#include "Classes/Implementary/GameObject/Decoration/GameDecoration.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/RecommendShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/EAdResultCode.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Support/EconomyTest.h"
#include "Tests/Support/Listening.h"

using namespace testing;
using Feature = EGrowthFeatureId;
using Param = EGrowthParamId;
using Unlock = EShopItemUnlockType;

namespace {

// Adds to the shared economy fixture a single question: whether the shop's recommended offer is on
// screen. Tests use it to tell a refusal that offers gem packs from one that only shows a message.
class SpendingTest : public EconomyTest {
 protected:
  static bool IsOfferShown() { return views().GetRecommendShopView()->is_show_shop(); }
};

TEST_F(SpendingTest, TheStoresRefusalsShowTheirMessageAndGrantNothing) {
  ASSERT_TRUE(BootMap());
  // Pairs each scripted store answer with a word that its message must contain. A failure and a
  // receipt for another product read differently to the player.
  for (const auto& [answer, words] :
       {std::pair{"cancel", "cancelled"}, {"failure", "available"}, {"other-product", "another"}}) {
    ASSERT_TRUE(game().ChooseNextAnswer("purchase", answer));
    economy().PurchaseForShopItem(Product(EPurchaseId::kHot), Done(), Cancelled(), nullptr);
    EXPECT_TRUE(screen().IsWaitingShow());
    // The refusal reaches the caller as one cancelled callback, and the outcome is read only after
    // the message has been dismissed with its button.
    ASSERT_TRUE(Play(std::string("expect text Text_content has ") + words + "\ntap Button_ok"));
    EXPECT_EQ(Outcome(), "c");
  }
  EXPECT_EQ(gems(), 100);
  EXPECT_TRUE(User().GetPurchaseList().IsNeverPurchase());
  // The second number tells a cancellation (1) from the other refusals (2): a plain failure and a
  // wrong product are recorded alike.
  EXPECT_THAT(Recorded(Feature::kPurchase, Param::kPurchaseOutcome), ElementsAre("0:1", "0:2", "0:2"));
}

TEST_F(SpendingTest, EveryKindOfProductIsGrantedAtOnceAndRunsDoneOnce) {
  ASSERT_TRUE(BootMap());
  int sales = 0;
  // Rows of the purchase table, one of each kind: gems, a gift, an event pack, the removal of adverts, a weekly
  // subscription.
  for (const auto& [id, added] :
       {std::pair{ToInt(EPurchaseId::kHot), 130}, {8, 120}, {14, 0}, {ToInt(EPurchaseId::kRemoveAds), 0}, {20, 0}}) {
    // Read anew on each pass, because gems from earlier rows stay in the wallet; the second number
    // of a row is only what that product adds.
    const int before = gems();
    economy().PurchaseForShopItem(Product(id), Done(), Cancelled(), nullptr);
    Wait(0.1f);
    EXPECT_EQ(gems(), before + added) << id;
    // The count of consume calls runs on over the whole loop, so raising the expected number by
    // one per pass proves that each product is consumed exactly once, the subscription included.
    EXPECT_EQ(game().CountJavaCalls("consumeAsync"), ++sales);
    EXPECT_EQ(Outcome(), "d") << id;
    // Relies on the order of the rows: the flag stays set once adverts are removed, and the
    // products bought before that have lower ids, while the subscription bought after it has a
    // higher one.
    EXPECT_EQ(User().isNoAds(), id >= ToInt(EPurchaseId::kRemoveAds));
    EXPECT_FALSE(screen().IsWaitingShow());
  }
  EXPECT_EQ(Held(EFunctionPropId::kDoubleFoodIncome), 3 + 3 + 12);
  EXPECT_TRUE(User().GetPlayerInfo().IsEnergyNoLimit());
  // The second number is the product id, as 8 and 14 show. The removal of adverts and the
  // subscription leave no entry here, and the exact match would fail if they did.
  EXPECT_THAT(Recorded(Feature::kPurchase, Param::kProductId), ElementsAre("4:3", "7:8", "2:14"));
  EXPECT_TRUE(log().Saw("AnalyticBusinessEvent TEST 499 Gems brazelo.gems_bowl Others"));
}

// A gift's gems and its first booster set off together: one purchase coming, which two voices of its sound a frame
// apart would play louder, not twice.
TEST_F(SpendingTest, APurchasesGemsAndFirstBoosterSoundItsComingOnce) {
  ASSERT_TRUE(BootMap());
  // Measures how loud the sound is when played by itself, as the yardstick for the purchase below.
  const int once = listening::Listen(EAudioId::kRewardArrive);
  // A silent or missing sound would make the comparison at the end meaningless, so the yardstick
  // must be clearly audible first.
  ASSERT_GT(once, 1000);
  const int before = gems();
  economy().PurchaseForShopItem(Product(8), Done(), Cancelled(), nullptr, {}, true);
  Wait(0.05f);
  ASSERT_GT(gems(), before);
  // Together with the gems check this proves that both rewards have set off. If only one had, a
  // single voice would be heard and the loudness check would pass for the wrong reason.
  ASSERT_FALSE(FindShown("Panel_reward_tips/Text_prop").empty()) << "the first booster flies";
  // The tolerance is a tenth of the single sound, so a yardstick of 2000 accepts 1800 to 2200. Two
  // overlapping voices would land well above that.
  EXPECT_NEAR(listening::Loudest(), once, once / 10);
}

// A gem pack's energy booster lets the HUD's countdown run while it flies; a gift's holds it until it lands.
TEST_F(SpendingTest, OnlyAGiftsEnergyHoldsTheCountdownWhileItFlies) {
  ASSERT_TRUE(BootMap());
  // The countdown is seen through the actions running on the HUD's label: none means that it
  // stands still. The label is fetched again at each call, so no pointer to it is kept.
  const auto countdown = [] { return views().GetMenuFrameView()->text_energy_recover()->running_action_count(); };
  economy().PurchaseForShopItem(Product(EPurchaseId::kHot), Done(), Cancelled(), nullptr);
  EXPECT_EQ(Outcome(), "d");
  // The first pack only gets the countdown running. Without it the later checks could not tell a
  // countdown that was held from one that never started.
  ASSERT_GT(countdown(), 0) << "the unlimited energy counts down";

  economy().PurchaseForShopItem(Product(EPurchaseId::kHot), Done(), Cancelled(), nullptr);
  Wait(0.1f);
  EXPECT_GT(countdown(), 0);
  economy().PurchaseForShopItem(Product(8), Done(), Cancelled(), nullptr);
  Wait(0.1f);
  EXPECT_EQ(countdown(), 0);
  Wait(3);
  EXPECT_GT(countdown(), 0) << "it lands and counts again";
}

TEST_F(SpendingTest, ABoosterCostsItsGemsOrSendsThePlayerToTheGemTab) {
  ASSERT_TRUE(BootMap());
  SetWallet(0, 9);
  // Nine gems are exactly the price: the purchase succeeds and leaves none.
  EXPECT_TRUE(economy().BuyFunctionProp(ToInt(EFunctionPropId::kMomentCookFinish), Done(), Cancelled(), nullptr));
  EXPECT_EQ(Outcome(), "d");
  EXPECT_EQ(std::pair(Held(EFunctionPropId::kMomentCookFinish), gems()), std::pair(6, 0));

  EXPECT_FALSE(economy().BuyFunctionProp(ToInt(EFunctionPropId::kMomentCookFinish), Done(), Cancelled(), nullptr));
  // With no gems left neither callback runs; the player is taken to the gem tab instead, and the
  // call itself returns false.
  EXPECT_EQ(Outcome(), "");
  EXPECT_TRUE(views().GetShopView()->is_show_scroll_shop_gems());

  SetWallet(0, 50);
  EXPECT_FALSE(economy().BuyFunctionProp(ToInt(EFunctionPropId::kCake), Done(), Cancelled(), nullptr))
      << "cakes are not sold";
  EXPECT_TRUE(economy().GetFreeFunctionProp(
      User().GetFunctionPropList().function_prop_info_for_id(EFunctionPropId::kNoCookFailed), Done(), Cancelled(),
      nullptr));
  // The c comes from the cake, refused although 50 gems were at hand, and the d from the free
  // booster, which leaves those 50 untouched.
  EXPECT_EQ(Outcome(), "cd");
  EXPECT_EQ(gems(), 50);
  // Only the two boosters that were granted are recorded. The second number tells them apart: 0
  // for the one bought with gems, 5 for the free one.
  EXPECT_THAT(Recorded(Feature::kPropGet, Param::kPropSource), ElementsAre("3:0", "3:5"));
}

TEST_F(SpendingTest, AnUpgradeTakesCoinsThenAsksForGemsThenOffersThem) {
  ASSERT_TRUE(BootMap());
  // A reference to the player's live record, so the level read from it later shows what the
  // upgrades did.
  BaseFoodInfo& food = *User().GetBaseFoodList().GetCanLevelUpBaseFood(1);
  SetWallet(food.GetNextCoinCost(), 0);
  EXPECT_TRUE(economy().LevelUpBaseFood(food.cls_id(), Done(), Cancelled(), nullptr));
  EXPECT_EQ(Outcome(0), "d");
  EXPECT_EQ(std::pair(food.cur_level(), coins()), std::pair(2, 0));

  // The gems are gone by the time the player agrees.
  SetWallet(0, 500);
  // True here does not mean that the food was upgraded: with no coins the call only puts the
  // question about paying in gems on screen.
  EXPECT_TRUE(economy().LevelUpBaseFood(food.cls_id(), Done(), Cancelled(), nullptr));
  // Emptied between the question and the answer, so the wallet has to be checked again when the
  // player agrees. A check made only when the question opened would let the upgrade through
  // unpaid.
  SetWallet(0, 0);
  ASSERT_TRUE(Play("tap Panel_coin_less/Button_gradeup"));
  EXPECT_EQ(Outcome(), "c");

  // With neither coins nor gems there is no question to ask: the call fails at once, runs the
  // cancelled callback and shows the offer.
  EXPECT_FALSE(economy().LevelUpBaseFood(food.cls_id(), Done(), Cancelled(), nullptr));
  EXPECT_EQ(Outcome(), "c");
  EXPECT_TRUE(IsOfferShown());
  EXPECT_EQ(food.cur_level(), 2);
  EXPECT_THAT(Recorded(Feature::kUpgrade, Param::kUpgradeBranch), ElementsAre("0:0", "0:2"));
}

TEST_F(SpendingTest, ADecorationIsBuiltForItsPriceAndFinishedForGems) {
  ASSERT_TRUE(BootMap());
  SpareItem(Unlock::kCoin);
  LoadRows(StaticDecorateTbl::SharedStaticDecorateTbl(),
           R"([{"ID": 1, "ChapterID": 1, "Index": 0, "NameID": 0, "ConditionLevelID": 0,
      "DecorateTime": "{60,60}", "FeeBuff": "{1,2}", "GetExp": "{1,1}", "ShopItemIds": "{222,222}", "ResIds": "{20001,20001}"}])");
  // Done after the row above is loaded, so that the player's list is set up with decoration 1 in
  // the table; the scene's decorations are then created for the same chapter.
  User().GetDecorateList().Initialize();
  RuntimeInfo::SharedRuntimeInfo().set_cur_chapter_cls_id(1);
  DecorationCollection& decorations = RuntimeInfo::SharedDecorationCollection();
  decorations.InitGameDecorations(1);
  decorations.game_decoration_for_index(0)->InitDecoration(1, nullptr, false);

  // One coin short of the price of 100, which has to be refused before the exact sum is accepted.
  SetWallet(99, 7);
  EXPECT_FALSE(economy().LevelUpDecorate(1, Done(), Cancelled(), nullptr));
  SetWallet(100, 7);
  EXPECT_TRUE(economy().LevelUpDecorate(1, Done(), Cancelled(), nullptr));
  // Finishes the building that the call before it started, for 7 gems. The level ends at 1, so
  // starting and finishing together count as a single rise.
  EXPECT_TRUE(economy().LevelUpDirectDecorate(1, Done(), Cancelled(), nullptr));
  EXPECT_EQ(Outcome(), "cdd");
  EXPECT_EQ(User().GetDecorateList().decorate_info(1)->cur_level(), 1);
  EXPECT_EQ(std::pair(coins(), gems()), std::pair(0, 0));
}

TEST_F(SpendingTest, ServicesCostExactlyTheirGemsAndOfferPacksWhenShort) {
  ASSERT_TRUE(BootMap("store player {3,11,1,0,2026060115900,1,,,0,2,0}"));
  ChapterInfo* chapter = User().GetChapterList().chapter(1);
  // Playing the hard level starts its cooldown, and the day work is started next, so that the
  // second and third services have something to reset or change.
  chapter->GetMapInfo()->PlayHardLevel();
  User().GetDayWorkList().StartDayWork();
  // Each entry holds a price and the call that should cost it. The calls are wrapped in functions
  // because each has to run twice, first one gem short and then with the exact price.
  const std::vector<std::pair<int, std::function<bool()>>> services = {
      {10, [&] { return economy().GetEnergyForBuy(Done(), Cancelled()); }},
      {8, [&] { return economy().ResetHardLevelCoollingDownForBuy(chapter, Done(), Cancelled()); }},
      {3, [&] { return economy().ChangeCurDayworkForBuy(Done(), Cancelled()); }},
  };
  for (const auto& [price, buy] : services) {
    SetWallet(0, price - 1);
    EXPECT_FALSE(buy());
    EXPECT_TRUE(IsOfferShown());
    // The offer has to be closed before the second attempt; otherwise it would still be open on
    // the next pass and that pass's check would prove nothing.
    ASSERT_TRUE(Play("tap Image_close"));
    SetWallet(0, price);
    EXPECT_TRUE(buy());
    // Read once for both attempts: c from the one that was a gem short, d from the one that could
    // pay.
    EXPECT_EQ(Outcome(), "cd");
    EXPECT_EQ(gems(), 0);
  }
  EXPECT_TRUE(User().GetPlayerInfo().IsFullEnergy());
  EXPECT_FALSE(chapter->GetMapInfo()->IsHardLevelCoollingDown());
  // Each entry is the price followed by a number for what it was spent on. The refused attempts
  // leave nothing.
  EXPECT_THAT(Recorded(Feature::kGemSpend, Param::kGemSink), ElementsAre("10:6", "8:11", "3:12"));
}

TEST_F(SpendingTest, TheCakeRisesForExactlyItsGemsUntilItsTopLevel) {
  ASSERT_TRUE(BootMap());
  PlayerInfo& player = User().GetPlayerInfo();
  const int level = player.cur_cake_lv();
  const int price = player.GetNextCakeGradeUpCost();
  SetWallet(0, price - 1);
  EXPECT_FALSE(economy().LevelUpCake(Done(), Cancelled()));
  EXPECT_TRUE(Play("expect \"=Not enough gems!\""));
  EXPECT_EQ(Outcome(), "c");
  // Unlike the paid services, a cake that costs too much brings only a message and no offer of gem
  // packs.
  EXPECT_FALSE(IsOfferShown());

  SetWallet(0, price);
  EXPECT_TRUE(economy().LevelUpCake(Done(), Cancelled()));
  EXPECT_EQ(Outcome(), "d");
  EXPECT_EQ(player.cur_cake_lv(), level + 1);
  EXPECT_TRUE(Play("expect text Node_gem/Text_gem 0"));
  EXPECT_EQ(Recorded(Feature::kGemSpend, Param::kGemSink).back(), std::to_string(price) + ":10");

  while (!player.IsCurCakeLvMax()) {
    // Tops the wallet up to exactly the next cost before each step, whatever the levels charge. A
    // refusal ends the test at the assertion, so the loop cannot spin on a level that never rises.
    SetWallet(0, player.GetNextCakeGradeUpCost());
    ASSERT_TRUE(economy().LevelUpCake({}, {}));
  }
  SetWallet(0, 1000);
  EXPECT_FALSE(economy().LevelUpCake(Done(), Cancelled()));
  EXPECT_TRUE(Play("expect \"=Already at the top level!\""));
  // At the top level neither callback runs, and the 1000 gems show that nothing is charged.
  EXPECT_EQ(Outcome(), "");
  EXPECT_EQ(gems(), 1000);
}

TEST_F(SpendingTest, EveryOutcomeOfAVideoUnlocksTheScreenAndAnswersOnce) {
  ASSERT_TRUE(BootMap("store player {3,11,1,0,2026060115900,1,,,0,2,0}"));
  // The gems the HUD shows are left alone by a refill that cost none.
  User().GetEconomyList().EconomyForceProduce({.gems = 5});
  bool locked_at_done = false;
  economy().GetEnergyForFree([&] { locked_at_done = screen().IsLock(); }, Cancelled());
  EXPECT_TRUE(screen().IsLock());
  Wait(3);
  EXPECT_TRUE(locked_at_done) << "the energy is granted behind the lock";
  EXPECT_FALSE(screen().IsLock());
  EXPECT_TRUE(Play("expect text Node_gem/Text_gem 100"));
  // Results that arrive after the video has been settled must be ignored: a second reward would
  // raise the energy beyond 1, and a late close would add a c to the outcome.
  for (const EAdResultCode late : {EAdResultCode::kRewarded, EAdResultCode::kClosed})
    PlatformInterface::SharedPlatformInterface().HandleVideoCallbackFunc({}, late);
  EXPECT_EQ(Outcome(), "");
  EXPECT_EQ(User().GetPlayerInfo().cur_energy_num(), 1);

  // Three answers are queued and used up in order: closed for the revive, unavailable for the day
  // work, closed for the first shop video. The second shop video finds the queue empty and is
  // rewarded, hence c and then d below.
  ASSERT_TRUE(Play("answer video closed\nanswer video unavailable\nanswer video closed"));
  economy().LevelReviveForFree(Done(), Cancelled());
  EXPECT_EQ(Outcome(), "c");
  economy().ChangeCurDayworkForFree(Done(), Cancelled());
  // An unavailable video is told in a message box, and the outcome is read only once that is
  // dismissed.
  ASSERT_TRUE(Play("tap Button_ok"));
  EXPECT_EQ(Outcome(), "c");

  SpareItem(Unlock::kVideo);
  for (const char* expected : {"c", "d"}) {
    // False even on the pass that ends in a sale: the result of a video sale comes through the
    // callbacks, not the return value.
    EXPECT_FALSE(economy().ConsumeEconomyForShop(kSpare, Done(), Cancelled(), {0, 0}));
    EXPECT_EQ(Outcome(), expected);
    EXPECT_FALSE(screen().IsLock());
  }
}

TEST_F(SpendingTest, AShopItemIsSoldAfterItsQuestion) {
  ASSERT_TRUE(BootMap());
  struct Case {
    Unlock unlock;
    EShopItemLimitType limit;
    int coins;
    const char* button;
    const char* outcome;
  };
  using enum EShopItemLimitType;
  // The item costs 100 coins or 5 gems. Declining a coin sale runs the cancelled callback, while
  // declining a gem sale runs neither, and an item limited by kNone is refused even when the coins
  // suffice.
  for (const Case& each : std::vector<Case>{
           {Unlock::kCoin, kByUnlockType, 100, "Button_yes", "d"},
           {Unlock::kCoin, kByUnlockType, 99, "Button_yes", "c"},
           {Unlock::kCoin, kByUnlockType, 100, "Button_no", "c"},
           {Unlock::kCoin, kNone, 100, "Button_yes", "c"},
           {Unlock::kGem, kByUnlockType, 0, "Button_no", ""},
           {Unlock::kGem, kByUnlockType, 0, "Button_yes", "d"},
           {Unlock::kNotForSale, kByUnlockType, 0, "Button_ok", ""},
       }) {
    const ShopItemInfo& item = SpareItem(each.unlock, each.limit);
    SetWallet(each.coins, 5);
    EXPECT_FALSE(economy().ConsumeEconomyForShop(kSpare, Done(), Cancelled(), {300, 300}));
    ASSERT_TRUE(Play(std::string("tap ") + each.button));
    EXPECT_EQ(Outcome(2), each.outcome);
    // An empty outcome has the terminating zero as its first character, so it counts as not sold
    // and the item must stay locked.
    EXPECT_EQ(item.is_unlock(), each.outcome[0] == 'd');
  }

  const ShopItemInfo& stacked = SpareItem(Unlock::kGem, kByUnlockType, 3);
  SetWallet(0, 20);
  // Three at 5 gems each take 15 of the 20 and fill the stack of three. The next single one is
  // refused although the remaining 5 gems would pay for it.
  EXPECT_TRUE(economy().ConsumeTokenForItem(kSpare, 3, Done(), Cancelled(), {0, 0}));
  EXPECT_FALSE(economy().ConsumeTokenForItem(kSpare, 1, Done(), Cancelled(), {0, 0})) << "the stack is full";
  EXPECT_FALSE(economy().ConsumeTokenForItem(kSpare, 2, Done(), Cancelled(), {0, 0}));
  // The item is already owned, so this call returns true and runs done at once, without a question
  // or a charge: stack and gems stay at 3 and 5.
  EXPECT_TRUE(economy().ConsumeEconomyForShop(kSpare, Done(), Cancelled(), {0, 0}));
  EXPECT_EQ(Outcome(), "dccd");
  EXPECT_EQ(std::pair(stacked.cur_stack(), gems()), std::pair(3, 5));
  EXPECT_TRUE(views().GetShopView()->is_show_shop());
}

// The collector counts a collectible only once it is bought: here the first sale is refused, its stack holding none.
TEST_F(SpendingTest, OnlyABoughtCollectibleCountsForTheCollector) {
  ASSERT_TRUE(BootMap());
  const AchievementInfo& collector = *User().GetAchievementList().achievement_info(EAchievementType::kCollector);
  const int before = collector.cur_progress();
  for (const auto& [overlap, outcome, counted] : {std::tuple(0, "c", 0), std::tuple(1, "d", 1)}) {
    ShopItemInfo& item = SpareItem(Unlock::kCoin, EShopItemLimitType::kByUnlockType, overlap);
    // The static row is read-only to the game, so the test casts that away to turn the spare item
    // into a collectible. It is done on each pass, after the item is set up and before it is
    // bought.
    const_cast<StaticShopItem&>(*item.static_shop_item()).set_obj_type(EGameObjectType::kCollectible);
    EXPECT_EQ(economy().ConsumeTokenForItem(kSpare, 1, Done(), Cancelled(), {0, 0}), outcome[0] == 'd');
    EXPECT_EQ(Outcome(), outcome);
    EXPECT_EQ(collector.cur_progress(), before + counted);
  }
}

// Without the message box, what needs no box still happens.
TEST_F(SpendingTest, AShopItemSellsWithoutTheMessageBoxWhereItNeedsNone) {
  ASSERT_TRUE(BootMap());
  ASSERT_TRUE(views().RemoveLayout(EViewId::kMsgBox));
  // The missing box is logged as an error by this function, which the test has to expect.
  log().Allow("EconomyManagerShopItems.cpp function:ConsumeEconomyForShop ");
  SpareItem(Unlock::kVideo);
  EXPECT_FALSE(economy().ConsumeEconomyForShop(kSpare, Done(), Cancelled(), {0, 0}));
  EXPECT_EQ(Outcome(), "d") << "the video needs no box";
  for (const Unlock unlock : {Unlock::kCoin, Unlock::kNotForSale}) {
    SpareItem(unlock);
    // Ample coins, so that an empty outcome can only come from the missing box or from the item
    // not being for sale, not from the price.
    SetWallet(1000, 5);
    EXPECT_FALSE(economy().ConsumeEconomyForShop(kSpare, Done(), Cancelled(), {0, 0}));
    EXPECT_EQ(Outcome(), "");
  }
}

TEST_F(SpendingTest, TheLuckyDrawTakesItsStakeAndPaysItsPrize) {
  ASSERT_TRUE(BootMap());
  LoadRows(StaticGamblingTbl::SharedStaticGamblingTbl(),
           R"([{"ID": 1, "Type": 1, "GroupType": "{1,1,1}", "Weight": "{1,1,1}", "EconomyID": 40000}])");
  // Exactly the low stake: the draw takes all 100 coins, and the prize of the only row is 10 gems.
  SetWallet(100, 0);
  int row = 0;
  // The high draw is tried only if the middle one is already refused, and the expectation holds
  // only when both are. Neither may touch the wallet, since the low draw still needs all of it.
  EXPECT_FALSE(economy().CanPLayGambling(EGamblingWeightType::kMiddle) ||
               economy().PlayGambling(EGamblingWeightType::kHigh, {}));
  EXPECT_TRUE(economy().PlayGambling(EGamblingWeightType::kLow,
                                     [&](const StaticGambling* drawn) { row = drawn ? drawn->id() : 0; }));
  // Uses the row id that the draw's callback stored. Nothing waits in between, so the callback has
  // to run before PlayGambling returns; otherwise the row would still be 0.
  EXPECT_TRUE(economy().GetGamblingReward(EGamblingWeightType::kLow, row, Done(), nullptr));
  EXPECT_EQ(Outcome(), "d");
  EXPECT_EQ(std::pair(coins(), gems()), std::pair(0, 10));
}

}  // namespace
