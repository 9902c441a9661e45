/*
 * Plays levels through the list's entry, win and failure calls and checks what that does to
 * grades, keys, play counts, difficulty, advice and texts. Most expectations rest on rows laid
 * over the static level table at Start(), which give a level known objectives, limits, conditions
 * or targets. LevelList holds the figures shared between levels, such as the flow that failures
 * lower, while LevelInfo answers for one level and grade. Tests that restart check the stored form
 * as well, since the model is then read back from its records. Level ids carry the chapter in
 * front, so 201 is the first level of chapter 2.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/GameItemEntry.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Clock.h"
#include "Tests/Support/KitchenFixture.h"
#include "Tests/Support/ModelTest.h"

namespace {

using Grade = ELevelProgressType;
using testing::StartsWith;

class LevelListTest : public ModelTest {
 protected:
  static LevelList& levels() { return User().GetLevelList(); }
  // Dereferences the lookup without a check, so the id must exist in the level table. Fetching the
  // level on each call keeps it valid after a Restart().
  static LevelInfo& level(int id) { return *levels().level(id); }

  // Level 201 becomes a timed coin level, then a timed heart level, then one that expects revives.
  void StartInSecondChapter() {
    Start(
        "",
        R"("level_overlay": [{"ID": 201, "ObjectiveType": "{1,2,1}", "Objective": "{1000,9,9}", "LimitType": "{1,1,1}",
      "Limit": "{90,90,90}", "WaitingTime": "{20,20,20}", "Appear": "{2,2,2}", "ReviveTimes": "{0,0,1}", "FailedReference": "{2,2,2}",
      "LevelsFlowParams": "[{1,2,-3,-40,-5,-6,0,-7,0,0}.{0,0,0,0,0,0,0,0,0,0}.{0,0,0,0,0,0,0,0,0,0}]"}])");
    // Proves that the overlay took hold before anything is built on it. A failed ASSERT leaves
    // this helper but not the calling test, which would run on with the second chapter unopened.
    ASSERT_EQ(level(201).GetObjective(Grade::kGrade1), 1000);
    WinAll(101, 121);
    User().GetChapterList().chapter(2)->OpenChapter(true);
  }
};

TEST_F(LevelListTest, APassWinsOneGradeAndTheKeyOnceAndUnlocksTheNextLevel) {
  Start();
  // Level 102 is still locked, so entering it gives no level. The win on 101 then opens it: in the
  // record 101 holds grade 1, 102 holds 0 and 103 is still at -1.
  EXPECT_EQ(levels().EnterLevel(102, Grade::kGrade1, true), nullptr);
  Win(101);
  EXPECT_THAT(Stored(ERecordId::kLevels), StartsWith("[{101,1,0,0,100,1,0,0}.{102,0,0,0,0,1,0,0}.{103,-1,"));
  // The displayed grade and key lag behind the stored ones: the win is already in the record, but
  // the map has not shown it yet.
  EXPECT_EQ(level(101).GetDisplayProgress(), Grade::kUnlocked);
  EXPECT_EQ(level(101).GetChapterInfo()->GetMapCurKeyNumDisplay(), 0) << "the key is still flying";
  // Together with the first win this makes four. The third reaches grade 3, the highest, so the
  // fourth adds a play but no grade or second key, and the success count stands at 3.
  for (int more = 0; more < 3; ++more) Win(101);

  Restart();
  EXPECT_EQ(level(101).cur_progress(), Grade::kGrade3);
  EXPECT_EQ(User().GetMapList().map(1)->cur_key_num(), 1);
  EXPECT_EQ(levels().total_play_level_count(), 4);
  EXPECT_EQ(levels().continuous_success_count(), 3);
}

// The level runtime leaves a level for the map and again before the next entry; the minutes of the run count once.
TEST_F(LevelListTest, ALevelsMinutesCountOnceHoweverOftenItIsLeft) {
  Start();
  // Leaving with no level entered must add nothing, or the total at the end would not be exactly
  // the 10 minutes of the one run.
  levels().ExitLevel();
  ASSERT_TRUE(levels().EnterLevel(101, Grade::kGrade1, true));
  engine::Clock::Advance(10 * 60);
  levels().ExitLevel();
  levels().ExitLevel();
  EXPECT_EQ(levels().game_level_duration(), 10);
}

TEST_F(LevelListTest, ReadsOldRowsAndTakesGradesFromLevelsThatKeepNone) {
  Start();
  AddRows(StaticLevelTbl::SharedStaticLevelTbl(), R"([{"ID": 1, "ChapterID": 9, "LevelID": 1}])");
  // The first group has seven values and no id, and is read as level 1 with grade 2 and an income
  // of 350. The others start with their id. Levels 122 and 10101 keep no grade, so their 2 and 3
  // are dropped, and 9 is no grade at all, which leaves 102 locked.
  Store(ERecordId::kLevels, "[{2,1,0,350,1,0,0}.{122,2,0,0,0,1,0,0}.{10101,3,0,0,0,1,0,0}.{102,9,0,0,0,1,0,0}]");
  Restart();
  EXPECT_EQ(level(1).cur_progress(), Grade::kGrade2);
  EXPECT_EQ(level(1).highest_income(), 350);
  EXPECT_TRUE(level(122).IsLevelProgressMin() && level(10101).IsLevelProgressMin());
  EXPECT_TRUE(level(102).IsLevelLock());
}

TEST_F(LevelListTest, FailuresCountNearMissesAndEaseTheLevel) {
  StartInSecondChapter();
  levels().EnterLevel(201, Grade::kGrade1, true);
  // The objective is 1000. An income of 870 is not yet a near miss and 880 is, so the boundary
  // lies between them, and a plain failure leaves the limit of 90 alone.
  levels().FailedLevel(201, Grade::kGrade1, 870, 100);
  EXPECT_EQ(level(201).cur_grade_edged_count(), 0);
  EXPECT_EQ(level(201).GetLimit(Grade::kGrade1), 90);
  levels().FailedLevel(201, Grade::kGrade1, 880, 100);
  // The flow takes the row's -3 once and its -40 for each of the two failures, which gives -83.
  EXPECT_EQ(levels().user_levels_flow(), -3 - 2 * 40);

  Restart();
  EXPECT_EQ(level(201).cur_grade_edged_count(), 1);
  // One near miss is worth one step of extra time on this timed level, and the easing is still
  // there after the restart.
  EXPECT_EQ(level(201).GetLimit(Grade::kGrade1), 90 + ConstantValue(EConstantID::kDurationPerDegree));
  // A third failure brings the flow down to its lower bound. The win after it clears both the
  // easing and the failure count, so the next grade starts untuned.
  levels().FailedLevel(201, Grade::kGrade1, 0, 100);
  EXPECT_EQ(levels().user_levels_flow(), levels().GetUserLevelsFlowMin());
  Win(201);
  EXPECT_FALSE(level(201).IsCurGradeDifficultyDegreeChange());
  EXPECT_EQ(level(201).cur_grade_failed_count(), 0);
}

TEST_F(LevelListTest, AStrongPlayerMakesEachEntryHarderUpToABound) {
  StartInSecondChapter();
  // The win moves the level on to grade 2, the heart level of the overlay, whose appear time is 2,
  // waiting time 20 and limit 90.
  Win(201);
  // The doubled braces are fmt's escapes for literal ones, so the record becomes the maximum flow
  // inside a single pair of braces. The flow is read at Restart(), so it must be stored before
  // that.
  Store(ERecordId::kLevelsGlobal, fmt::format("{{{}}}", levels().GetUserLevelsFlowMax()));
  Restart();
  // Nine entries are enough to reach the bound, where the degree stops. Harder means a lower
  // degree: guests appear after 1 instead of 2 and wait 17 instead of 20, while the limit stays at
  // 90.
  for (int entry = 0; entry < 9; ++entry) levels().EnterLevel(201, Grade::kGrade2, true);
  EXPECT_EQ(level(201).cur_grade_difficulty_degree(), ConstantValue(EConstantID::kDifficultyDegreeMin));
  EXPECT_EQ(level(201).GetMissionAppearTime(Grade::kGrade2), 1);
  EXPECT_EQ(level(201).GetFullWaitingTime(Grade::kGrade2), 17);
  EXPECT_EQ(level(201).GetLimit(Grade::kGrade2), 90);

  Win(201);
  levels().EnterLevel(201, Grade::kGrade3, true);
  EXPECT_FALSE(level(201).IsCurGradeDifficultyDegreeChange()) << "a grade that expects revives is never tuned";
}

TEST_F(LevelListTest, RecommendsTheCheaperUpgradeThenABoosterThenAnyUpgrade) {
  // Grade 3 has an objective of no known kind, which asks for no upgrade even with a target open.
  Start("", R"("level_overlay": [{"ID": 101, "ObjectiveType": "{1,3,5}", "ConditionType": "{0,14,0}",
    "TargetsIds": "[{1001012,1001523}.{1001012}.{1001523}]"}])");
  // Joins type and id so that one comparison covers both; an id of 0 stands for no particular
  // item.
  const auto wish = [](Grade grade) {
    const GameItemEntry entry = level(101).GetWishLevelupObj(grade);
    return std::pair(entry.obj_type(), entry.obj_id());
  };
  // Grade 1 has two open targets. With the grill at level 2 the bun is advised, and once the bun
  // is at level 2 as well the advice turns to the grill.
  User().GetMachineList().machine_info(grill::kGrill)->set_cur_level(2);
  EXPECT_EQ(wish(Grade::kGrade1), std::pair(EGameObjectType::kBaseFood, grill::kBun));
  User().GetBaseFoodList().basefood_info(grill::kBun)->set_cur_level(2);
  EXPECT_EQ(wish(Grade::kGrade1), std::pair(EGameObjectType::kMachine, grill::kGrill));
  // Grade 2 is held by its condition and not by an objective that one upgrade would serve, so
  // without boosters the answer is a machine with no id.
  EXPECT_EQ(wish(Grade::kGrade2), std::pair(EGameObjectType::kMachine, 0));
  EXPECT_EQ(wish(Grade::kGrade3), std::pair(EGameObjectType::kNone, 0));

  User().set_is_business(true);  // Every booster is active.
  // Condition type 14 joins dustbin, food and submit, so several boosters fit. The two calls rank
  // them differently: the wish for an upgrade names kNoCookFailed and the wish for a prop
  // kSubmitFoodHelper.
  EXPECT_EQ(wish(Grade::kGrade2), std::pair(EGameObjectType::kFunctionProp, ToInt(EFunctionPropId::kNoCookFailed)));
  EXPECT_EQ(level(101).GetWishProp(Grade::kGrade2).obj_id(), ToInt(EFunctionPropId::kSubmitFoodHelper));
  // The recommendation takes no grade; it follows the condition that the last play failed on,
  // which is set by hand here.
  levels().set_last_play_failed_condition(ELevelConditionType::kSubmit);
  EXPECT_EQ(levels().GetRecommendObj().obj_id(), ToInt(EFunctionPropId::kSubmitFoodHelper));
}

// Each walk names itself, once, for a target that names no shop item, and goes on to the next target.
TEST_F(LevelListTest, ATargetWithNoShopItemIsToldByTheWalkThatMetIt) {
  Start("", R"("level_overlay": [{"ID": 101, "TargetsIds": "[{99,1001523}.{99}.{99}]"}])");
  // The name serves three times: in the trace, in the choice of the expected answer and as the
  // function name in the log pattern. It must therefore match the method's name exactly.
  const struct {
    const char* walk;
    std::function<bool()> finds_open_target;
  } walks[] = {
      {"GetBaseFoodUnfulfilledTarget",
       [] { return !level(101).GetBaseFoodUnfulfilledTarget(Grade::kGrade1).IsObjNull(); }},
      {"GetMachineUnfulfilledTarget",
       [] { return !level(101).GetMachineUnfulfilledTarget(Grade::kGrade1).IsObjNull(); }},
      {"IsFulfilAllTargets", [] { return level(101).IsFulfilAllTargets(Grade::kGrade1); }},
  };
  for (const auto& walk : walks) {
    SCOPED_TRACE(walk.walk);
    // Wrapped in a string_view because comparing two plain char pointers would compare addresses
    // and not text.
    EXPECT_EQ(walk.finds_open_target(), std::string_view(walk.walk) != "GetBaseFoodUnfulfilledTarget");
    // MatchesRegex has to match the whole text, so a second complaint from the same walk, or one
    // from another function, fails the test.
    EXPECT_THAT(log().TakeComplaints(),
                testing::MatchesRegex(fmt::format("[^ ]*/LevelInfoAdvice.cpp function:{} line:[0-9]+\n", walk.walk)));
  }
}

