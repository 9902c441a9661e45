/*
 * Wins levels by id and then asks chapters, maps and party events what is open, due or proposed. A
 * group is a run of levels that opens together: levels beyond it are closed, while those inside it
 * wait locked for their turn. Restart reads the records again, counts the keys anew and corrects
 * stored values that do not fit the tables, so what a test sets by hand may not outlast it. Some
 * tests replace a chapter's static row with one that names a level without data, to fix how counts
 * and party steps deal with the gap.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Tests/Support/ModelTest.h"
#include "Tests/Support/ShippedEvents.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ChapterInfoTest : public ModelTest {
 protected:
  void SetUp() override { Start(); }

  // Dereferences the lookup without a check, as map() does, so the id must exist.
  static ChapterInfo& chapter(int id) { return *User().GetChapterList().chapter(id); }
  static MapInfo& map(int id) { return *User().GetMapList().map(id); }
};

TEST_F(ChapterInfoTest, AGroupNeedsEveryEarlierLevelAndItsKeys) {
  const int size = chapter(1).GetChapterGroupLevelsNum(0);
  // The group's levels run from 101 to 100 + size. This wins all but the last, and that one is
  // enough to keep the next group closed.
  WinAll(101, 100 + size - 1);
  EXPECT_FALSE(chapter(1).CheckChapterLevelsOpen());
  Win(100 + size);
  // The group is finished, but the next is still closed, so there is no level to go on to.
  EXPECT_EQ(chapter(1).GetNextLevel(100 + size), nullptr);
  // Sets the keys one short by hand: finished levels alone do not open a group.
  map(1).set_cur_key_num(chapter(1).GetChapterLevelsOpenLimit() - 1);
  EXPECT_FALSE(chapter(1).CheckChapterLevelsOpen());
  EXPECT_EQ(chapter(1).OpenChapterLevels(), 0);

  Restart();  // Recounts the keys.
  EXPECT_TRUE(chapter(1).CheckChapterLevelsOpen());
  // The answer is the number of levels opened, which was 0 while a key was missing.
  EXPECT_EQ(chapter(1).OpenChapterLevels(), chapter(1).GetChapterGroupLevelsNum(1));
  EXPECT_EQ(chapter(1).GetProgressLevel()->cls_id(), 101 + size);
  // Positions count from 0, so this is the second level of the new group: opened with it, but
  // locked until the first is passed.
  EXPECT_TRUE(chapter(1).GetLevel(size + 1)->IsLevelLock());
}

TEST_F(ChapterInfoTest, TheRewardOpensTheHardLevelWhichCoolsDownAcrossRestarts) {
  WinAll(101, 120);
  EXPECT_FALSE(chapter(1).GetReward());
  // The reward waits for all of 101 to 121, and the hard level it opens is 122.
  Win(121);
  EXPECT_TRUE(chapter(1).GetReward());
  EXPECT_TRUE(map(1).CanHardLevelEnter(&chapter(1)));
  // Entering starts the cool-down. The win that follows leaves the hard level at its lowest
  // progress, from which the next round begins.
  map(1).PlayHardLevel();
  Win(122);
  EXPECT_TRUE(chapter(1).GetHardLevel()->IsLevelProgressMin());

  Restart(fmt::format("clock +{}s", ConstantValue(EConstantID::kHardLevelCoolDownSeconds) - 45));
  EXPECT_FALSE(chapter(1).CanGetReward() || map(1).CanHardLevelEnter(&chapter(1)));
  EXPECT_EQ(map(1).GetHardLevelCoollingDownStr(), "00m45s");
  Restart("clock -3d");
  EXPECT_EQ(map(1).GetHardLevelCoollingDownStr(),
            DurationText(static_cast<float>(ConstantValue(EConstantID::kHardLevelCoolDownSeconds))))
      << "a clock set back waits the whole cool-down and no more";
  // Back at the earlier time, 45 seconds are left again. So the clock set back changed what was
  // shown, not the stored start of the cool-down.
  Restart("clock +3d");
  EXPECT_EQ(map(1).GetHardLevelCoollingDownStr(), "00m45s");
  User().Tick(45);
  EXPECT_TRUE(map(1).CanHardLevelEnter(&chapter(1)));
}

TEST_F(ChapterInfoTest, KeysOpenTheNextChapterAndThenTheNextMap) {
  EXPECT_FALSE(chapter(2).CheckChapterCanOpen());
  WinAll(101, 121);
  EXPECT_EQ(User().GetChapterList().GetCanOpenChapter(), &chapter(2));
  // The 21 levels of chapter 1 are enough for chapter 2 but not for the second map, which needs
  // 201 to 221 as well.
  EXPECT_FALSE(map(2).OpenMap());
  WinAll(201, 221);
  EXPECT_TRUE(map(2).OpenMap());
  // Opens by force a chapter that is not released yet; the next start closes it again.
  chapter(5).OpenChapter(true);

  Restart();
  EXPECT_TRUE(map(1).IsAllKeysGot());
  EXPECT_EQ(User().GetMapList().GetCurMap(), &map(2));
  EXPECT_FALSE(chapter(5).is_open()) << "coming soon";
}

TEST_F(ChapterInfoTest, FullyGradedLevelsEarnReplays) {
  const int group = chapter(1).static_chapter().replay_group_levels_num();
  // A win raises a level by one grade, and the third is the top. After both loops the last level
  // of the group is still at the second grade, so no replay is earned until the win that completes
  // the group.
  for (int grade = 0; grade < 2; ++grade) WinAll(101, 100 + group);
  WinAll(101, 100 + group - 1);
  EXPECT_FALSE(chapter(1).HasReplayLevel());
  Win(100 + group);
  Restart();
  EXPECT_EQ(chapter(1).GetReplayLevelNum(), 1);
  const LevelInfo* replay = chapter(1).GetReplayLevel();
  EXPECT_TRUE(replay->CanLevelPlay());
  Win(replay->cls_id());
  EXPECT_EQ(chapter(1).last_replay_level_id(), replay->level_id());
}

// In the first chapter every level of the first two groups gives its key at the first grade, but for 109 and 112,
// which give it at the second.
TEST_F(ChapterInfoTest, ThePanelProposesTheFrontierThenAKeyLeftBehindThenAReplay) {
  // Asks anew at each use, as the proposal moves with the wins.
  const auto proposed = [] { return chapter(1).FindLevel()->cls_id(); };
  EXPECT_EQ(proposed(), 101);
  WinAll(101, 106);
  Restart();  // Recounts the keys.
  ASSERT_GT(chapter(1).OpenChapterLevels(), 0);
  for (int id = 107; id <= 112; ++id) Win(id);
  EXPECT_EQ(proposed(), 112) << "the frontier, which still holds its key";
  // The second grade brings the key of 112. The frontier then has nothing more to give, and the
  // search turns back to 109.
  Win(112);
  EXPECT_EQ(proposed(), 109) << "the key left behind";
  Win(109);
  EXPECT_EQ(proposed(), 101) << "with every key won, the first level below the top grade";
  // 101 to 107 have one win each so far. Two more bring these seven to the top grade and earn a
  // replay, which is proposed before 108 and the others still below the top.
  for (int id = 101; id <= 107; ++id) {
    Win(id);
    Win(id);
  }
  EXPECT_TRUE(chapter(1).FindLevel()->is_replay());
}

TEST_F(ChapterInfoTest, ReadsRowsOfOlderBuildsAndNeverClosesTheFirstMap) {
  Store(ERecordId::kChapters, "[{99,0,1,1}.{2,0}]");
  Store(ERecordId::kMaps, "[{12,1}]");
  Common::SharedRecord().SetRecord(ERecordId::kCoin, 777);
  Restart();
  // The stored 99 is beyond the chapter, so the index is cut to that of the last level.
  EXPECT_EQ(chapter(1).cur_level_index(), chapter(1).GetLevelSize() - 1);
  EXPECT_EQ(chapter(1).pass_difficulty_levels_num(), 1);
  EXPECT_TRUE(chapter(2).is_open());
  // The short row is written out in full. The 777 coins from the coin record go into the first
  // map, and its third field is 0, open, although the old row closed it; the second map has 1
  // there.
  EXPECT_THAT(Stored(ERecordId::kMaps), StartsWith("[{1,0,0,,0,777}.{2,0,1,,0,100}"));
}

// The level runtime never names a chapter that is not there; when it does, only the place is told, and nothing is
// saved.
TEST_F(ChapterInfoTest, APlayInAChapterThatIsNotThereChangesNothing) {
  const std::string before = Stored(ERecordId::kChapters);
  User().GetChapterList().EnterLevel(99, 101, true);
  User().GetChapterList().PassLevel(99, 101, true);
  EXPECT_THAT(log().TakeComplaints(), testing::MatchesRegex("[^ ]*/ChapterList.cpp function:EnterLevel line:[0-9]+\n"
                                                            "[^ ]*/ChapterList.cpp function:PassLevel line:[0-9]+\n"));
  EXPECT_EQ(Stored(ERecordId::kChapters), before);
}

