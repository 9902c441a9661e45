/*
 * Checks how the economy manager pays rewards and when it tells its caller. A test boots the map,
 * starts a reward with Done() and sometimes Cancelled(), and reads Outcome(), which lists the
 * continuations run since it was last read: d for done, c for cancelled. Some rewards are credited
 * at once; others open the reward panel and are credited when the player collects them. Support
 * deliveries and event steps also store their progress, so several tests look at that record or
 * try to claim a second time.
 */
#include "Classes/Implementary/Data/Dynamic/Events/AchievementList.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Events/EAchievementType.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Enums/EShopItemUnlockType.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticDayWorkTbl.h"
#include "Classes/Implementary/Data/Static/StaticRewardTbl.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Support/EconomyTest.h"
#include "Tests/Support/Listening.h"
#include "Tests/Support/ShippedEvents.h"

using namespace testing;
using Feature = EGrowthFeatureId;
using Param = EGrowthParamId;

namespace {

class EarningTest : public EconomyTest {
 protected:
  // The wait outlasts both the payment and the panel's slow closing; half a second after the tap
  // the panel is still up.
  AssertionResult Collect() { return Play("tap Panel_reward/Button_get\nwait 4"); }
};

TEST_F(EarningTest, APackageIsCreditedAtOnceAndRunsOneContinuation) {
  ASSERT_TRUE(BootMap());
  struct Case {
    WealthPackage package;
    EWealthType type;
    WealthPackage paid;
    const char* outcome;
  };
  using enum EWealthType;
  // Packages list coins, gems and crystals; the wallet starts at zero, so paid is also what it
  // holds afterwards. A type credits just the currencies it names, and crystals are not credited
  // in any case here: {100,0,7} as kGemCrystal pays nothing and is cancelled. kCoinGem is done
  // when either amount is above zero. kNone runs neither continuation.
  for (const Case& each : std::vector<Case>{
           {{100, 5, 7}, kCoin, {100, 0}, "d"},
           {{100, 0, 7}, kGem, {}, "c"},
           {{100, 5, 7}, kCrystal, {}, "c"},
           {{100, 5, 0}, kCoinGem, {100, 5}, "d"},
           {{100, 0, 0}, kCoinGem, {100, 0}, "d"},
           {{0, 5, 0}, kCoinGem, {0, 5}, "d"},
           {{0, 0, 0}, kCoinGem, {}, "c"},
           {{100, 5, 7}, kCoinCrystal, {100, 0}, "d"},
           {{100, 0, 7}, kGemCrystal, {}, "c"},
           {{100, 5, 7}, kAll, {100, 5}, "d"},
           {{100, 5, 7}, kNone, {}, ""},
       }) {
    SCOPED_TRACE(ToInt(each.type));
    SetWallet(0, 0);
    EXPECT_EQ(economy().ProduceEconomy(each.package, each.type, Done(), Cancelled(), false, nullptr),
              each.outcome[0] == 'd');
    EXPECT_EQ(User().GetEconomyList().user_economy(), each.paid);
    EXPECT_EQ(Outcome(), each.outcome);
  }
  // One currency at a time: whatever pays nothing hands back cancelled.
  for (const EWealthType type : {kGem, kCrystal, kNone, kCoinGem, EWealthType{8}}) {
    SCOPED_TRACE(ToInt(type));
    SetWallet(0, 0);
    // In this overload kNone does run Cancelled(), unlike in the package one above, and a combined
    // type such as kCoinGem is refused.
    EXPECT_EQ(economy().ProduceEconomy(type, 5, Done(), Cancelled(), false, nullptr), type == kGem);
    EXPECT_EQ(gems(), type == kGem ? 5 : 0);
    EXPECT_EQ(Outcome(), type == kGem ? "d" : "c");
  }

  EXPECT_TRUE(economy().ProduceEconomy(EGameEconomyId::kFacebookReward, Done(), Cancelled(), false, nullptr));
  SpareItem(EShopItemUnlockType::kLevelReward);
  EXPECT_TRUE(economy().ProduceShopItem(kSpare, Done(), 4));
  EXPECT_EQ(Outcome(), "dd");
  EXPECT_TRUE(economy().IsShopItemUnlock(kSpare));
  log().Allow("EconomyManager.cpp function:ProduceShopItem ");
  EXPECT_FALSE(economy().ProduceShopItem(static_cast<EShopItemId>(7), Done(), 1)) << "no such item";
  EXPECT_EQ(Outcome(), "");
  EXPECT_TRUE(log().Saw("EconomyManager.cpp function:ProduceShopItem "));
  EXPECT_FALSE(log().Saw("Assert failed")) << "the operation's place alone";
  // The last pass of the loop emptied the wallet, so the 10 gems on the display come from the
  // calls after it.
  EXPECT_TRUE(Play("expect text Node_gem 10"));
}

// Callers wait for a booster's flight before they go on, and some credit the booster only when it lands.
TEST_F(EarningTest, ABoosterWithNowhereToFlyHandsBackAtOnce) {
  ASSERT_TRUE(BootMap());
  ASSERT_NE(views().GetTutorView(), nullptr);
  // Takes away the frame menu, so the booster has no place to fly to; the credit and Done() must
  // not depend on that flight.
  views().RemoveLayout(EViewId::kFrameMenu);
  const int held = Held(EFunctionPropId::kNoCookFailed);
  EXPECT_TRUE(economy().GetFreeFunctionProp(
      User().GetFunctionPropList().function_prop_info_for_id(EFunctionPropId::kNoCookFailed), Done(), Cancelled(),
      nullptr));
  EXPECT_EQ(Outcome(1), "d");
  EXPECT_GT(Held(EFunctionPropId::kNoCookFailed), held);
}

// The map goes on from a won party level once its event goods have landed; goods that cannot fly (here the event has
// no element picture) must not hold it up.
TEST_F(EarningTest, APartyWinWhoseGoodsCannotFlyStillLetsTheMapGoOn) {
  ASSERT_TRUE(Play(R"(include party_goer
clock 2026-03-04 12:00
store day_sign {202606201,0,1,1,1,1,1,1}
store activities [{3,2026060000000,0,0,1,0,1,{}}])"));
  ASSERT_TRUE(Boot());
  ActivityInfo& rank = *User().GetActivityList().activity(events::kHostCup);
  const_cast<StaticActivity&>(rank.static_activity()).set_element_res_id(EResId::kNone);
  ASSERT_TRUE(Play(R"(wait Panel_help
tap Panel_help/Button_start
tap Node_detail/Button_start
cook win
wait Panel_success)"));
  const int goods = RuntimeInfo::SharedGameLevel().GetCurActivityGoodsNum();
  ASSERT_GT(goods, 0);
  const int progress = rank.cur_progress();

  EXPECT_TRUE(Play(R"(tap Panel_success/Button_continue
wait Image_player_info
dismiss Panel_levelup/Button_get Panel_fulfil/Button_go
expect ScrollView_levels/#0/Image_pass
expect ScrollView_levels/#1/Image_select)"));
  EXPECT_EQ(rank.cur_progress(), progress + goods);
}

TEST_F(EarningTest, SupportsDeliveriesComeOnceEachInOrderAndHaltAtAnUnknownId) {
  // Orders run by ascending ID for the exact address: 1, 3, then 7; order 2 is written to Ada with
  // a capital and does not match. Order 1 is empty, order 3 gives product 1 twice, and order 7
  // gives product 7 and stops at the unknown 99, so the product 1 after it is not given.
  ASSERT_TRUE(BootMap(R"(store support_email ada@example.org
      settings {'remote_config': {'lost_orders': [{'ID': 7, 'Email': 'ada@example.org', 'PurchaseIds': '{7,99,1}'}, {'ID': 3, 'Email': 'ada@example.org', 'PurchaseIds': '{1,1}'}, {'ID': 1, 'Email': 'ada@example.org', 'PurchaseIds': '{}'}, {'ID': 2, 'Email': 'Ada@example.org', 'PurchaseIds': '{6}'}], 'redeem_gifts': [{'ID': 4, 'Email': 'ada@example.org', 'RewardIds': '{2}'}]}})"));
  EXPECT_FALSE(economy().CheckLostOrder(Done())) << "order 1 is met first and has nothing to give";
  // The record pairs an order with the index of its last delivered product. Order 1 has none,
  // hence -1, and it is stored so that it is not met again.
  EXPECT_TRUE(Play("background\nexpect record lost_orders [{1,-1}]\nforeground"));
  ASSERT_TRUE(economy().CheckLostOrder(Done()));
  // From 100 gems, order 3 adds 20 twice and order 7 adds 50. The outcome is empty before each
  // collection, so one Done() covers the whole chain of panels and runs after the last.
  for (const int expected : {120, 140, 190}) {
    EXPECT_EQ(Outcome(0), "");
    ASSERT_TRUE(Collect());
    EXPECT_EQ(gems(), expected);
  }
  EXPECT_EQ(Outcome(), "d");
  EXPECT_EQ(Held(EFunctionPropId::kMomentCookFinish), 5);

  ASSERT_TRUE(economy().CheckRedeemGift(Done()));
  ASSERT_TRUE(Collect());
  EXPECT_EQ(Outcome(), "d");
  EXPECT_FALSE(economy().CheckLostOrder(Done()) || economy().CheckRedeemGift(Done()));
  // Entries read as gems, then source: the three deliveries share source 10 and the redeemed gift
  // has 17.
  EXPECT_THAT(Recorded(Feature::kGemEarn, Param::kGemSource), ElementsAre("20:10", "20:10", "50:10", "15:17"));
  // Order 7 stays at index 0 because the delivery halted at 99, index 1; the claim above shows
  // that it has nothing more to give.
  EXPECT_TRUE(Play("background\nexpect record lost_orders [{1,-1}.{3,1}.{7,0}]\nexpect record redeem_gifts [{4,0}]"));
}

// A stored row cut short is dropped, and an index before the list's start counts as nothing delivered.
TEST_F(EarningTest, DamagedDeliveryProgressGivesTheWholeRowAgain) {
  ASSERT_TRUE(BootMap(R"(store support_email ada@example.org
      store lost_orders [{3}.{7,-5}]
      settings {'remote_config': {'lost_orders': [{'ID': 7, 'Email': 'ada@example.org', 'PurchaseIds': '{7}'}, {'ID': 3, 'Email': 'ada@example.org', 'PurchaseIds': '{1}'}]}})"));
  ASSERT_TRUE(economy().CheckLostOrder(Done()));
  // Order 3 goes first and pays 20 on top of 100, then order 7 pays 50. In the record, row 7 keeps
  // its place with the index corrected and the dropped row 3 is added behind it.
  for (const int expected : {120, 170}) {
    ASSERT_TRUE(Collect());
    EXPECT_EQ(gems(), expected);
  }
  EXPECT_EQ(Outcome(), "d");
  EXPECT_TRUE(Play("background\nexpect record lost_orders [{7,0}.{3,0}]"));
}

// The popup lingers and closes after the cells are paid; a game ended in between must not hand the product over again.
TEST_F(EarningTest, ADeliveryIsMarkedAsSoonAsItIsPaid) {
  ASSERT_TRUE(BootMap(R"(store support_email ada@example.org
      settings {'remote_config': {'lost_orders': [{'ID': 7, 'Email': 'ada@example.org', 'PurchaseIds': '{7}'}]}})"));
  ASSERT_TRUE(economy().CheckLostOrder(Done()));
  // Half a second after the tap the product is already recorded, but the panel is still open and
  // Done() has not run.
  EXPECT_TRUE(Play(
      "tap Panel_reward/Button_get\nwait 0.5\nexpect Panel_reward\nbackground\nexpect record lost_orders [{7,0}]"));
  EXPECT_EQ(Outcome(0), "");
}

TEST_F(EarningTest, APopupsRewardIsTakenOnlyWhenItIsCollected) {
  ASSERT_TRUE(BootMap());
  ChapterInfo& chapter = *User().GetChapterList().chapter(1);
  ASSERT_TRUE(economy().GetChapterCompleteReward(&chapter, Done()));
  EXPECT_EQ(Outcome(), "");
  EXPECT_THAT(Recorded(Feature::kPropGet, Param::kPropSource), IsEmpty());
  ASSERT_TRUE(Collect());
  EXPECT_EQ(Outcome(), "d");
  EXPECT_THAT(Recorded(Feature::kPropGet, Param::kPropSource), AllOf(Not(IsEmpty()), Each(EndsWith(":6"))));

  DayWorkList& works = User().GetDayWorkList();
  works.StartDayWork();
  EXPECT_FALSE(economy().GetDayworkReward(Done()));
  // Kept before the claim, because taking the reward moves on to another grade, while the growth
  // event must name the grade that was claimed.
  const DayWorkGradeType grade = works.cur_grade();
  const StaticDayWork& task = works.GetCurDayWorkInfo()->static_daywork();
  // Far more progress than a task should need, so that the current task counts as complete without
  // its objective being looked up.
  works.UpdateDayWorkInfo(task.logic_type(), task.progress_id(), 100000);
  ASSERT_TRUE(economy().GetDayworkReward(Done()));
  ASSERT_TRUE(Collect());
  EXPECT_EQ(Outcome(), "d");
  EXPECT_NE(works.cur_grade(), grade);
  EXPECT_THAT(Recorded(Feature::kDayWorkReward, Param::kDayWorkGrade),
              ElementsAre("0:" + std::to_string(ToInt(grade))));
}

TEST_F(EarningTest, EventRewardsArePaidAndTaken) {
  ASSERT_TRUE(BootMap("include event_goer\nclock 2026-03-13"));
  ActivityInfo& levels = RunningEvent(events::kHotStreak);
  // With nothing due the answer is still true but no continuation runs, so a caller cannot take
  // true to mean that Done() will follow.
  EXPECT_TRUE(economy().GetLevelsActivityProgressReward(&levels, Done(), nullptr));
  EXPECT_EQ(Outcome(), "") << "nothing is due yet";
  levels.set_cur_progress(levels.GetTotalProgress());
  // The step's gems have to be read before the claim, since the claim takes that step.
  const int expected = gems() + levels.GetCurRewardGem();
  EXPECT_TRUE(economy().GetLevelsActivityProgressReward(&levels, Done(), nullptr));
  EXPECT_FALSE(levels.CanGetReward());
  EXPECT_EQ(gems(), expected);
  EXPECT_EQ(Outcome(), "d");

  ActivityInfo& goods = RunningEvent(events::kComboCraze);
  goods.set_cur_progress(15);
  ASSERT_TRUE(economy().GetGoodsActivityProgressReward(&goods, Done()));
  ASSERT_TRUE(Collect());
  EXPECT_EQ(Outcome(), "d");
  EXPECT_FALSE(economy().GetGoodsActivityProgressReward(&goods, Done()) ||
               economy().GetRankActivityRankingReward(&goods, Done()));
}

// An event step's gems and its first booster set off together: one reward coming, heard once.
TEST_F(EarningTest, AnEventStepsGemsAndFirstBoosterSoundItsComingOnce) {
  ASSERT_TRUE(BootMap("include event_goer\nclock 2026-03-13"));
  ActivityInfo& levels = RunningEvent(events::kHotStreak);
  levels.set_cur_progress(levels.GetTotalProgress());
  ASSERT_GT(levels.GetCurRewardGem(), 0);
  ASSERT_GT(levels.GetCurRewardPropsSize(), 0);
  // Measures one play as the yardstick. Over 1000 it is well above silence, so a tenth is a useful
  // margin: for 2000, 1800 to 2200 passes, while two plays on top of each other would come near
  // 4000.
  const int once = listening::Listen(EAudioId::kRewardArrive);
  ASSERT_GT(once, 1000);
  EXPECT_TRUE(economy().GetLevelsActivityProgressReward(&levels, Done(), nullptr));
  Wait(0.05f);
  ASSERT_FALSE(FindShown("Panel_reward_tips/Text_prop").empty()) << "the first booster flies";
  EXPECT_NEAR(listening::Loudest(), once, once / 10);
}

// A step that pays nothing must still be taken and hand back, or the claim panel waits for ever.
TEST_F(EarningTest, AnEventStepThatPaysNothingIsTakenAndHandsBack) {
  ASSERT_TRUE(BootMap("include event_goer\nclock 2026-03-13"));
  ActivityInfo& levels = RunningEvent(events::kHotStreak);
  const int first_reward = levels.static_activity().reward_id(0);
  // In the format string doubled braces stand for single ones, so both lists come out as {} and
  // the reward holds neither gems nor boosters.
  LoadRows(StaticRewardTbl::SharedStaticRewardTbl(),
           fmt::format(R"([{{"ID": {}, "Type": 0, "EconomyID": 0, "RewardPropIds": "{{}}", "RewardPropNum": "{{}}"}}])",
                       first_reward));
  // The list has to be initialized again after the table changes, so that the event's step pays by
  // the replaced row.
  User().GetRewardList().Initialize();
  levels.set_cur_progress(levels.static_activity().objective(0));
  ASSERT_TRUE(levels.CanGetReward());
  ASSERT_EQ(levels.GetCurRewardGem() + levels.GetCurRewardPropsSize(), 0);
  const int held = gems();
  EXPECT_TRUE(economy().GetLevelsActivityProgressReward(&levels, Done(), nullptr));
  EXPECT_FALSE(levels.CanGetReward());
  EXPECT_EQ(Outcome(), "d");
  EXPECT_EQ(gems(), held);
}

// Only an energy booster's landing sets the HUD's countdown going again, so no other booster may stop it.
TEST_F(EarningTest, AnEventBoosterOtherThanEnergyLeavesTheCountdownRunning) {
  ASSERT_TRUE(BootMap("include event_goer\nclock 2026-03-13"));
  const auto countdown = [] { return views().GetMenuFrameView()->text_energy_recover()->running_action_count(); };
  // Some energy has to be missing for the countdown to run; without this the later check would
  // have nothing to lose.
  ASSERT_TRUE(User().GetPlayerInfo().ConsumeEnergy());
  views().GetMenuFrameView()->RefreshPlayerEnergy();
  ASSERT_GT(countdown(), 0);
  ActivityInfo& levels = RunningEvent(events::kHotStreak);
  LoadRows(
      StaticRewardTbl::SharedStaticRewardTbl(),
      fmt::format(R"([{{"ID": {}, "Type": 0, "EconomyID": 0, "RewardPropIds": "{{{}}}", "RewardPropNum": "{{1}}"}}])",
                  levels.static_activity().reward_id(0), ToInt(EFunctionPropId::kSugar)));
  User().GetRewardList().Initialize();
  levels.set_cur_progress(levels.static_activity().objective(0));
  ASSERT_EQ(levels.GetCurRewardPropsSize(), 1);
  EXPECT_TRUE(economy().GetLevelsActivityProgressReward(&levels, Done(), nullptr));
  Wait(0.1f);
  EXPECT_GT(countdown(), 0);
  EXPECT_EQ(Outcome(), "d");
}

TEST_F(EarningTest, AWelcomeBoosterTheGameLacksIsPassedOver) {
  ASSERT_TRUE(BootMap());
  // The lists match by position: two of booster 999, which does not exist, then one sugar. The
  // unknown entry is skipped without ending the reward, so sugar rises by 1 and Done() still runs.
  LoadRows(
      StaticRewardTbl::SharedStaticRewardTbl(),
      fmt::format(
          R"([{{"ID": {}, "Type": 0, "EconomyID": 0, "RewardPropIds": "{{999,{}}}", "RewardPropNum": "{{2,1}}"}}])",
          RewardList::kVersionReward, ToInt(EFunctionPropId::kSugar)));
  User().GetRewardList().Initialize();
  const int sugar = Held(EFunctionPropId::kSugar);
  EXPECT_TRUE(economy().GetVersionReward(Done(), nullptr));
  EXPECT_EQ(Outcome(), "d");
  EXPECT_EQ(Held(EFunctionPropId::kSugar), sugar + 1);
}

TEST_F(EarningTest, FreeRewardsStayInTheirRangesAndAVideoDoublesTheGems) {
  ASSERT_TRUE(BootMap());
  SetWallet(0, 0);
  ASSERT_TRUE(economy().GetFreeCoins(Done(), nullptr));
  EXPECT_THAT(coins(), AllOf(Ge(60), Le(150)));
  ASSERT_TRUE(economy().GetFreeGems(Done(), nullptr));
  // Doubling turns 2, 3 or 4 gems into 4, 6 or 8. Of the two letters read next, one is for the
  // coins and one for the gems.
  ASSERT_TRUE(Play("tap Panel_reward/Button_double"));
  EXPECT_EQ(Outcome(12), "dd");
  EXPECT_THAT(gems(), AnyOf(4, 6, 8));

  // Enough draws to meet the rare energy booster.
  for (int draw = 0; draw < 60 && !User().GetPlayerInfo().IsEnergyNoLimit(); ++draw) {
    // Emptied for each draw so that the ranges below measure a single gift. The loop ends early
    // once a draw has brought unlimited energy.
    SetWallet(0, 0);
    ASSERT_TRUE(economy().GetFreeGift(Done()));
    ASSERT_TRUE(Collect());
    ASSERT_EQ(Outcome(0), "d");
    ASSERT_THAT(std::pair(coins(), gems()), Pair(AllOf(Ge(30), Le(150)), AllOf(Ge(1), Le(4))));
  }
  EXPECT_TRUE(User().GetPlayerInfo().IsEnergyNoLimit());
}

TEST_F(EarningTest, WelcomesSharesOffersAndAchievementsPayAtOnce) {
  ASSERT_TRUE(BootMap());
  EXPECT_TRUE(economy().GetVersionReward(Done(), nullptr) && economy().GetUserThanksReward(Done(), nullptr) &&
              economy().GetSpacialDayReward(Done(), nullptr));
  EXPECT_EQ(Outcome(), "ddd");
  EXPECT_EQ(Held(EFunctionPropId::kDoubleFoodIncome), 6);

  ASSERT_TRUE(Play("answer share dismissed"));
  // The share is answered as dismissed each time: the first call pays nothing, the second pays and
  // the third finds the reward already taken.
  for (const char* expected : {"", "d", ""}) {
    economy().LinkFBGetReward(Done(), nullptr);
    EXPECT_EQ(Outcome(12), expected) << "a share pays when it took time, and only once";
  }
  EXPECT_THAT(Recorded(Feature::kGemEarn, Param::kGemSource), ElementsAre("5:11", "15:12", "8:13", "10:8"));

  // The thank-you gift pays its gems, and its coins only when it has no gems.
  auto& thanks = const_cast<StaticEconomy&>(*StaticEconomyTbl::SharedStaticEconomyTbl().static_economy(
      User().GetRewardList().reward(RewardList::kThanksReward)->static_reward()->economy_id()));
  // Edits the loaded row itself, so the next claim sees it. With 15 gems the 500 coins are held
  // back; with 0 gems the coins are paid.
  thanks.set_produce_coin(500);
  for (const auto& [gift_gems, paid] : {std::pair{15, std::pair(0, 15)}, {0, std::pair(500, 0)}}) {
    thanks.set_produce_gem(gift_gems);
    SetWallet(0, 0);
    EXPECT_TRUE(economy().GetUserThanksReward(Done(), nullptr));
    EXPECT_EQ(Outcome(), "d");
    EXPECT_EQ(std::pair(coins(), gems()), paid);
  }
  EXPECT_EQ(Recorded(Feature::kCoinEarn, Param::kCoinSource).back(), "500:12");

  // The final 100 coins and 4 gems are the sum of everything paid from here on: the share, the
  // offer and the achievement.
  SetWallet(0, 0);
  economy().SharedGetReward(Done());
  EXPECT_EQ(Outcome(9), "d");
  EXPECT_TRUE(economy().GetOfferReward(Done()));
  EXPECT_EQ(Outcome(), "");
  // GetOfferReward answers true without running a continuation; this check completes the offer,
  // and one d comes out of the two calls.
  economy().CheckOfferReward(Done());
  EXPECT_EQ(Outcome(), "d");
  economy().GetAchievementReward(EAchievementType::kIncome, Done());
  EXPECT_EQ(std::pair(coins(), gems()), std::pair(100, 4));
}

}  // namespace