// Levels 201 and 202 are held by their time and by their guests.
TEST_F(LevelListTest, UntunedLimitsStayWithinTheirKindsBounds) {
  Start("", R"("level_overlay": [{"ID": 201, "LimitType": "{1,1,1}"}, {"ID": 202, "LimitType": "{2,2,2}"}])");
  const struct {
    int level, steps, strategy_value, checked, check;
  } cases[] = {
      {201, 3, 15, 100, 100}, {201, 10, 30, 700, 600}, {201, -1, 0, 10, 30}, {202, 2, 2, 1, 3}, {202, 5, 3, 61, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("level {}, {} steps", c.level, c.steps));
    EXPECT_EQ(level(c.level).GetLimitStrategyValue(Grade::kGrade1, c.steps), c.strategy_value);
    EXPECT_EQ(level(c.level).GetLimitCheck(Grade::kGrade1, c.checked), c.check);
  }
}

TEST_F(LevelListTest, NamesALevelByItsKind) {
  Start();
  EXPECT_EQ(level(209).GetLevelFullName(), "Level 2-9");
  EXPECT_EQ(level(10103).GetLevelFullName(), "Level 03");
  EXPECT_EQ(level(122).GetLevelFullName(), level(122).GetLevelTitle());
  // The number after the underscore follows the grades won: 0 here, and 3 for level 101 after
  // three wins in the last test.
  EXPECT_EQ(level(301).GetAnalyticMapCode() + level(301).GetAnalyticChapterCode() + level(301).GetAnalyticLevelCode(),
            "map2chapter03level01_0");
}

