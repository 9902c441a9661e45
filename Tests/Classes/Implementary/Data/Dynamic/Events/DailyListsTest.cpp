/*
 * Checks that the seven-day sign-in, the daily tasks and the achievements move on, pay out and
 * survive a reload. Tests change the state through the lists or write a stored record directly,
 * then restart so that the next answers come from what was stored. Clock steps between restarts
 * stand for days passing. Some tests also change the shared static tables, which has to happen
 * before the restart that reads them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/Implementary/Data/Dynamic/Events/AchievementInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/AchievementList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DaySignList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Events/EAchievementType.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/DayWorkGradeType.h"
#include "Classes/Implementary/Data/Static/DaySignTbl.h"
#include "Classes/Implementary/Data/Static/StaticDayWorkTbl.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Tests/Support/ModelTest.h"

namespace {

using DailyListsTest = ModelTest;

DayWorkList& Works() { return User().GetDayWorkList(); }

// Reports progress under the current task's own logic type and progress id, so it counts whichever
// task was drawn. There must be a current task, since it is read without a null check.
bool Report(int count) {
  const StaticDayWork& task = Works().GetCurDayWorkInfo()->static_daywork();
  return Works().UpdateDayWorkInfo(task.logic_type(), task.progress_id(), count);
}

// Nine claims on successive days, across a year end, give places 0 to 6 and then 0 and 1. The
// restart after each claim shows that the claim was stored, as a second one gets nothing. The two
// clock steps at the end leave one day unclaimed, so the count falls back to 0 instead of going on
// to 2, and the flag of place 1 is cleared.
TEST_F(DailyListsTest, TheSignInRunsForSevenDaysInARow) {
  Start("clock 2028-12-28 12:00");
  DaySignList& days = User().GetDaySignList();
  EXPECT_FALSE(days.CheckCurDaySign()) << "not before the first tutorials";
  for (int day = 0; day < 9; ++day) {
    EXPECT_EQ(days.GetCurActiveDaySign(), day % 7);
    days.GetDaySignGift();
    Restart();
    EXPECT_EQ(days.GetDaySignGift(), nullptr);
    Restart("clock +1d");
  }
  Restart("clock +1d");
  EXPECT_EQ(days.GetCurActiveDaySign(), 0);
  EXPECT_FALSE(days.day_sign_info(EDaySignType{1})->is_get_gift());
}

// A day that the table lacks keeps its place: the later days and their stored flags stay where they belong.
TEST_F(DailyListsTest, ASignInDayMissingFromTheTableKeepsItsPlace) {
  Start("clock 2028-12-28 12:00");
  DaySignTbl& table = DaySignTbl::SharedDaysSignTbl();
  table.Clear();
  AddRows(table,
          R"([{"ID": 1, "NameID": 9001052, "RewardID": 9001001}, {"ID": 2, "NameID": 9001053, "RewardID": 9001010},
    {"ID": 4, "NameID": 9001055, "RewardID": 9001012}, {"ID": 5, "NameID": 9001056, "RewardID": 9001013},
    {"ID": 6, "NameID": 9001057, "RewardID": 9001014}, {"ID": 7, "NameID": 9001058, "RewardID": 9001015}])");
  // After the date come seven flags, where 0 marks a claimed day: the first two are taken and the
  // third, the one without a row, is next. Claiming it turns only that flag to 0, as the check of
  // the stored text shows.
  Store(ERecordId::kDaySign, "{" + Utils::getSystemYearDayForWeek() + ",0,0,1,1,1,1,1}");
  Restart("clock +1d");
  DaySignList& days = User().GetDaySignList();
  ASSERT_NE(days.day_sign_info(EDaySignType{6}), nullptr);
  EXPECT_TRUE(days.day_sign_info(EDaySignType{6})->IsLastDay());
  ASSERT_EQ(days.GetCurActiveDaySign(), 2);
  const DaySignInfo* gap = days.GetDaySignGift();
  ASSERT_NE(gap, nullptr);
  EXPECT_EQ(gap->GetName(), "");
  EXPECT_EQ(gap->GetRewardInfo(), nullptr);
  EXPECT_EQ(Stored(ERecordId::kDaySign).substr(11), "0,0,0,1,1,1,1}");
  EXPECT_NE(log().TakeComplaints().find("static_day_sign_ is null"), std::string::npos);
  // Puts the missing third row back into the shared table.
  AddRows(table, R"([{"ID": 3, "NameID": 9001054, "RewardID": 9001011}])");
}

TEST_F(DailyListsTest, ThreeTasksMakeADayAndMidnightBeginsTheNext) {
  Start();
  EXPECT_FALSE(Report(1)) << "not before their tutorial";
  User().FulfilTutor(ETutorId::kDailyTask);
  for (const DayWorkGradeType grade : {DayWorkGradeType::kFirst, DayWorkGradeType::kSecond, DayWorkGradeType::kThird}) {
    EXPECT_EQ(Works().cur_grade(), grade);
    EXPECT_FALSE(Works().CompleteCurDayWork());
    // Far more than a task needs: the percentage still stops at 100, and the surplus does not
    // complete the next grade, whose first claim is refused.
    Report(1000);
    Restart();
    EXPECT_EQ(Works().GetCurDayWorkPercent(), 100);
    EXPECT_TRUE(Works().CompleteCurDayWork());
  }
  Restart();
  EXPECT_TRUE(Works().IsEndDayWork());
  EXPECT_FALSE(Works().IsCurDayWorkComplete());

  // The clock moves first, then the tick passes the same 43,200 seconds to the list, which begins
  // the new day at its first grade.
  ASSERT_TRUE(Play("clock +12h"));
  Works().Tick(12 * 3600);  // Lands on midnight exactly.
  EXPECT_EQ(Works().cur_grade(), DayWorkGradeType::kFirst);
}

// A stored task that the table no longer holds could never be counted or claimed: the day draws one that exists.
TEST_F(DailyListsTest, AStoredTaskThatTheTableLacksIsDrawnAgain) {
  Start();
  // The record carries today's date, so it is the unknown task id, not an old day, that forces the
  // new draw. The stored progress of 3 must not pass to the new task.
  Store(ERecordId::kDayWorks, "{" + Utils::getSystemYearDay() + ",2,987654,3}");
  Restart();
  EXPECT_TRUE(Works().HasDayWork());
  ASSERT_NE(Works().GetCurDayWorkInfo(), nullptr);
  EXPECT_NE(Works().cur_daywork_id(), 987654);
  EXPECT_EQ(Works().cur_progress(), 0);
}

TEST_F(DailyListsTest, AnExchangeDrawsAnotherTaskThatThePlayerCanDo) {
  Start("include veteran");
  Works().ActiveDayWork(DayWorkGradeType::kThird, true);
  for (int draw = 0; draw < 40; ++draw) {
    const int before = Works().cur_daywork_id();
    // Gives the old task some progress first, so that the zero after the exchange shows a reset.
    Report(1);
    Works().ChangeCurDayWork();
    const DayWorkInfo& task = *Works().GetCurDayWorkInfo();
    EXPECT_NE(Works().cur_daywork_id(), before);
    EXPECT_EQ(Works().cur_progress(), 0);
    EXPECT_LE(task.static_daywork().progress_id(), 1) << task.GetDescribe();
    EXPECT_NE(task.GetWorkLevel(), nullptr) << task.GetDescribe();
  }
}

// Task 90 is the only row left, and it has grade 1. The first win brings it to 1 of 2, and the
// exchange finds no other task, so both the task and its progress stay. The second win completes
// it, and as no row exists for grade 2, claiming it ends the day.
TEST_F(DailyListsTest, WithNothingToDrawAnExchangeKeepsTheTaskAndANewGradeEndsTheDay) {
  Start("include veteran");
  User().Clear();
  StaticDayWorkTbl::SharedStaticDayWorkTbl().Clear();
  AddRows(
      StaticDayWorkTbl::SharedStaticDayWorkTbl(),
      R"([{"ID": 90, "GradeType": 1, "LogicType": 4, "Progress": "{1,2}", "DescribeID": 0, "IconID": 0, "RewardIds": "{}"}])");
  Restart();
  Win(109);
  Works().ChangeCurDayWork();
  EXPECT_EQ(Works().GetCurDayWorkProgressStr(), "1 / 2");
  Win(110);
  EXPECT_TRUE(Works().CompleteCurDayWork());
  EXPECT_TRUE(Works().IsEndDayWork());
}

TEST_F(DailyListsTest, AnAchievementPaysEachStepOnce) {
  Start();
  AchievementList& list = User().GetAchievementList();
  constexpr auto kIncome = EAchievementType::kIncome;
  EXPECT_TRUE(list.UpdateAchievementProgress(kIncome, 1500));
  EXPECT_EQ(list.achievement_info(kIncome)->GetProgressStr(), "1,000+ / 1,000");
  EXPECT_EQ(list.achievement_info(kIncome)->GetDescribe(), "Earn 1,000 coins.");
  // The three steps pay 2, 5 and 10, and a fourth claim pays 0. Restarting between claims shows
  // that the step reached is stored, so no step pays twice.
  for (const int value : {2, 5, 10, 0}) {
    EXPECT_EQ(list.GetAchievementReward(kIncome), value);
    Restart();
  }
}

TEST_F(DailyListsTest, AStoredAchievementRowRestoresItsOwnSlotAndProgressStopsAtTheTop) {
  Start();
  // Four rows: the fourth achievement is past the last of its thresholds {2, 3, 4}.
  Store(ERecordId::kAchievements, "[{0,0,1}.{0,0,1}.{0,0,1}.{2,9,1}]");
  Restart();
  AchievementList& list = User().GetAchievementList();
  const AchievementInfo& fourth = *list.achievement_info(EAchievementType{3});
  EXPECT_EQ(fourth.GetProgressStr(), "4+ / 4");
  EXPECT_EQ(fourth.GetPercent(), 100);
  // The update is accepted, but the progress stays at the stored 9, which is already past the top
  // threshold of 4.
  EXPECT_TRUE(list.UpdateAchievementProgress(EAchievementType{3}, 1));
  EXPECT_EQ(fourth.cur_progress(), 9);
  EXPECT_EQ(list.achievement_info(EAchievementType{4})->cur_progress(), 1) << "not stored: its starting value";
  EXPECT_EQ(list.achievement_info(EAchievementType::kCount), nullptr);
  EXPECT_THAT(
      log().TakeComplaints(),
      testing::StartsWith("Classes/Implementary/Data/Dynamic/Events/AchievementList.cpp function:achievement_info "))
      << "by its place alone";

  // A single row with step 9 replaces the four stored before.
  Store(ERecordId::kAchievements, "[{9,0,1}]");
  Restart();
  AchievementList& stored = User().GetAchievementList();
  const AchievementInfo& first = *stored.achievement_info(EAchievementType{0});
  EXPECT_EQ(first.cur_index(), 9) << "a stored step is set as stored, also past the ladder";
  // Past the ladder there is no threshold and no reward to read: each read complains and answers nothing.
  EXPECT_EQ(first.GetProgressStr(), "0 / 0");
  EXPECT_EQ(first.GetPercent(), 0);
  EXPECT_EQ(stored.GetAchievementReward(EAchievementType{0}), 0);
  // A claim that pays 0 leaves this flag set, and claiming again still pays 0.
  EXPECT_TRUE(first.is_cur_get_reward());
  EXPECT_EQ(stored.GetAchievementReward(EAchievementType{0}), 0);
  // Each read past the ladder is told by its place.
  const std::string complaints = log().TakeComplaints();
  EXPECT_THAT(complaints, testing::HasSubstr("StaticAchievementTbl.h function:progress line:"));
  EXPECT_THAT(complaints, testing::HasSubstr("StaticAchievementTbl.h function:reward line:"));
}

}  // namespace