// A recovered record reaches further than the local one, which already holds stars in the chapter it forces.
TEST_F(ChapterInfoTest, ForcedProgressRaisesLevelsToTheirKeyGradeAndLowersNone) {
  // Three stars are more than the key grade of 101, so a restore that just set the key grade would
  // lower it.
  LevelInfo& starred = *User().GetLevelList().level(101);
  starred.set_cur_progress(ELevelProgressType::kGrade3);
  const LevelInfo& target = *User().GetLevelList().level(104);
  User().GetChapterList().ForcePassTilLevel(target);
  EXPECT_EQ(starred.cur_progress(), ELevelProgressType::kGrade3);
  // 102 stands for the levels on the way: each is raised to its own key grade, not to a grade
  // shared with the target.
  const LevelInfo& between = *User().GetLevelList().level(102);
  EXPECT_EQ(between.cur_progress(), between.GetLevelKeyProgress());
  EXPECT_EQ(target.cur_progress(), target.GetLevelKeyProgress());
}

TEST_F(ChapterInfoTest, ARepairClosesTheLevelsBeyondTheGroupReached) {
  ChapterInfo& first = chapter(1);
  // The answer tells whether anything had to be put right, hence false here and again after the
  // repair.
  EXPECT_FALSE(first.CheckChapterLevelsVerify());
  // Positions count from 0, so the size of the first group is the position of the first level
  // behind it.
  LevelInfo& beyond = *first.GetLevel(first.GetChapterGroupLevelsNum(0));
  ASSERT_TRUE(beyond.IsLevelClose());
  // Changes the level directly, without its group being opened, which is the state that the repair
  // looks for.
  beyond.set_cur_progress(ELevelProgressType::kUnlocked);
  EXPECT_TRUE(first.CheckChapterLevelsVerify());
  EXPECT_TRUE(beyond.IsLevelClose());
  EXPECT_FALSE(first.GetLevel(0)->IsLevelClose());
  EXPECT_FALSE(first.CheckChapterLevelsVerify());
}

