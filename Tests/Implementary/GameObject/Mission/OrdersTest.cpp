/*
 * Plays short levels in the simulated kitchen and checks how guests' orders are sent, shown,
 * timed, served and dropped. A test describes its orders and limits to Start, lets game time run
 * until the state it needs is reached, then serves, pauses, changes the difficulty or leaves, and
 * reads the result back from the order, the level or the guest pool. Order, Level, Orders and
 * Machines reach the running game, so the sequence of waits and actions decides what a check sees.
 * Some tests write patience or table values directly to reach a case without playing up to it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Enums/ELevelObjectiveType.h"
#include "Classes/Implementary/Data/Enums/ERoleAniType.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/EGameLevelDifficultType.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/Role/GameGuest.h"
#include "Classes/Implementary/GameObject/Role/RoleCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/Widget.h"
#include "Tests/Support/KitchenFixture.h"

using namespace engine;
using namespace kitchen;

namespace {

using namespace grill;
using OrdersTest = KitchenFixture;

TEST_F(OrdersTest, GuestsComeOneAppearTimeApartAndWaitOutAPause) {
  Start({.orders = {{kJuice}, {kJuice}, {kJuice}}, .appear = 5});
  EXPECT_LT(TimeUntil([] { return Order(0).is_mission_state_comein(); }), 0.1f);
  EXPECT_NEAR(TimeUntil([] { return Order(1).is_mission_state_comein(); }), 5, 0.1f);
  // The pause comes just as the second guest sets out, so the whole gap of 5 to the third guest is
  // still ahead when the level resumes.
  Level().LevelPause();
  const Vec2 on_the_way = Order(1).node()->position();
  const float patience = Order(0).cur_mission_time();
  // Four appear times long: a clock that ran on through the pause would have moved the guest, used
  // up patience and brought the third order early.
  Wait(20);
  EXPECT_EQ(Order(1).node()->position(), on_the_way);
  EXPECT_EQ(Order(0).cur_mission_time(), patience);
  Level().LevelResume();
  EXPECT_NEAR(TimeUntil([] { return Order(2).is_mission_state_comein(); }), 5, 0.1f);
}

TEST_F(OrdersTest, ADishGoesToTheLeastPatientGuestWhoWantsIt) {
  // The burger order is there to be passed over. It gets the lowest patience below, so a choice
  // made by patience alone would pick it first.
  Start({.orders = {{kBurger}, {kJuice}, {kJuice}, {kJuice}}});
  WaitForOrders(4);
  // Patience is set only after the first juice is ready, so that the wait for it does not eat into
  // the values.
  WaitUntil([] { return Slot(kJuicer, 0)->IsProduct(); });
  const float patience[] = {10, 40, 20, 30};
  for (int i = 0; i < 4; ++i) Order(i).set_cur_mission_time(patience[i]);
  // Of the juice orders, 2 has 20 left, 3 has 30 and 1 has 40, so three servings reach them in
  // that sequence. The burger order with 10 is still waiting afterwards.
  for (const int expected : {2, 3, 1}) {
    ServeJuice();
    EXPECT_TRUE(Order(expected).IsMissiongBingoNow()) << expected;
  }
  EXPECT_TRUE(Order(0).IsMissionWaiting());
}

TEST_F(OrdersTest, APartlyServedGuestRegainsPatienceAndPaysForWhatCame) {
  Start({.orders = {{kBurger, kJuice, kFries}}, .patience = 20});
  GameFoodMission& order = Order(0);
  const auto y = [&](int place) { return order.GetMissionTipsDetail(place)->position_y(); };
  WaitUntil([&] { return order.is_mission_state_running() && order.IsTimeLow(); });
  Wait(0.1f);
  // Three dishes stand 70 apart around a middle of 133: 203, 133 and 63.
  EXPECT_EQ(std::tuple(y(0), y(1), y(2)), std::tuple(203, 133, 63));
  EXPECT_TRUE(order.guest()->IsCurRoleAni(ERoleAniType::kAngry));
  EXPECT_TRUE(order.CheckFoodMissionTimeLow(FindDish(kJuice)));

  // Read right before serving, because the expected value is this patience plus the level's
  // recover time.
  const float before = order.cur_mission_time();
  ServeJuice();
  EXPECT_FALSE(order.CheckFoodMissionTimeLow(FindDish(kJuice)));
  // Gives the bar time to refill. Patience may run a little meanwhile, which the tolerance of 0.5
  // below allows for.
  Wait(0.35f);
  EXPECT_NEAR(order.cur_mission_time(),
              before + static_cast<float>(Level().level_info()->static_level().recover_time()), 0.5f);
  WaitUntil([&] { return !order.IsMissiongBingoNow(); });
  // The two dishes left move to 173 and 93, now 80 apart but still centred on 133. Place 1, the
  // served juice, is no longer read.
  EXPECT_EQ(std::pair(y(0), y(2)), std::pair(173.0f, 93.0f));

  // The burger and the fries are never served, so the order ends unfinished: the juice alone is
  // paid for and no love is earned.
  WaitUntil([] { return Level().IsResultRunning(); });
  EXPECT_EQ(Level().cur_turnover(), FindDish(kJuice)->GetTurnover());
  EXPECT_EQ(Level().cur_love(), 0);
}

TEST_F(OrdersTest, AFullRefillTintsTheBarUntilItsPictureChanges) {
  Start({.orders = {{kBurger, kJuice}}, .patience = 20});
  GameFoodMission& order = Order(0);
  const auto tint = [&] { return order.GetMissionTimer()->sprite()->color(); };
  WaitUntil([&] { return order.is_mission_state_running(); });
  // Uses up some of the 20 patience first, so that the refill has something to fill.
  Wait(3);
  EXPECT_EQ(tint(), Color::kWhite);
  order.RecoverMissionFullTime();
  // The tint is read only once the bar has stopped moving. It then stays until patience is low
  // again, when the bar changes its picture.
  WaitUntil([&] { return !order.IsTimerChanging(); });
  EXPECT_EQ(tint(), (Color{103, 239, 14}));
  WaitUntil([&] { return order.IsTimeLow(); });
  EXPECT_EQ(tint(), Color::kWhite);
}

// Compares sprite pointers, not looks: after a refill and a second run down to low, the bar must
// show the very same sprite object as the first time.
TEST_F(OrdersTest, EachBandOfTheBarKeepsItsOwnPicture) {
  Start({.orders = {{kBurger, kJuice}}, .patience = 20});
  GameFoodMission& order = Order(0);
  const auto picture = [&] { return order.GetMissionTimer()->sprite(); };
  WaitUntil([&] { return order.IsTimeLow(); });
  const Sprite* low = picture();
  order.RecoverMissionFullTime();
  WaitUntil([&] { return !order.IsTimerChanging(); });
  EXPECT_NE(picture(), low);
  WaitUntil([&] { return order.IsTimeLow(); });
  EXPECT_EQ(picture(), low);
}

TEST_F(OrdersTest, ADishInFlightBeatsTheLastSecond) {
  Start({.orders = {{kJuice}}, .condition = ELevelConditionType::kGuest});
  WaitForOrders(1);
  ServeJuice();
  // Patience is emptied after the serving, while the juice is still on its way. Set before it, the
  // guest could leave with nothing coming.
  Order(0).set_cur_mission_time(0);
  WaitUntil([] { return Level().is_level_state_success(); });
}

TEST_F(OrdersTest, OnlyAGuestServedInTimeLeavesAHeart) {
  // Two guests for an objective of two leave no room for a miss: one heart too few fails the
  // level.
  Start({.orders = {{kJuice}, {kJuice}}, .objective_type = ELevelObjectiveType::kFee, .objective = 2});
  WaitForOrders(2);
  // One below the threshold, so this guest is already too late for a heart although the juice
  // still arrives. The other guest keeps full patience and gives the one heart in "1/2".
  Order(0).set_cur_mission_time(Level().GetNoFeeDuration() - 1);
  ServeJuice();
  ServeJuice();
  WaitUntil([] { return Level().is_level_state_faild(); });
  EXPECT_EQ(Level().GetLevelProgressStr(), "1/2");
}

// With 30 of the patience weighed for the fee, the heart stands at 70 % of the bar, where its edge will be when the
// fee window ends; an objective other than love shows no heart.
TEST_F(OrdersTest, TheHeartMarksWhereTheBarStandsWhenTheFeeWindowEnds) {
  BootToMap();
  // This is the shared table's own row, not a copy, so a change to it outlasts the level.
  StaticLevel& row = *StaticLevelTbl::SharedStaticLevelTbl().static_levels_modify().at(
      User().GetLevelList().level(kChapter, kLevel)->cls_id());
  const int weight = row.fee_waiting_weight();
  // Changed before Start, so that the level begins with this weight.
  row.set_fee_waiting_weight(30);
  Start({.orders = {{kJuice}}, .objective_type = ELevelObjectiveType::kFee});
  WaitForOrders(1);
  const Widget* heart = Order(0).GetMissionLoveImg();
  EXPECT_TRUE(heart->visible());
  EXPECT_NEAR(heart->position_x(), 0.7f * Order(0).GetMissionTimeBar()->width(), 0.01f);
  Start({.orders = {{kJuice}}});
  WaitForOrders(1);
  EXPECT_FALSE(Order(0).GetMissionLoveImg()->visible());
  // Puts the shared row back for whatever runs later. The checks above use EXPECT, which does not
  // leave the test when it fails, so this line is still reached.
  row.set_fee_waiting_weight(weight);
}

TEST_F(OrdersTest, AShortRingSendsEachOrderOnceAtATimeAndNeverStalls) {
  // One order has to serve three guests, so the same order is sent again each time its guest has
  // gone.
  Start({.orders = {{kJuice}}, .limit = 3});
  for (int guest = 0; guest < 3; ++guest) {
    WaitForOrders(1);
    EXPECT_EQ(Orders().GetPosTypeMissionsNum(), 1);
    ServeJuice();
    // Without this wait, the next round could take the guest who has just been served for the next
    // one.
    WaitUntil([] { return Order(0).is_mission_state_comeout(); });
  }
  WaitUntil([] { return Level().is_level_state_success(); });
  EXPECT_EQ(Level().cur_love(), 3);
}

// With fewer orders than free places the ring is walked once: each further lap would send the one order again, and
// each sending takes one more guest from the pool.
TEST_F(OrdersTest, AnOrderIsSentOnceEvenWithPlacesToSpare) {
  Start({.orders = {{kJuice}}, .limit_type = ELevelLimitType::kDuration, .limit = 100, .appear = 2});
  // Longer than two appear times of 2, so a second and a third sending would have shown up by now.
  Wait(5);
  const auto& guests = RuntimeInfo::SharedRoleCollection().game_guests();
  // Counts the guests taken from the pool, since a repeated sending could take one without adding
  // a placed order.
  EXPECT_EQ(std::ranges::count_if(guests, [](const auto& guest) { return !guest->IsFreeGuest(); }), 1);
  EXPECT_EQ(Orders().GetPosTypeMissionsNum(), 1);
  EXPECT_TRUE(Order(0).is_mission_state_running());
}

// Going on to the next level from the middle of play sends every guest at the counter home with their orders, and
// the next level's guests come to an empty counter.
TEST_F(OrdersTest, TheNextLevelStartsWithNoneOfTheLastGuests) {
  Start({.orders = {{kJuice}, {kJuice}}, .limit_type = ELevelLimitType::kDuration, .limit = 100});
  WaitForOrders(2);
  // Weak pointers do not keep the guests alive, so they turn null only when the guests are really
  // destroyed.
  const WeakPtr<GameGuest> first = Order(0).guest(), second = Order(1).guest();
  Level().LevelGoNext();
  // Checked with no wait in between: the guests must be gone by the time LevelGoNext returns.
  EXPECT_EQ(first.get(), nullptr);
  EXPECT_EQ(second.get(), nullptr);
  WaitUntil([] { return Level().is_running() && Orders().GetPosTypeMissionsNum() > 0; });
  const auto& guests = RuntimeInfo::SharedRoleCollection().game_guests();
  // A guest left over from the last level would be busy without a placed order and make the first
  // count the larger one.
  EXPECT_EQ(std::ranges::count_if(guests, [](const auto& guest) { return !guest->IsFreeGuest(); }),
            Orders().GetPosTypeMissionsNum());
}

TEST_F(OrdersTest, NoGuestIsSentWhoCouldNotBeServedInTime) {
  Start({.orders = {{kJuice}, {kJuice}, {kJuice}, {kJuice}},
         .limit_type = ELevelLimitType::kDuration,
         .limit = 30,
         .appear = 10});
  // Read straight after Start, when the second guest is not yet due at 10: the number of orders
  // that fit into the 30 is settled in advance.
  EXPECT_EQ(Orders().GetPosTypeMissionsNum(), 2);
}

// A guest whose bubble is still springing in when the level ends is sent home: it neither starts waiting nor counts
// as one guest fewer to come.
TEST_F(OrdersTest, AGuestStillComingInWhenTheLevelEndsNeverWaits) {
  Start({.orders = {{kJuice}, {kJuice}}});
  // At the counter, its bubble on the way.
  WaitUntil([] { return Order(0).is_mission_state_comein() && Order(0).node()->z_order() == 3; });
  // Taken just before the level ends, so that any change afterwards comes from the guest who was
  // still arriving.
  const int guests_left = Level().cur_limit_guest_num();
  Level().LevelOver();
  // Long enough for the bubble to finish springing in, had its steps not been dropped.
  Wait(3);
  EXPECT_FALSE(Order(0).is_mission_state_running());
  EXPECT_EQ(Level().cur_limit_guest_num(), guests_left);
}

TEST_F(OrdersTest, LeavingDropsEveryPendingStep) {
  // With an appear time of 6, the wait of 20 at the end spans three more arrivals that would show
  // if their clock still ran.
  Start({.orders = {{kJuice}, {kJuice}, {kBurger}}, .condition = ELevelConditionType::kDustbin, .appear = 6});
  WaitForOrders(1);
  ServeJuice();
  // Leaves the payment for the juice under way at the exit. A turnover still at 0 at the end shows
  // that it was dropped too.
  Wait(1.2f);
  TapSource(kPatty);
  TapSource(kBun);
  DoubleTap(Slot(kBoard, 0));
  Level().ExitLevel();
  // The play screen is still there, with its come-ins, clocks and coins under way.
  Wait(20);
  EXPECT_TRUE(Level().is_level_state_exit());
  EXPECT_EQ(Level().cur_turnover(), 0);
}

TEST_F(OrdersTest, ADifficultySettingSwapsTheDishesOfNewOrders) {
  Start({.orders = {{kFries}, {kFries}}, .appear = 12});
  WaitForOrders(1);
  // The setting swaps in dishes that stand ready, so a finished juice has to be there before the
  // second guest asks.
  WaitUntil([] { return Slot(kJuicer, 0)->IsProduct(); });
  Level().SetDifficulty(EGameLevelDifficultType::kAtHand);
  WaitForOrders(2);
  EXPECT_EQ(Order(0).GetMissionFoodsSize(), 1);
  // The second order's one portion of fries has become three juices, while the first, already
  // running, still has its single dish.
  EXPECT_EQ(Order(1).GetMachineFoodNum(Machines().game_machine(kJuicer)), 3);

  // A list that holds dishes already keeps them, and the order takes only its own.
  std::vector<MainFoodInfo*> foods(3, FindDish(kBurger));
  // Three burgers go in and six dishes come out: the burgers stay and three juices are added. The
  // order itself must start with a juice, not with a burger from the caller's list.
  EXPECT_TRUE(Order(0).GetAdjustHardMissionFoods(foods, 0, false));
  EXPECT_EQ(foods.size(), 6u);
  EXPECT_EQ(Order(0).GetMissionFood(0), FindDish(kJuice));
}

// With nothing standing ready to swap in, an order asks for its own dishes rather than for none.
TEST_F(OrdersTest, AnOrderWithNothingToSwapInKeepsItsDishes) {
  Start({.orders = {{kFries}, {kFries}}});
  std::vector<GameMakingFood*> ready;
  Slots().GetProductMakingFoods(ready);
  // Guards the premise: with a product standing ready, the order could be swapped and the check
  // below would test something else.
  ASSERT_TRUE(ready.empty());
  Level().SetDifficulty(EGameLevelDifficultType::kAtHand);
  std::vector<MainFoodInfo*> shown;
  Order(1).GetAdjustMissionFoods(shown, 0, false);
  EXPECT_EQ(shown, std::vector{FindDish(kFries)});
}

// A guest who has asked keeps the dishes that the bubble shows, whatever the difficulty says meanwhile.
TEST_F(OrdersTest, AQuestionAboutARunningOrderLeavesItsDishes) {
  Start({.orders = {{kFries}}});
  WaitForOrders(1);
  // A juice is ready here, so a swap would be possible. The fries stay because the order is
  // already running, not for want of a substitute.
  WaitUntil([] { return Slot(kJuicer, 0)->IsProduct(); });
  Level().SetDifficulty(EGameLevelDifficultType::kAtHand);
  std::vector<MainFoodInfo*> wanted;
  // Asking must not change the order either, so both the returned list and the order's own first
  // dish are checked.
  Orders().GetRunningMissionsFoods(wanted, false, 0);
  EXPECT_EQ(wanted, std::vector{FindDish(kFries)});
  EXPECT_EQ(Order(0).GetMissionFood(0), FindDish(kFries));
}

TEST_F(OrdersTest, ScarceDishesComeFromTheWeakestMachine) {
  Start({});
  // The fryer's level is set below the juicer's, which makes fries the scarcest dish and juice the
  // next.
  User().GetMachineList().machine_info(kFryer)->set_cur_level(1);
  User().GetMachineList().machine_info(kJuicer)->set_cur_level(2);
  const auto pick = [](EGameLevelDifficultType type, int count) {
    std::vector<MainFoodInfo*> foods;
    Level().GetScarceMainFoods(foods, count, type);
    std::vector<int> ids;
    for (const MainFoodInfo* food : foods) ids.push_back(food->cls_id());
    return ids;
  };
  using enum EGameLevelDifficultType;
  EXPECT_EQ(pick(kDefault, 3), std::vector<int>());
  // The first number in the name is the size of the order, the second how many dishes come from
  // the weakest machine. Here that is two dishes, one of them fries, although three were asked
  // for.
  EXPECT_EQ(pick(kScarce2Of1, 3), (std::vector{kFries, kJuice}));
  EXPECT_EQ(pick(kScarce3Of2, 3), (std::vector{kFries, kFries, kJuice}));
  // The requested count caps the result: three fries would be due, but only two are asked for.
  EXPECT_EQ(pick(kScarce3Of3, 2), (std::vector{kFries, kFries}));
}

// Before its level the fryer stands closed, and nobody could serve its fries.
TEST_F(OrdersTest, ScarceDishesComeOnlyFromMachinesThatAreOpen) {
  StartShipped(kChapter, 5, 1);
  ASSERT_FALSE(Machines().game_machine(kFryer)->IsCondition());
  std::vector<MainFoodInfo*> foods;
  Level().GetScarceMainFoods(foods, 3, EGameLevelDifficultType::kScarce3Of1);
  // Three dishes are asked for and two come back: the closed fryer's share is not made up with
  // fries.
  EXPECT_EQ(foods.size(), 2u);
  EXPECT_EQ(std::ranges::count(foods, FindDish(kFries)), 0);
}

// A lookup outside the orders, an order to send that is not there, or a reshuffle without generated data, is logged
// by its place alone; the machines' lookup names itself in its message.
TEST_F(OrdersTest, LookupsOutsideTheKitchenAreLoggedInTheirOwnWords) {
  // Guests to spare, so that a further order would be sent.
  Start({.orders = {{kJuice}}, .limit = 5});
  const std::string orders = "Classes/Implementary/GameObject/Mission/FoodMissionCollection.cpp function:";
  const std::pair<std::function<bool()>, std::string> kCases[] = {
      {[] { return Orders().game_mission(1) == nullptr; }, orders + "game_mission "},
      {[] { return Orders().pre_game_mission(-1, true) == nullptr; }, orders + "pre_game_mission "},
      {[] { return Orders().next_game_mission(1, true) == nullptr; }, orders + "next_game_mission "},
      {[] {
         // With no order to pick, the call returns 3 and leaves the list empty.
         std::vector<GameFoodMission*> picked;
         return Orders().GetNextMissions(3, 1, picked, true) == 3 && picked.empty();
       },
       orders + "GetNextMissions "},
      {[] { return Machines().game_machine_for_index(-1) == nullptr; },
       "Assert failed: game_machine_for_index\nClasses/Implementary/GameObject/Machine/MachineCollection.cpp "
       "function:game_machine_for_index "},
      {[] {
         // This case has to stay last: it leaves the level and clears the generated data that the
         // lookups before it run against.
         Level().ExitLevel();
         RuntimeInfo::SharedLevelDataGenerator().ClearCustomLevels();
         Orders().RandomSortMission(true);
         return true;
       },
       orders + "RandomSortMission "},
  };
  for (const auto& [lookup, first_lines] : kCases) {
    EXPECT_TRUE(lookup());
    // The complaints are taken after each lookup, so each case is matched with its own text. Only
    // the beginning is compared, which leaves the rest of the message free.
    EXPECT_THAT(log().TakeComplaints(), testing::StartsWith(first_lines));
  }
}

}  // namespace