// Each grade of the five levels carries one condition type; together they cover every single and combined type.
TEST_F(LevelListTest, ConditionTypesAnswerEachOfTheirSingleConditions) {
  // The types run from 0 to 14 across levels and grades, so a row's type is (level - 201) * 3 plus
  // the grade's place from 0. Level 203 at grade 2 has type 2 * 3 + 1 = 7.
  Start("", R"("level_overlay": [{"ID": 201, "ConditionType": "{0,1,2}"}, {"ID": 202, "ConditionType": "{3,4,5}"},
      {"ID": 203, "ConditionType": "{6,7,8}"}, {"ID": 204, "ConditionType": "{9,10,11}"},
      {"ID": 205, "ConditionType": "{12,13,14}"}])");
  using C = ELevelConditionType;
  using enum ELevelProgressType;
  struct Case {
    int level;
    Grade grade;
    bool guest, dustbin, food, wrong_dish;
    EStringId tip;
    std::vector<C> shown;
  };
  // With several conditions one tip wins: dustbin before scorched food, then guests, then the
  // wrong dish. Icons appear just for the types that join three conditions, in an order of their
  // own: type 13 shows submit before dustbin.
  const Case cases[] = {
      {201, kGrade1, false, false, false, false, EStringId::kNone, {}},
      {201, kGrade2, true, false, false, false, EStringId::kConditionGuestTip, {}},
      {201, kGrade3, false, true, false, false, EStringId::kConditionDustbinTip, {}},
      {202, kGrade1, false, false, true, false, EStringId::kConditionScorchTip, {}},
      {202, kGrade2, true, false, true, false, EStringId::kConditionScorchTip, {}},
      {202, kGrade3, true, true, false, false, EStringId::kConditionDustbinTip, {}},
      {203, kGrade1, false, true, true, false, EStringId::kConditionDustbinTip, {}},
      {203, kGrade2, true, true, true, false, EStringId::kConditionDustbinTip, {C::kGuest, C::kDustbin, C::kFood}},
      {203, kGrade3, false, false, false, true, EStringId::kBreachWrongDishTip, {}},
      {204, kGrade1, true, false, false, true, EStringId::kConditionGuestTip, {}},
      {204, kGrade2, false, true, false, true, EStringId::kConditionDustbinTip, {}},
      {204, kGrade3, false, false, true, true, EStringId::kConditionScorchTip, {}},
      {205, kGrade1, true, false, true, true, EStringId::kConditionScorchTip, {C::kGuest, C::kFood, C::kSubmit}},
      {205, kGrade2, true, true, false, true, EStringId::kConditionDustbinTip, {C::kGuest, C::kSubmit, C::kDustbin}},
      {205, kGrade3, false, true, true, true, EStringId::kConditionDustbinTip, {C::kDustbin, C::kFood, C::kSubmit}},
  };
  for (const Case& c : cases) {
    const LevelInfo& info = level(c.level);
    SCOPED_TRACE(fmt::format("level {} grade {}", c.level, ToInt(c.grade)));
    EXPECT_EQ(info.IsNoCondition(c.grade), !c.guest && !c.dustbin && !c.food && !c.wrong_dish);
    EXPECT_EQ(info.IsNoGuestGoneCondition(c.grade), c.guest);
    EXPECT_EQ(info.IsNoDustbinUsedCondition(c.grade), c.dustbin);
    EXPECT_EQ(info.IsNoFoodFailedCondition(c.grade), c.food);
    EXPECT_EQ(info.IsNoSubmitErrorCondition(c.grade), c.wrong_dish);
    EXPECT_EQ(info.GetConditionTips(c.grade), c.tip == EStringId::kNone ? "" : GameText(c.tip));
    // Runs from one below the first icon to one past the third, so both ends of the range must
    // answer with null.
    for (int index = -1; index <= 3; ++index) {
      const bool has_icon = index >= 0 && index < std::ssize(c.shown);
      EXPECT_EQ(info.GetConditionIconResForIndex(c.grade, index),
                has_icon ? StaticLevel::level_condition_icon_res(c.shown[index]) : nullptr)
          << "index " << index;
    }
  }
}