// A chapter row that names a level the level table lacks: the counts over the leading levels end there, as a play
// through the chapter would.
TEST_F(ChapterInfoTest, TheCountsOfTheLeadingLevelsStopAtALevelThatIsNotThere) {
  // Takes the place of the first chapter's row. The fourth id, 9999, has no level, and 104 stands
  // behind the gap.
  AddRows(StaticChapterTbl::SharedStaticChapterTbl(), R"([{"ID": 1, "Type": 0, "MapID": 1, "ChapterID": 1,
    "ChapterNameID": 1010000, "IconID": 8000101, "ElementID": 8000111, "BGMID": 211, "ViewID": 24, "AniID": 8000100,
    "IsOpen": 0, "OpenTips": "{-,-}", "LevelIds": "{101,102,103,9999,104}", "HardLevelID": 122,
    "HardLevelProgress": "{30,60,100}", "HardLevelRewards": "{50,100,200}", "OpenLimit": 0, "ComboParams": "{4,8,15}",
    "ComboMax": 5, "TrashAniIds": "{1000036,1000037}", "OpenLevelsLimit": "{0}", "OpenLevelsNum": "{5}",
    "ReplayGroupLevelsNum": 7, "RewardID": 1000001, "DishValue": 11, "LoveValue": 20}])");
  Restart();
  for (const int cls_id : {101, 102, 103, 104}) {
    User().GetLevelList().level(cls_id)->set_cur_progress(ELevelProgressType::kGrade2);
  }
  const ChapterInfo& first = chapter(1);
  // 104 is passed too, but the counts end before it. Three levels at the second grade make 6
  // grades.
  EXPECT_EQ(first.GetChapterLevelsUnlockNum(), 3);
  EXPECT_EQ(first.GetChapterLevelsPassNum(), 3);
  EXPECT_EQ(first.GetChapterCurLevelsNum(), 3);
  EXPECT_EQ(first.GetChapterLevelsGradePassNum(), 6);
  EXPECT_EQ(first.GetPassedLevelsExp(), SumOf(std::vector{101, 102, 103}, [](int cls_id) {
              return User().GetLevelList().level(cls_id)->GetPassedLevelExp();
            }));
  // The keys are counted so too: the map's count leaves out the level after the gap.
  for (const int cls_id : {101, 102, 103, 104}) {
    // At the top grade each of the four has given its key, so a count that went on past the gap
    // would find 4.
    User().GetLevelList().level(cls_id)->set_cur_progress(ELevelProgressType::kGrade3);
  }
  EXPECT_EQ(first.GetChapterCurKeysNum(), 3);
}

