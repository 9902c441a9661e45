/*
 * Checks how CustomLevelData shares out the dishes of a level among its orders, and which ranges
 * of dishes, orders and limit it offers for a level row. Most tests go through one helper, which
 * boots to the map, writes the numbers under test into the level's static row, makes empty orders
 * and lets a newly added CustomLevelData fill them. The row, the orders and the generator are
 * shared objects reached through accessors, so what a test reads depends on the last write to
 * them. The range tests change the row again after generating and ask the same data once more.
 */
#include <gtest/gtest.h>

#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Dynamic/ValueRange.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Enums/ELevelObjectiveType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Tests/Support/KitchenFixture.h"

using namespace engine;
using namespace kitchen;

namespace {

using enum ELevelProgressType;

class CustomLevelDataTest : public KitchenFixture {
 protected:
  // It brings the tomato. Of the two burgers with tomato, the one that contains the other counts as the new dish.
  static constexpr int kTomatoLevel = 108;
  static constexpr int kLettuceTomatoBurger = 107;

  // Looked up afresh on each call and dereferenced without a check, so the player's levels must be
  // loaded first; Row() depends on it too.
  static LevelInfo& Info() { return *User().GetLevelList().level(kTomatoLevel); }
  static StaticLevel& Row() {
    return *StaticLevelTbl::SharedStaticLevelTbl().static_levels_modify().at(Info().cls_id());
  }
  // The row keeps a list of three values for these settings; filling all three alike makes a
  // test's number hold whichever grade it generates.
  static std::vector<int> Thrice(int value) { return {value, value, value}; }