TEST_F(LevelListTest, DescribesExperienceNamesAndTitlesOfAGrade) {
  // The revives expected at grade 2 are what turn its title into the tough one; grade 1 expects
  // none and keeps the plain title.
  Start("", R"("level_overlay": [{"ID": 101, "GetExp": "{10,20,30}", "ReviveTimes": "{0,2,0}"}])");
  LevelInfo& first = level(101);
  EXPECT_EQ(first.GetObjectiveTitleStr(Grade::kGrade1), GameText(EStringId::kObjective));
  EXPECT_EQ(first.GetObjectiveTitleStr(Grade::kGrade2),
            GameText(EStringId::kObjective) + " - " + GameText(EStringId::kToughLevel));
  // The experience on offer belongs to the next grade to win: 10 at first, 20 after one win, and 0
  // after the third, when 10 + 20 + 30 = 60 have been passed.
  EXPECT_EQ(first.GetLevelExp(), 10);
  Win(101);
  EXPECT_EQ(first.GetLevelExp(), 20);
  EXPECT_EQ(first.GetCurRewardExp(), 10);
  Win(101);
  Win(101);
  EXPECT_EQ(first.GetLevelExp(), 0) << "all grades passed";
  EXPECT_EQ(first.GetPassedLevelExp(), 60);
  EXPECT_EQ(level(102).GetLevelExp(), level(102).static_level().exp(Grade::kGrade1));
  EXPECT_EQ(level(120).GetLevelExp(), 0) << "locked";

  EXPECT_EQ(level(109).GetLevelName(), "09");
  EXPECT_EQ(level(110).GetLevelName(), "10");
  EXPECT_EQ(first.GetAnalyticLevelCode(), "level01_3");
  // Taken from the chapter's own row, so the test does not depend on which id the hard level has.
  const int hard = User().GetChapterList().chapter(1)->static_chapter().hard_level_id();
  EXPECT_EQ(level(hard).GetLevelFullName(), GameText(EStringId::kHardLevel));
  EXPECT_EQ(level(hard).GetLevelTitle(), GameText(EStringId::kHardLevel));
  EXPECT_EQ(level(hard).GetObjectiveTitleStr(Grade::kGrade1),
            GameText(EStringId::kObjective) + " - " + GameText(EStringId::kChallengeLevel));
  EXPECT_FALSE(first.IsMissionWaiting(Grade::kGrade1, 0));
}

}  // namespace