TEST_F(ChapterInfoTest, APartysStepsPutAGiftAfterEachGroup) {
  const ChapterInfo& party = chapter(103);
  std::vector<int> levels;
  std::vector<int> gifts;
  for (int step = 2; step <= 12; ++step) {
    // Three levels and a gift take four steps. Step 7 leaves 3 when divided by 4, so it is gift 7
    // / 4 = 1; step 9 has two gifts before it, so it is level 9 - 2 = 7. Step 11 is the last gift,
    // and step 12 is past the end, -1 in both lists. Neither lookup needs the party.
    levels.push_back(party.GetPartyChapterLevelIndex(nullptr, step));
    gifts.push_back(party.GetPartyChapterGiftIndex(nullptr, step));
  }
  EXPECT_THAT(levels, ElementsAre(2, -1, 3, 4, 5, -1, 6, 7, 8, -1, -1));
  EXPECT_THAT(gifts, ElementsAre(-1, 0, -1, -1, -1, 1, -1, -1, -1, 2, -1));
  // The way back from a level's position to its step: position 4 has one gift before it, so it is
  // step 5.
  EXPECT_EQ(party.GetPartyChapterLevelProgressIndex(nullptr, 4), 5);
  // What needs the party itself finds nothing without one.
  EXPECT_EQ(party.GetPartyChapterProgressLevel(nullptr), nullptr);
  EXPECT_THAT(log().TakeComplaints(),
              testing::MatchesRegex("[^ ]*/ChapterInfoParty.cpp function:GetPartyChapterProgressLevel line:[0-9]+\n"));
}

