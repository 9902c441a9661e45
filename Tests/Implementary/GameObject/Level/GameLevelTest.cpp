#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Enums/ELevelObjectiveType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/EGameScreenID.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Tests/Support/GrowthRecords.h"
#include "Tests/Support/KitchenFixture.h"
#include "Tests/Support/ShippedEvents.h"

using namespace engine;
using namespace kitchen;

namespace {

using namespace grill;
using enum ELevelConditionType;

class GameLevelTest : public KitchenFixture {
 protected:
  // Serves so many glasses, each well inside the combo time of the last.
  void ServeJuices(int count) {
    for (int i = 0; i < count; ++i) {
      ServeJuice();
      Wait(0.5f);
    }
  }

  static int ComboValue(int length) { return Level().level_info()->GetChapterInfo()->GetComboValue(length); }
  static int Coins() { return User().GetEconomyList().user_economy().coins; }
};

const std::vector<std::vector<int>> kNineJuices(3, {kJuice, kJuice, kJuice});

TEST_F(GameLevelTest, AWinIsSavedAtOnceButPaidOnTheMap) {
  Start({.orders = {{kBurger}, {kBurger}}, .limit_type = ELevelLimitType::kDuration, .limit = 30});
  const int coins = Coins();
  MakeBurger();
  WaitForOrders(1);
  TapSlot(kBoard, 0);
  WaitUntil([] { return Level().is_level_state_over(); });
  EXPECT_NEAR(TimeUntil([] { return Level().is_level_state_success(); }), 3, 0.07f);
  const int income = FindDish(kBurger)->GetTurnover();
  EXPECT_EQ(Level().level_info()->cur_progress(), ELevelProgressType::kGrade2);
  EXPECT_EQ(Level().level_reward_income(), income);
  EXPECT_GT(Level().level_reward_exp(), 0);

  Level().HandleAdIncome();
  Level().ExitLevel();
  EXPECT_EQ(Coins(), coins);
  ScreenManager::SharedSceneManager().LoadingAndGoToScreen(EGameScreenID::kGameMap, true);
  WaitUntil([] { return !Level().CanGetLevelIncomeReward(); });
  EXPECT_EQ(Coins(), coins + 2 * income);
  EXPECT_EQ(Level().level_reward_exp(), 0);
}

// A restored saved game goes back to the logo, which reads the player anew: the level of the old player is forgotten,
// and the next one cooks and pays as ever.
TEST_F(GameLevelTest, AfterARestoreTheNextLevelPlaysOnTheNewPlayer) {
  Start({.orders = {{kBurger}}, .limit_type = ELevelLimitType::kDuration, .limit = 30});
  Level().ExitLevel();
  ScreenManager::SharedSceneManager().LoadingAndGoToScreen(EGameScreenID::kLogo, true);
  WaitUntil([] { return Screens().current_scene_id() == EGameScreenID::kGameMap && User().is_loaded(); }, 60);
  EXPECT_EQ(Level().level_info(), nullptr);
  // The boosters are those of the player read again, not of the one cleared.
  const FunctionPropList& boosters = User().GetFunctionPropList();
  for (int i = 0; i < boosters.function_prop_size(); ++i)
    EXPECT_EQ(Boosters().game_prop_for_index(i)->info(), boosters.function_prop_info(i)) << i;
  // The map settles in before a level is opened over it.
  Wait(3);
  Start({.orders = {{kBurger}}, .limit_type = ELevelLimitType::kDuration, .limit = 30});
  MakeBurger();
  WaitForOrders(1);
  TapSlot(kBoard, 0);
  WaitUntil([] { return Level().is_level_state_success(); });
}

TEST_F(GameLevelTest, AFullComboPaysAtOnceAndAShorterOneWhenItRunsOut) {
  Start({.orders = kNineJuices, .boosters = {EFunctionPropId::kMomentCookFinish}});
  WaitForOrders(3);
  ServeJuices(5);
  EXPECT_EQ(Level().cur_combo_coin(), ComboValue(5));
  ServeJuices(4);
  EXPECT_EQ(Level().cur_combo_num(), 4);
  EXPECT_EQ(Level().cur_combo_coin(), ComboValue(5));
  // The last guest is gone before the combo is: the result waits for it.
  WaitUntil([] { return Level().is_level_state_success(); });
  EXPECT_EQ(Level().GetTotalReward(), 9 * FindDish(kJuice)->GetTurnover() + ComboValue(5) + ComboValue(4));
}

// A combo of four is cashed on the tick its time runs out and broken on the next. A glass that lands between the two
// starts a combo of its own: the four are not paid again as five. The fifth glass is tapped a frame later each time
// until one lands there.
TEST_F(GameLevelTest, AGlassThatLandsAsAComboRunsOutStartsANewOne) {
  Start({.orders = std::vector<std::vector<int>>(14, {kJuice, kJuice, kJuice}),
         .patience = 600,
         .boosters = {EFunctionPropId::kMomentCookFinish}});
  bool landed_between = false;
  for (int late = 0; late < 7 && !landed_between; ++late) {
    WaitUntil([] { return Level().cur_combo_num() == 0 && Orders().GetRunningMissionsFoodNum() >= 5; });
    const int coins = Level().cur_combo_coin();
    ServeJuices(3);
    ServeJuice();
    const float lag = TimeUntil([] { return Level().cur_combo_num() == 4; });
    WaitUntil(
        [&] { return Level().cur_combo_duration() <= lag + static_cast<float>(3 - late) * Driver::kFrameSeconds; });
    ServeJuice();
    float time_left = Level().cur_combo_duration();
    WaitUntil([&] {
      if (Level().cur_combo_num() != 4) return true;
      time_left = Level().cur_combo_duration();
      return false;
    });
    landed_between = time_left <= 0 && Level().cur_combo_num() != 0;
    Wait(1);
    WaitUntil([] { return Level().cur_combo_num() == 0; });
    const int paid = Level().cur_combo_coin() - coins;
    EXPECT_TRUE(paid == ComboValue(4) || paid == ComboValue(5)) << "paid " << paid << ", tapped " << late;
  }
  EXPECT_TRUE(landed_between) << "no glass landed between the cash and the break";
}

// A dish served in the last moment lands after the time is up and makes a combo then: the win pays it too.
TEST_F(GameLevelTest, AComboMadeAfterTheTimeIsUpIsPaidWithTheWin) {
  Start({.orders = kNineJuices,
         .limit_type = ELevelLimitType::kDuration,
         .limit = 12,
         .boosters = {EFunctionPropId::kMomentCookFinish}});
  WaitForOrders(3);
  WaitUntil([] { return Level().cur_limit_time() < 2; });
  ServeJuices(2);
  WaitUntil([] { return Level().cur_limit_time() < 0.1f; });
  ServeJuice();
  WaitUntil([] { return Level().is_level_state_over(); });
  EXPECT_LT(Level().cur_combo_num(), 3) << "the third glass is still on its way";
  WaitUntil([] { return Level().is_level_state_success(); });
  EXPECT_EQ(Level().level_reward_income(), 3 * FindDish(kJuice)->GetTurnover() + ComboValue(3));
}

TEST_F(GameLevelTest, OnAComboLevelOnlyCombosCountAndTheDoublerDoublesThem) {
  Start({.orders = kNineJuices,
         .objective_type = ELevelObjectiveType::kCombo,
         .objective = 999,
         .boosters = {EFunctionPropId::kMomentCookFinish, EFunctionPropId::kDoubleFoodIncome}});
  WaitForOrders(3);
  ServeJuices(2);
  Wait(Level().GetComboTime());
  EXPECT_EQ(Level().cur_combo_num(), 0);
  ServeJuices(3);
  Wait(Level().GetComboTime());
  EXPECT_EQ(Level().GetLevelCurProgress(), 2 * ComboValue(3));
}

// Below an objective of ten a tenth is no dish at all: nothing served is the first tenth, anything more is past them
// all.
TEST_F(GameLevelTest, TheProgressDecileOfASmallObjectiveIsAllOrNothing) {
  Start({.orders = kNineJuices,
         .objective_type = ELevelObjectiveType::kFood,
         .objective = 4,
         .boosters = {EFunctionPropId::kMomentCookFinish}});
  WaitForOrders(3);
  EXPECT_EQ(Level().GetLevelProgressForParamValue(), 0);
  ServeJuices(1);
  WaitUntil([] { return Level().GetLevelCurProgress() == 1; });
  EXPECT_EQ(Level().GetLevelProgressForParamValue(), 10);
  EXPECT_FLOAT_EQ(Level().GetLevelProgress(), 25);
  ServeJuices(4);
  WaitUntil([] { return Level().GetLevelCurProgress() == 5; });
  EXPECT_FLOAT_EQ(Level().GetLevelProgress(), 125) << "a beaten objective goes past the full bar";
}

// Only the four known objectives can be met or show their amount; a level of any other kind is never won.
TEST_F(GameLevelTest, AnUnknownObjectiveIsNeverMetAndShowsNoAmount) {
  constexpr auto kUnknown = static_cast<ELevelObjectiveType>(5);
  Start({.orders = {{kJuice}}, .objective_type = kUnknown, .objective = 0});
  EXPECT_EQ(Level().GetLevelCurProgress(), 0);
  EXPECT_FALSE(Level().IsFullfilLevelObjective());
  EXPECT_EQ(Level().GetLevelProgressStr(), "0");
  EXPECT_EQ(Level().GetLevelProgress(), 0) << "there is no objective to divide by";
}

// Each tenth of an objective of 30 is 3 dishes, its upper bound included.
TEST_F(GameLevelTest, TheProgressDecileCountsWholeTenths) {
  Start({.orders = kNineJuices,
         .objective_type = ELevelObjectiveType::kFood,
         .objective = 30,
         .boosters = {EFunctionPropId::kMomentCookFinish}});
  WaitForOrders(3);
  for (const auto& [served, decile] : {std::pair(3, 0), std::pair(4, 1), std::pair(6, 1), std::pair(7, 2)}) {
    ServeJuices(served - Level().GetLevelCurProgress());
    WaitUntil([&] { return Level().GetLevelCurProgress() == served; });
    EXPECT_EQ(Level().GetLevelProgressForParamValue(), decile) << served;
  }
}

// The revive clears the reason of the failure, so its gems are booked against the reason as it was before.
TEST_F(GameLevelTest, AReviveForGemsIsBookedAgainstTheBrokenCondition) {
  Start({.orders = {{kBurger}, {kBurger}}, .condition = kFood});
  TapSource(kPatty);
  WaitUntil([] { return Level().IsConditionFailedForBrazelo(); });
  ASSERT_FALSE(Boosters().GetConditionReviveProp()->info()->CanUse());
  RuntimeInfo::SharedEconomyManager().LevelReviveForBuy([] { Level().HandleConditionReviveSuccess(); }, {});
  EXPECT_FALSE(Level().IsConditionFailed());
  EXPECT_THAT(Recorded(EGrowthFeatureId::kGemSpend, EGrowthParamId::kGemSink), ElementsAre(testing::EndsWith(":13")));
}

// A booster spent as the level starts is counted with the player's subscription, as every booster use is.
TEST_F(GameLevelTest, ABoosterSpentAtTheStartIsCountedWithTheSubscription) {
  Start({.orders = {{kJuice}}, .boosters = {EFunctionPropId::kMomentCookFinish}});
  WaitForOrders(1);
  EXPECT_THAT(Recorded(EGrowthFeatureId::kPropUse, EGrowthParamId::kVipTier), testing::ElementsAre("1:0"));
}

TEST_F(GameLevelTest, AScorchReviveBinsTheFoodAndRestartsTheRest) {
  Start({.orders = {{kBurger}, {kBurger}}, .condition = kFood});
  TapSource(kPatty);
  Wait(3);
  TapSource(kPatty);
  WaitUntil([] { return Level().IsConditionFailedForBrazelo(); });
  const float patience = Order(0).cur_mission_time();
  EXPECT_TRUE(Level().CheckCondition(kFood, nullptr)) << "a second breach counts for nothing";
  EXPECT_NEAR(TimeUntil([] { return Level().is_level_state_faild(); }), 3, 0.07f);
  Wait(20);
  EXPECT_EQ(Order(0).cur_mission_time(), patience);
  EXPECT_EQ(Level().GetLevelReviveProp(), Boosters().GetConditionReviveProp());

  Level().HandleConditionReviveSuccess();
  EXPECT_TRUE(Slot(kGrill, 0)->IsEmpty());
  EXPECT_TRUE(Slot<ProcessMakingFood>(kGrill, 1)->is_state_making());
  // The clock that was stopped with the scorched patty on it works again.
  Sources().game_basefood(kPatty)->TouchFood();
  WaitUntil([] { return Slot(kGrill, 0)->IsProduct() && Slot(kGrill, 1)->IsProduct(); }, 6);
}

TEST_F(GameLevelTest, AGuestWhoWouldLeaveStaysForTheRevive) {
  Start({.condition = kGuest, .patience = 10});
  EXPECT_FALSE(Level().CheckCondition(kDustbin, nullptr)) << "the level has no such condition";
  WaitUntil([] { return Level().is_level_state_faild(); });
  Level().HandleConditionReviveSuccess();
  EXPECT_TRUE(Order(0).is_mission_state_running());
  EXPECT_TRUE(Order(0).IsTimeFull());
}

// A guest whose come-in falls due after play has ended goes back to the queue, so that a revive can send it again
// instead of leaving its place at the counter taken by a guest who never walks up.
TEST_F(GameLevelTest, AGuestDueAfterPlayEndedComesAgainAfterTheRevive) {
  Start({.orders = {{kJuice}, {kJuice}}, .appear = 6});
  WaitForOrders(1);
  ASSERT_TRUE(Order(1).is_mission_state_active()) << "the second guest is on its way";
  Level().LevelOver();
  Wait(7);
  Level().LevelAddGuest();
  WaitUntil([] { return Order(1).is_mission_state_running(); }, 30);
}

TEST_F(GameLevelTest, ABreachFailsTheLevelWhenItsTipEndsAndEvenWhileAnotherTipShows) {
  for (const bool other_tip : {false, true}) {
    Start({.condition = kDustbin});
    TutorView& tips = *ViewManager::SharedViewManager().GetTutorView();
    if (other_tip) tips.AutoForceTips({0, 0, 10, 10}, 60, EStringId::kBreachGuestTip, {}, {}, false);
    Level().CheckCondition(kDustbin, Slot(kBoard, 0)->node());
    EXPECT_TRUE(tips.is_show_tips()) << other_tip;
    EXPECT_NEAR(TimeUntil([] { return Level().is_level_state_faild(); }), 3, 0.07f) << other_tip;
    EXPECT_TRUE(Level().IsConditionFailedForDusbin());
  }
}

TEST_F(GameLevelTest, LimitRevivesSetTheLimitAndBringGuestsAgain) {
  Start({.limit_type = ELevelLimitType::kDuration, .limit = 30});
  WaitUntil([] { return Level().is_level_state_faild(); }, 40);
  Level().LevelAddTime();
  EXPECT_EQ(Level().cur_limit_time(), WholeConstant(EConstantID::kReviveSeconds));
  WaitForOrders(1);

  Start({.patience = 10});
  WaitUntil([] { return Level().is_level_state_faild(); });
  Level().LevelAddGuest();
  EXPECT_EQ(Level().cur_limit_guest_num(), WholeConstant(EConstantID::kReviveGuests));
  WaitForOrders(1);
}

TEST_F(GameLevelTest, ARevivedPlayReportsEachHeartOnce) {
  Start({.orders = {{kJuice}}, .objective_type = ELevelObjectiveType::kFee, .objective = 99});
  const ChapterWorkInfo* task = User().GetChapterWorkList().GetChapterWorkInfoForKey(EChapterSubType::kLove, kChapter);
  ASSERT_TRUE(task);
  const int before = task->cur_progress();
  WaitForOrders(1);
  ServeJuice();
  WaitUntil([] { return Level().is_level_state_faild(); });
  Level().LevelAddGuest();
  Level().LevelSuccess();
  EXPECT_EQ(task->cur_progress(), before + 1);
}

TEST_F(GameLevelTest, APauseAtTheEndOfPlayDoesNotUndoTheEnd) {
  Start({.patience = 10});
  WaitUntil([] { return Level().is_level_state_over(); });
  Level().LevelPause();
  Level().LevelResume();
  EXPECT_TRUE(Level().is_level_state_over());
  WaitUntil([] { return Level().is_level_state_faild(); });
}

// The coins of the last guest, who left half served, land while the player has paused: the level waits under the
// pause sheet, which still answers, and ends once play goes on. A booster taken on the sheet is not spent on it.
TEST_F(GameLevelTest, ALastGuestWhoLeavesDuringAPauseEndsTheLevelOnlyWhenPlayGoesOn) {
  Start({.orders = {{kJuice, kJuice}}, .patience = 10});
  const FunctionPropInfo& doubler = *Boosters().game_prop(EFunctionPropId::kDoubleFoodIncome)->info();
  const int stock = doubler.GetStack();
  WaitForOrders(1);
  ServeJuice();
  WaitUntil([] { return Order(0).is_mission_state_timeout(); });
  ASSERT_TRUE(Play("back\nwait pause\nwait 10"));
  EXPECT_TRUE(Level().is_running());
  EXPECT_FALSE(Level().IsResultRunning());
  ASSERT_TRUE(Play("expect no Panel_lock\ntap pause/Panel_prop2\ntap pause/Button_continue\nexpect gone pause"));
  EXPECT_TRUE(Play("wait result_success/Button_continue 10"));
  EXPECT_EQ(doubler.GetStack(), stock);
}

TEST_F(GameLevelTest, AStartThatIsStillDueIsDroppedByLeavingButNotByAPause) {
  Start({});
  const auto restart = [] {
    Level().EnterLevel(kChapter, kLevel, ELevelProgressType::kGrade1, false);
    Level().LevelStart(true);
  };
  restart();
  Level().LevelPause();
  WaitUntil([] { return Level().is_running(); });
  restart();
  Level().ExitLevel();
  Wait(5);
  EXPECT_FALSE(Level().is_running());
}

TEST_F(GameLevelTest, OnlyAnEnteredLevelStartsAndAnEntryBuildsOneKitchen) {
  BootToMap();
  Level().LevelStart(false);
  EXPECT_FALSE(Level().is_level_state_run()) << "no level was ever entered";

  Start({});
  const auto sources = [] {
    std::vector<GameBaseFood*> foods;
    Sources().GetGameBaseFoods(foods);
    return foods.size();
  };
  const size_t kitchen = sources();
  Level().EnterLevel(kChapter, kLevel, ELevelProgressType::kUnlocked, true);
  EXPECT_EQ(sources(), kitchen);
  // The orders of the entry before are dropped, not added to.
  EXPECT_EQ(Orders().game_mission_size(), Level().level_info()->GetMissionSize(Level().GetCurLevelPlayProgressType()));
  log().Allow("GameLevel.cpp function:EnterLevel ");
  Level().EnterLevel(kChapter, 999, ELevelProgressType::kUnlocked, true);
  EXPECT_EQ(Level().level_info(), nullptr);
  Start({});

  Level().ExitLevel();
  // The record stays for the map, and is read at the first grade until the next entry.
  EXPECT_EQ(Level().GetCurLevelPlayProgressType(), ELevelProgressType::kUnlocked);
  EXPECT_GT(Level().GetLevelLimit(), 0);
  EXPECT_EQ(Level().GetLevelLimit(), Level().level_info()->GetLimit(ELevelProgressType::kGrade1));
  Level().LevelStart(false);
  Wait(5);
  EXPECT_TRUE(Level().is_level_state_exit());
  EXPECT_FALSE(Level().is_running());
}

TEST_F(GameLevelTest, ReplayAndNextLevelReuseTheKitchenInPlace) {
  StartShipped(kChapter, 2, 2);
  WaitForOrders(1);
  TapSource(kBun);
  Level().LevelPause();
  Level().LevelReplay();
  EXPECT_TRUE(Slot(kBoard, 0)->IsEmpty());
  EXPECT_EQ(Level().cur_limit_guest_num(), Level().GetLevelLimit());
  ASSERT_TRUE(Play("cook win"));

  const int income = Level().level_reward_income();
  Level().LevelGoNext();
  EXPECT_EQ(Level().level_info()->level_id(), 3);
  EXPECT_EQ(Level().level_reward_income(), income);
  WaitForOrders(1);
}

// The chapter view opens on the level after the last one entered or passed.
TEST_F(GameLevelTest, AMainLineLevelMovesTheLevelThatItsChapterProposes) {
  StartShipped(kChapter, 2, 1);
  const ChapterInfo& chapter = *User().GetChapterList().chapter(kChapter);
  EXPECT_EQ(chapter.cur_level_index(), 1);
  ASSERT_TRUE(Play("cook win"));
  EXPECT_EQ(chapter.cur_level_index(), 2);
}

// A party that goes by the chapters' own levels moves the one proposed as its levels are won, whether or not the party
// takes the win; a single party counts its levels itself and leaves the chapter's alone.
TEST_F(GameLevelTest, OnlyAPartyThatGoesByTheChapterMovesTheLevelItProposes) {
  for (const auto& [party, moved] : {std::pair{events::kGrandTour, 2}, std::pair{events::kPizzaCarnival, 1}}) {
    SCOPED_TRACE(party);
    StartShipped(kChapter, 2, 1);
    ChapterInfo& chapter = *User().GetChapterList().chapter(kChapter);
    chapter.UpdateCurLevelIndex(1);
    User().GetActivityList().set_cur_play_party_id(party);
    ASSERT_TRUE(Play("cook win"));
    EXPECT_EQ(chapter.cur_level_index(), moved);
    User().GetActivityList().set_cur_play_party_id(0);
  }
}

TEST_F(GameLevelTest, AHardLevelPaysItsStepsAndCountsItsClockUp) {
  BootToMap();
  const ChapterInfo& chapter = *User().GetChapterList().chapter(kChapter);
  StartShipped(kChapter, chapter.GetHardLevel()->level_id(), 1);
  EXPECT_EQ(Level().GetLevelLimitStr(), "00");
  EXPECT_FALSE(RuntimeInfo::SharedRuntimeInfo().CanConsumeEnergy());
  ASSERT_TRUE(Play("cook"));
  EXPECT_GE(Level().GetHardLevelRewardCoins(), chapter.static_chapter().hard_level_reward(0));
  EXPECT_EQ(Level().GetTotalReward(),
            Level().cur_turnover() + Level().cur_combo_coin() + Level().GetHardLevelRewardCoins());
}

}  // namespace
