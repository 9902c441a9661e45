/*
 * Checks how chapter tasks count, pay out, list themselves and read their stored state, on a user
 * model rebuilt by the fixture. Two rows with known steps enter the static table first, so
 * expected numbers can be worked out by hand. Progress comes from direct updates, won levels or a
 * stored record and is read back through task(). A restart inside a test shows that the state
 * survives being saved and loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"
#include "Tests/Support/ModelTest.h"

namespace {

class ChapterWorkListTest : public ModelTest {
 protected:
  // Tasks 1 and 2 become a counting task of four steps and a chapter's grade task.
  void SetUp() override {
    // The rows go in between Start() and Restart(), so the tasks the tests see are built from
    // them.
    Start();
    AddRows(StaticChapterWorkTbl::SharedStaticChapterWorkTbl(), R"([
      {"ID": 1, "Type": 15, "ChapterID": 1, "NameIds": "{0,0,0,0}", "DescribeID": 0, "Progress": "[{1,5}.{1,8}.{1,20}.{1,30}]", "RewardEconomy": "{0,0,0,0}"},
      {"ID": 2, "Type": 4, "ChapterID": 1, "NameIds": "{0,0,0}", "DescribeID": 0, "Progress": "[{1,1}.{1,2}.{1,3}]", "RewardEconomy": "{0,0,0}"}])");
    Restart();
  }

  static ChapterWorkList& works() { return User().GetChapterWorkList(); }
  // Looks the task up anew on each call, so it can be used on both sides of a Restart(). The
  // pointer is not checked, so the id must name an existing task.
  static ChapterWorkInfo& task(int id) { return *works().chapter_work_info(ChapterWorkTypeOf(id)); }
};

TEST_F(ChapterWorkListTest, ACountRunsOnFromStepToStep) {
  works().UpdateChapterWorkInfo(EChapterSubType::kOrderComplete, 2, 9);
  EXPECT_EQ(task(1).GetProgressStr(), "0 / 5");
  works().UpdateChapterWorkInfo(EChapterSubType::kOrderComplete, 1, 9);
  Restart();
  EXPECT_EQ(works().GetCompleteTipsChapterWork(), &task(1));
  // A reward does not spend the count: 9 passes the steps at 5 and 8, which pays twice, and then
  // stands at 9 of 20, or 45 percent.
  EXPECT_TRUE(task(1).GetCurReward());
  EXPECT_TRUE(task(1).GetCurReward());
  EXPECT_FALSE(task(1).GetCurReward());
  EXPECT_EQ(task(1).GetProgressPercent(), 45);
}

TEST_F(ChapterWorkListTest, AGradeTaskFollowsTheLevelsBothWays) {
  WinAll(101, 121);
  Restart();
  EXPECT_EQ(works().GetChapterWorkReward(2), &task(2));
  task(2).GetCurReward();
  EXPECT_TRUE(task(2).IsGradeComplte(1));
  EXPECT_FALSE(User().GetChapterList().CheckChapterAchievement(1));
  // A collected grade is not final: once the levels are reset and the chapter is checked again,
  // grade 1 is open.
  User().GetChapterList().chapter(1)->ForceResetAllLevels();
  User().GetChapterList().CheckChapterAchievement(1);
  EXPECT_FALSE(task(2).IsGradeComplte(1));
}

TEST_F(ChapterWorkListTest, ShowsTheFocusThenRewardsAndTheFinishedLast) {
  task(1).ForceFulfill();
  EXPECT_TRUE(task(1).IsCurIndexMax());
  task(12).set_cur_progress(1'000'000);
  std::vector<ChapterWorkInfo*> shown{&task(2)};
  works().GetAllWorks(shown, 7);
  EXPECT_EQ(shown[0], &task(2)) << "what the list held stays in front";
  EXPECT_EQ(shown[1], &task(7));
  EXPECT_EQ(shown[2], &task(12));
  EXPECT_EQ(shown.back(), &task(1));
}

TEST_F(ChapterWorkListTest, ADescriptionWithNoTextIsToldByItsPlace) {
  EXPECT_EQ(task(1).GetDescribe(), "");
  EXPECT_THAT(log().TakeComplaints(),
              testing::MatchesRegex("[^ ]*/ChapterWorkInfo.cpp function:GetDescribe line:[0-9]+\n"));
  EXPECT_NE(task(3).GetDescribe(), "");
  EXPECT_EQ(log().TakeComplaints(), "");
}

// Reading ends after a group without a fourth value: an older build's, or one too short to hold a state.
TEST_F(ChapterWorkListTest, ABrokenGroupLeavesItsTaskAlone) {
  // Groups match tasks by position. The short third group still gives task 3 its 12, while the
  // lone {1} ends the reading before task 3 is reached.
  for (const auto& [stored, third] : std::vector<std::pair<std::string, int>>{
           {"[{-1,3,1,1}.{0,0,1,1}.{1,12,1}.{1,12,1,1}]", 12},
           {"[{-1,3,1,1}.{1}.{1,12,1}.{1,12,1,1}]", 0},
       }) {
    Store(ERecordId::kChapterWorks, stored);
    Restart();
    EXPECT_EQ(task(1).GetProgressStr(), "0 / 5") << stored;
    EXPECT_EQ(task(3).cur_progress(), third) << stored;
    EXPECT_EQ(task(4).cur_progress(), 0) << stored;
  }
}

}  // namespace