// A party's row that names a level the level table lacks: its step shows no level, and every other step the level of
// its own place in the row, as the step list counts them.
TEST_F(ChapterInfoTest, APartyStepOfALevelThatIsNotThereHasNoLevelAndTheOthersKeepTheirs) {
  // The second place holds an id without a level, which pushes the later levels one place on and
  // the last of them into the ninth.
  AddRows(StaticChapterTbl::SharedStaticChapterTbl(), R"([{"ID": 103, "Type": 1, "MapID": 103, "ChapterID": 3,
    "ChapterNameID": 9002003, "IconID": 8000103, "ElementID": 8000113, "BGMID": 213, "ViewID": 26, "AniID": 8000100,
    "IsOpen": 0, "OpenTips": "{-,-}", "LevelIds": "{10301,9999,10302,10303,10304,10305,10306,10307,10308}",
    "HardLevelID": 0, "HardLevelProgress": "{}", "HardLevelRewards": "{}", "OpenLimit": 0, "ComboParams": "{5,10,20}",
    "ComboMax": 5, "TrashAniIds": "{1000036,1000037}", "OpenLevelsLimit": "{0,0,0}", "OpenLevelsNum": "{3,3,3}",
    "ReplayGroupLevelsNum": 0, "RewardID": 0, "DishValue": 17, "LoveValue": 30}])");
  Restart();
  const ChapterInfo& party = chapter(103);
  ActivityInfo& event = *User().GetActivityList().activity(events::kPizzaCarnival);
  const auto cls_id = [](const LevelInfo* level) { return level ? level->cls_id() : 0; };
  std::vector<int> levels;
  for (int step = 0; step <= 4; ++step) levels.push_back(cls_id(party.GetPartyChapterLevelInfo(&event, step)));
  // Step 1 is the missing level and step 3 the first gift, so both show 0. 10302 keeps step 2, its
  // place in the row, and does not move up into the gap.
  EXPECT_THAT(levels, ElementsAre(10301, 0, 10302, 0, 10303));

  event.set_cur_progress(2);
  const LevelInfo* progress = party.GetPartyChapterProgressLevel(&event);
  EXPECT_EQ(cls_id(progress), 10302);
  EXPECT_TRUE(party.IsPartyChapterProgressLevel(&event, User().GetLevelList().level(10302)));
  EXPECT_EQ(party.GetPartyChapterCurLevelIndex(&event), 2);
  // The progress now stands on the gap. The answers are null and -1, not a neighbouring level that
  // the player has not reached by the row's count.
  event.set_cur_progress(1);
  EXPECT_EQ(party.GetPartyChapterProgressLevel(&event), nullptr);
  EXPECT_EQ(party.GetPartyChapterCurLevelIndex(&event), -1);
}

using ChapterDownloadTest = ModelTest;

// The announcement names the 2nd of January 2027 and chapter 5, which is coming soon.
TEST_F(ChapterDownloadTest, TheReleaseDateCountsWholeDaysAcrossTheNewYear) {
  Start("clock 2026-01-01", R"("new_chapter_date": "202701025")");
  const ChapterInfo& coming = *User().GetChapterList().chapter(5);
  ASSERT_TRUE(coming.IsComingSoon());
  // From 1 January 2026 it is 365 + 1 days. From 31 December it is 2, although the day of the year
  // falls from 365 to 2. On the day itself and long after it the wait is 0, not negative, and the
  // download is open.
  const struct {
    const char* clock;
    int seconds;
    bool can_download;
  } days[] = {{"2026-01-01", 366 * 86400, false},
              {"2026-12-31", 2 * 86400, false},
              {"2027-01-02", 0, true},
              {"2027-12-31", 0, true}};
  for (const auto& day : days) {
    // Moves the clock in the running game, so the wait has to be worked out at each call and not
    // kept from the start.
    ASSERT_TRUE(Play(fmt::format("clock {}", day.clock)));
    EXPECT_EQ(coming.GetCanDownloadSecs(), day.seconds) << day.clock;
    EXPECT_EQ(coming.CanDownload(), day.can_download) << day.clock;
  }
}

}  // namespace