  // The order of steps matters: the row is written before the data is made from it, and the orders
  // must exist before UpdateMissions puts dishes into them. Each call replaces the shared orders,
  // so Order(i) shows the latest call only. The generator owns the returned data, which lasts
  // until ClearCustomLevels.
  CustomLevelData& Generate(ELevelProgressType grade, int foods, int orders, int income) {
    BootToMap();
    Row().set_foods_size(Thrice(foods));
    Row().set_missions_size(Thrice(orders));
    Row().set_incomes(Thrice(income));
    Row().set_cell_max_num(Thrice(3));
    Orders().ClearFoodMissions();
    Orders().InitFoodMissions(orders, true);
    CustomLevelData& data = *RuntimeInfo::SharedLevelDataGenerator().AddCustomLevel(&Info(), grade, true);
    data.UpdateMissions(true);
    return data;
  }
};

TEST_F(CustomLevelDataTest, OrdersAddUpToTheRowAndANewDishComesFirstAndAlone) {
  // Each round deals the dishes anew, so the rules below have to hold for ten deals, not for one
  // lucky one.
  for (int shuffle = 0; shuffle < 10; ++shuffle) {
    const CustomLevelData& data = Generate(kGrade1, 14, 7, 100);
    EXPECT_EQ(Order(0).GetMissionFoodsSize(), 1);
    EXPECT_EQ(Order(0).GetMissionFood(0)->cls_id(), kLettuceTomatoBurger);
    int foods = 0;
    int income = 0;
    for (int i = 0; i < 7; ++i) {
      foods += Order(i).GetMissionFoodsSize();
      income += Order(i).GetMissionIncome();
    }
    EXPECT_EQ(foods, 14);
    // Whole dishes rarely add up to the exact target, so the income may pass 100 but not fall
    // short; the excess is what the overflow reports.
    EXPECT_GE(income, 100);
    EXPECT_EQ(data.GetLevelIncomeOverflow(), income - 100);
    // Fourteen dishes served in one go split into combos of 5, 5 and 4.
    EXPECT_EQ(data.GetLevelComboMax(),
              2 * Info().GetChapterInfo()->GetComboValue(5) + Info().GetChapterInfo()->GetComboValue(4));
  }
  EXPECT_EQ(Generate(kGrade2, 14, 7, 100).GetSrcLevelNewFoodsNum(), 0);
}

TEST_F(CustomLevelDataTest, AnOrderedDishIsNewOnlyWhileThePoolStillHoldsIt) {
  CustomLevelData& data = Generate(kGrade1, 14, 7, 100);
  EXPECT_TRUE(data.IsSrcExistNewFood(false, 0));
  log().Allow("GetFoodsNumRange");
  Row().set_chapter_id(9999);
  // Called for its side effect: it works out the pool again, which comes out empty now that the
  // row names chapter 9999.
  data.GetFoodsNumRange();
  EXPECT_EQ(data.GetSrcFoodsSize(), 0);
  EXPECT_FALSE(data.IsSrcExistNewFood(false, 0));
}

TEST_F(CustomLevelDataTest, ARowThatCannotBeMetStillGivesEveryOrderADish) {
  // An income of 1 is reached by the first dish, so the list of chosen dishes ends there, although
  // the row asks for six. The orders left over are filled with the cheapest dish of the pool.
  const CustomLevelData& data = Generate(kGrade1, 6, 4, 1);
  EXPECT_EQ(data.GetMissionFoodsSize(), 1) << "the new dish covers the income";
  EXPECT_EQ(Order(3).GetMissionFood(0), data.GetSrcMinIncomeFood());
}

TEST_F(CustomLevelDataTest, EveryEntrysDataIsKeptUntilTheGeneratorIsCleared) {
  BootToMap();
  LevelDataGenerator& generator = RuntimeInfo::SharedLevelDataGenerator();
  generator.ClearCustomLevels();
  const CustomLevelData* first = generator.AddCustomLevel(&Info(), kGrade1, true);
  // A hundred more entries for the same level must neither move the first one nor hide it: the
  // pointer taken before them is still what the lookup returns.
  for (int entry = 0; entry < 100; ++entry) generator.AddCustomLevel(&Info(), kGrade2, true);
  EXPECT_EQ(generator.GetCustomLevelIndex(first), 0);
  EXPECT_EQ(generator.GetCustomLevel(&Info(), false), first);
  generator.ClearCustomLevels();
  EXPECT_EQ(generator.GetCurCustomLevel(), nullptr);
  EXPECT_EQ(generator.GetCustomLevel(&Info(), false), nullptr);
}

TEST_F(CustomLevelDataTest, TheEditorsRangesFollowTheRow) {
  CustomLevelData& data = Generate(kGrade2, 12, 8, 100);
  const int cheapest = data.GetSrcMinIncomeFood()->income();
  // Division rounded up: if the cheapest dish paid 30, (100 + 29) / 30 gives 4, as three would
  // bring only 90.
  EXPECT_EQ(data.GetFoodsNumRange().max, (100 + cheapest - 1) / cheapest);
  // With three dishes at most in an order, 13 dishes need 5 orders; with one in each they fill 13.
  EXPECT_EQ(data.GetMissionsNumRange(13), (ValueRange{5, 13}));

  Row().set_levels_limit_type(Thrice(ToInt(ELevelLimitType::kGuests)));
  Row().set_revive_times(Thrice(1));
  // Eight orders need eight guests, but the one revive brings some of them, so the limit itself
  // may be lower by that many.
  EXPECT_EQ(data.GetLimitRange(12, 8).min, 8 - WholeConstant(EConstantID::kReviveGuests));

  Row().set_levels_limit_type(Thrice(ToInt(ELevelLimitType::kDuration)));
  Row().set_revive_times(Thrice(0));
  Row().set_appears(Thrice(10));
  // Without revives to shorten it, the time must cover one more arrival, ten seconds after the
  // last.
  EXPECT_EQ(data.GetLimitRange(12, 9).min, data.GetLimitRange(12, 8).min + 10);
}

// The editor offers these counts, and pulls the row into them after every edit: whatever it offers, the orders must
// hand out every dish of the row, also on a first grade, where the dish that the level brings in has an order alone.
TEST_F(CustomLevelDataTest, TheEditorsFewestOrdersAndMostDishesStillHandOutEveryDish) {
  // Counts what the orders really hold rather than what the data says it chose.
  const auto handed_out = [] {
    int foods = 0;
    for (int i = 0; i < Orders().game_mission_size(); ++i) foods += Order(i).GetMissionFoodsSize();
    return foods;
  };
  BootToMap();
  // A copy, since the row's own list is overwritten below; without putting it back, the second
  // grade would begin with the objective left by the first.
  const std::vector<int> objective = Row().levels_objective_type();
  for (const ELevelProgressType grade : {kGrade1, kGrade2}) {
    Row().set_levels_objective_type(objective);
    for (const int foods : {6, 8, 13, 14}) {
      // The first call only provides data to ask, with one dish to an order; the second plays the
      // answer. Six dishes fit into two orders of three, but need three orders when the first
      // holds a single new dish.
      const int orders = Generate(grade, foods, foods, 100).GetMissionsNumRange(foods).min;
      Generate(grade, foods, orders, 100);
      EXPECT_EQ(handed_out(), foods) << foods << " dishes in " << orders << " orders, grade " << ToInt(grade);
    }
    // Served orders are the goal here, so the orders bound the dishes.
    Row().set_levels_objective_type(Thrice(ToInt(ELevelObjectiveType::kFee)));
    // Two orders have room for six dishes, or for four when the new dish stands alone.
    for (const int orders : {2, 4, 5}) {
      const int foods = Generate(grade, orders, orders, 300).GetFoodsNumRange(orders).max;
      Generate(grade, foods, orders, 300);
      EXPECT_EQ(handed_out(), foods) << foods << " dishes in " << orders << " orders, grade " << ToInt(grade);
    }
  }
  Row().set_levels_objective_type(objective);
}

TEST_F(CustomLevelDataTest, ADishPutTogetherFromReadyPartsAddsNoMakingTimeToTheLimit) {
  // Once the waffle lodge is open that far, its pool holds a waffle with cream, which no machine makes.
  BootToMap();
  LevelInfo& info = *User().GetLevelList().level(4, 11);
  User().GetChapterList().ForcePassTilLevel(info);
  StaticLevel& row = *StaticLevelTbl::SharedStaticLevelTbl().static_levels_modify().at(info.cls_id());
  row.set_levels_limit_type(Thrice(ToInt(ELevelLimitType::kDuration)));
  row.set_revive_times(Thrice(0));
  row.set_appears(Thrice(10));
  Orders().ClearFoodMissions();
  Orders().InitFoodMissions(row.mission_size(kGrade1), true);
  CustomLevelData& data = *RuntimeInfo::SharedLevelDataGenerator().AddCustomLevel(&info, kGrade1, true);
  data.UpdateMissions(true);
  bool machineless = false;
  for (int i = 0; i < data.GetSrcFoodsSize(); ++i) machineless |= !data.GetSrcFood(i)->GetMakingTimeMachine();
  // Without such a dish in the pool, the check below would pass without testing anything.
  ASSERT_TRUE(machineless);
  // Thirty orders ten seconds apart outlast any machine, so one more order is ten seconds more.
  EXPECT_EQ(data.GetLimitRange(0, 31).min, data.GetLimitRange(0, 30).min + 10);
}

TEST_F(CustomLevelDataTest, RangesThatCannotBeWorkedOutKeepTheRowAsItIs) {
  CustomLevelData& data = Generate(kGrade2, 12, 8, 100);
  for (const char* range : {"GetFoodsNumRange", "GetMissionsNumRange", "GetLimitRange"}) log().Allow(range);
  // The row is spoiled only after generating, because Generate needs its chapter and sets the cell
  // count itself. Each range then shrinks to the row's own number at both ends: 12 dishes, 8
  // orders, a limit of 77.
  Row().set_chapter_id(9999);
  Row().set_cell_max_num(Thrice(0));
  Row().set_levels_limit_type(Thrice(ToInt(ELevelLimitType::kDuration)));
  Row().set_levels_limit(Thrice(77));
  EXPECT_EQ(data.GetFoodsNumRange(), (ValueRange{12, 12}));
  EXPECT_EQ(data.GetMissionsNumRange(12), (ValueRange{8, 8}));
  EXPECT_EQ(data.GetLimitRange(12, 8), (ValueRange{77, 77}));
}

}  // namespace
