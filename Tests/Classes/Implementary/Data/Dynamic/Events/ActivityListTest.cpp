/*
 * Checks the life of the timed events: joining, progress, rewards, giving up, running out, and
 * what is stored of them. Most tests pick a date on which certain shipped events run, win levels
 * to open them, and then act on the list or on one event. A restart makes the game go by its
 * stored state, and a change of clock shows how time treats an event. Where a test adds table rows
 * of its own, it restarts so that the events take them up. Misuse is checked through the
 * complaints in the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivitySubType.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticRewardTbl.h"
#include "Tests/Support/ModelTest.h"
#include "Tests/Support/ShippedEvents.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The shipped events by the kind of each.
constexpr int kDishes = events::kDishDash;
constexpr int kRank = events::kHostCup;
constexpr int kLevels = events::kHotStreak;
constexpr int kNineLevelParty = events::kPizzaCarnival;
constexpr int kTour = events::kGrandTour;

class ActivityListTest : public ModelTest {
 protected:
  // The second restaurant's third level opens the grand tour, which runs over the weekend into Tuesday; a player short
  // of it sees only the other events.
  void StartOn(const std::string& date, bool is_past_tour_gate = true) {
    // Noon keeps the start well away from the change of day. The wins come before the restart, so
    // the events are set up for a player who already has that progress.
    Start("include veteran\nclock " + date + " 12:00");
    WinAll(109, 121);
    // Levels 201 to 203 end with the third level of the second restaurant, the one that opens the
    // tour.
    if (is_past_tour_gate) WinAll(201, 203);
    Restart();
  }

  // The list and its events are looked up anew at each call, so a read after Restart sees the
  // current state. An id without an event must not be passed, as the pointer is not checked.
  static ActivityList& list() { return User().GetActivityList(); }
  static ActivityInfo& event(int id) { return *list().activity(id); }
  static int objective(int id, int index) { return event(id).static_activity().objective(index); }
  static bool Add(int id, int amount) { return event(id).AddProgress(EActivitySubType::kNone, amount); }
};

TEST_F(ActivityListTest, GoodsCountOnceJoinedAndADueRewardOutlivesTheEvent) {
  StartOn("2026-03-23", false);
  // The event is running but not joined yet, so progress is refused.
  EXPECT_FALSE(Add(kDishes, 5));
  EXPECT_EQ(list().CheckNewRunningActivity(), &event(kDishes));
  event(kDishes).StartActivity();
  EXPECT_FALSE(list().AddActivityProgress(EActivityType::kGoods, EActivitySubType::kDrink, 5));
  // With objectives of 10 and 30, say, this adds 20, halfway from the first to the second; a ratio
  // counted from zero would give 20/30. The sum must be even, or the integer division misses the
  // exact half.
  EXPECT_TRUE(list().AddActivityProgress(EActivityType::kGoods, EActivitySubType::kDish,
                                         (objective(kDishes, 0) + objective(kDishes, 1)) / 2));
  EXPECT_FLOAT_EQ(event(kDishes).GetProgressRatio(), 0.5f);

  Restart("clock +7d");
  EXPECT_TRUE(event(kDishes).IsTimeOut());
  EXPECT_FALSE(event(kRank).IsAlive()) << "it waits for the similar event";
  // The event's time is over, but its unclaimed reward keeps it alive and holds the similar event
  // back. Only once the reward is taken can the next event be offered.
  EXPECT_EQ(list().GetCanRewardActivity(EActivityType::kAny), &event(kDishes));
  EXPECT_TRUE(event(kDishes).GetReward());
  EXPECT_FALSE(event(kDishes).IsAlive());
  EXPECT_EQ(list().CheckNewRunningActivity(), &event(kRank));
}

TEST_F(ActivityListTest, TimeRunsOutFrameByFrameEvenWithDaysLeft) {
  StartOn("2026-03-23");
  const float before = event(kDishes).life_left_secs();
  // 6000 frames of 0.01 seconds make 60 seconds. The check allows half a second for the rounding
  // of so many small float steps.
  for (int frame = 0; frame < 6000; ++frame) list().Tick(0.01f);
  EXPECT_NEAR(event(kDishes).life_left_secs(), before - 60, 0.5);
  ASSERT_TRUE(Play("clock +5d"));
  // A minute of the life counted in before is already spent, so one tick of that length runs past
  // the end.
  list().Tick(before);
  EXPECT_FALSE(event(kDishes).IsAlive());
}

TEST_F(ActivityListTest, ALevelsEventPaysOnceOrRisksItForMore) {
  StartOn("2026-03-06");
  ActivityInfo& streak = event(kLevels);
  streak.StartActivity();
  // Before the first objective there is quietly no reward of its own, and asking for one before the first is a
  // caller's mistake.
  EXPECT_EQ(streak.GetCurRewardInfo(), nullptr);
  EXPECT_EQ(streak.GetCurRewardGem(), 0);
  // Takes the log while it is still clean, so that the complaint found next can only come from the
  // index of -1.
  EXPECT_EQ(log().TakeComplaints(), "");
  EXPECT_EQ(streak.GetRewardInfo(-1), nullptr);
  EXPECT_THAT(log().TakeComplaints(), HasSubstr("reward_id"));
  Add(kLevels, objective(kLevels, 0));
  EXPECT_TRUE(streak.CanGetNormalReward());
  // Going on stakes the reward that was ready: one step past the first objective it can no longer
  // be claimed.
  streak.ContinueRun();
  Add(kLevels, 1);
  EXPECT_FALSE(streak.CanGetReward());
  streak.GiveUpProgress();
  EXPECT_TRUE(streak.IsGiveUpProgress());

  Add(kLevels, objective(kLevels, 1));
  // Rewards count from zero, so reaching the second objective gives reward 1.
  EXPECT_EQ(streak.GetCurRewardInfo(), streak.GetRewardInfo(1));
  EXPECT_TRUE(streak.GetReward());
  // Once paid, the event offers no reward, does not run and is not announced as new, so it cannot
  // pay twice.
  EXPECT_FALSE(streak.CanGetReward() || streak.IsRunning() || streak.CheckNewActivity());
}

TEST_F(ActivityListTest, APartyFallsBackToItsLastGift) {
  StartOn("2026-03-07");
  ActivityInfo& party = event(kNineLevelParty);
  party.StartActivity();
  // Three wins bring the party to the gift in cell 3, which the checks below read.
  for (int win = 0; win < 3; ++win) list().AddPartyProgress(&party);
  const ChapterInfo& chapter = *party.GetSinglePartyChapter();
  EXPECT_TRUE(chapter.CanPartyChapterGetGift(&party, 3));
  // A level's cell has no gift, which is no mistake to ask about.
  EXPECT_NE(chapter.GetPartyChapterGiftReward(&party, 3), nullptr);
  EXPECT_EQ(chapter.GetPartyChapterGiftReward(&party, 0), nullptr);
  EXPECT_EQ(log().TakeComplaints(), "");
  party.GetReward();
  list().AddPartyProgress(&party);
  // The gift after three wins is taken and a fourth level won, then the progress is given up. The
  // party goes back to level 4, the first after that gift, and not to level 1.
  party.GiveUpProgress();
  EXPECT_EQ(party.GetSinglePartyCurLevel()->level_id(), 4);
  EXPECT_TRUE(party.IsActivityProgressNewGroup());
}

// The party's three rewards give booster 3 twice, booster 5 once and nothing; the lists run on from what they held.
TEST_F(ActivityListTest, APartysBoostersAddUpByBoosterOntoTheListsGiven) {
  Start();
  // Booster 3 comes to 2 + 1 = 3 and booster 5 to 4. With {5,1} and {1,7} passed in, booster 5
  // grows from 1 to 5, booster 1 keeps its 7, and booster 3 is appended with 3.
  AddRows(StaticRewardTbl::SharedStaticRewardTbl(), R"([
    {"ID": 9002005, "Type": 0, "EconomyID": 9002004, "RewardPropIds": "{3}", "RewardPropNum": "{2}"},
    {"ID": 9002009, "Type": 0, "EconomyID": 9002005, "RewardPropIds": "{3,5}", "RewardPropNum": "{1,4}"},
    {"ID": 9002013, "Type": 0, "EconomyID": 9002008, "RewardPropIds": "{}", "RewardPropNum": "{}"}])");
  Restart();
  const ActivityInfo& party = event(kNineLevelParty);
  const struct {
    std::vector<int> ids, nums, want_ids, want_nums;
  } cases[] = {{{}, {}, {3, 5}, {3, 4}},
               {{5, 1}, {1, 7}, {5, 1, 3}, {5, 7, 3}},
               // Counts that pair with no booster are left alone.
               {{}, {7}, {}, {7}},
               {{3}, {}, {3}, {}}};
  // The binding copies each case without its const, so the two lists can be passed to be changed
  // while the table stays as written.
  for (auto [ids, nums, want_ids, want_nums] : cases) {
    party.GetTotalRewardProps(ids, nums);
    EXPECT_EQ(ids, want_ids);
    EXPECT_EQ(nums, want_nums);
  }
  // The complaint belongs to the cases whose two lists differ in length, which come back
  // unchanged.
  EXPECT_THAT(log().TakeComplaints(), HasSubstr("function:GetTotalRewardProps"));
}

TEST_F(ActivityListTest, ATourLeadsToTheChapterFurthestBehind) {
  StartOn("2026-03-14");
  std::vector<ActivityInfo*> joined;
  list().CheckLifeRunningActivities(joined);
  for (ActivityInfo* activity : joined) activity->StartActivity();
  const ActivityInfo& tour = event(kTour);

  // A list is added to, and only what is added is put in order.
  std::vector<ActivityInfo*> running = {&event(kTour)};
  // The tour put in beforehand keeps its first place and appears again among the added ones, so
  // the call neither clears the list nor drops duplicates.
  list().GetRunningActivities(running, true);
  EXPECT_THAT(running, ElementsAre(&event(kTour), &event(kLevels), &event(kNineLevelParty), &event(kTour)));
  // The null entry counts as one, hence the 1 in the sum below.
  std::vector<ChapterInfo*> chapters = {nullptr};
  tour.GetMultiplePartyChapters(chapters);
  EXPECT_EQ(std::ssize(chapters), 1 + tour.GetMultiplePartyChapterNum());

  // All five wins fall in one chapter and a single one in the next. The first then has no current
  // level, shown as -1, and the tour points to the chapter at index 2, which has no win yet.
  for (int id = 10501; id <= 10505; ++id) Win(id);
  Win(10601);
  EXPECT_EQ(tour.GetMultiplePartyChapter(0)->cur_level_index(), -1);
  EXPECT_EQ(tour.GetMultiplePartyCanPlayChapter(), tour.GetMultiplePartyChapter(2));
  EXPECT_EQ(tour.GetMultiplePartyNextLevel(User().GetLevelList().level(10505))->cls_id(), 10601)
      << "its win is yet to be shown";
}

TEST_F(ActivityListTest, BoughtGiftsReadBackAndAClockSetBackEndsALife) {
  StartOn("2026-03-02");
  event(kRank).AddPurchaseGiftID(13);
  EXPECT_TRUE(event(kRank).HasGift2());
  event(kRank).AddPurchaseGiftID(14);
  // The bought ids stand in the inner braces in the order of purchase; a row without purchases
  // keeps empty braces.
  EXPECT_THAT(Stored(ERecordId::kActivities), HasSubstr(";{3,2026060000000,0,0,1,1,1,{13,14}};{4,,0,0,1,1,0,{}};"));
  Restart();
  // Reads the record once more on top of the restarted state: the ids must come out as 13 and 14,
  // not twice over.
  list().ReadActivities();
  EXPECT_THAT(event(kRank).purchase_gift_ids(), ElementsAre(13, 14));
  EXPECT_FALSE(event(kRank).HasGift2());

  // This is the day before the event was started, and a life that would begin in the future is
  // ended.
  Restart("clock 2026-03-01 12:00");
  EXPECT_FALSE(event(kRank).IsAlive());
}

TEST_F(ActivityListTest, ReadsOldRowsAndDropsADamagedRecord) {
  StartOn("2026-03-02");
  // These rows have five fields and no leading id, so the third one goes to the event by its
  // place, and its 42 becomes the progress.
  Store(ERecordId::kActivities, "[{,0,0,1,1};{,0,0,1,1};{2026060000000,1,42,1,0}]");
  list().ReadActivities();
  EXPECT_EQ(event(kRank).cur_progress(), 42);
  EXPECT_TRUE(event(kRank).IsRunning());

  // The second field is far shorter than the one in a sound row. The record is refused as a whole:
  // the progress stays at 42 from the read before, and the stored text is emptied.
  Store(ERecordId::kActivities, "[{3,2026,0,7,1,0,1,{}}]");
  list().ReadActivities();
  EXPECT_EQ(event(kRank).cur_progress(), 42);
  EXPECT_EQ(Stored(ERecordId::kActivities), "");
}

// The app may start the game again in the same process: nothing of the last run may be taken for stored state.
TEST_F(ActivityListTest, ARestartForgetsThePartyInPlayAndTurnsNoLongerStored) {
  StartOn("2026-03-04");
  // Makes sure there are turns to forget, or the check for an empty list at the end would prove
  // nothing.
  ASSERT_FALSE(list().played_main_line_single_parties().empty());
  list().set_cur_play_party_id(kNineLevelParty);
  Store(ERecordId::kPlayedSingleParties, "");
  Restart();
  EXPECT_FALSE(list().IsCurPlayParty()) << "a level of the map would pay as a party's";
  EXPECT_THAT(list().played_main_line_single_parties(), testing::IsEmpty());
}

// Without a party to go by, the turns of the main-line parties take them all as one group, and nothing is listed.
TEST_F(ActivityListTest, TheTurnsOfNoPartyAreThoseOfEveryMainLineParty) {
  StartOn("2026-03-04");
  std::vector<ActivityInfo*> others;
  std::vector<ActivityInfo*> group;
  list().GetMainLineSingleParties(others, nullptr);
  list().GetMainLineSimilarSingleParties(group, nullptr);
  ASSERT_FALSE(group.empty());
  EXPECT_EQ(group, others);
  EXPECT_THAT(group, testing::Each(testing::Truly([](const ActivityInfo* party) { return party->IsMainLineParty(); })));
  const ActivityInfo* waiting = list().GetNotPlayedMainLineSingleParty(nullptr);
  // Whether a party still waits depends on the turns already stored, so either answer is accepted
  // as long as the two methods agree.
  EXPECT_EQ(list().HasNotPlayedMainLineSingleParty(nullptr), waiting != nullptr);
  if (waiting) {
    EXPECT_FALSE(list().ExistPlayedMainLineSingleParty(waiting->id()));
  }

  const std::vector<int> played = list().played_main_line_single_parties();
  // Adding no party must leave the turns as they were, without an entry for it.
  list().AddPlayedMainLineSingleParty(nullptr);
  EXPECT_EQ(list().played_main_line_single_parties(), played);
}

TEST_F(ActivityListTest, ABranchPartyNamesItsChaptersButTakesNoProgress) {
  Start();
  AddRows(
      StaticActivityTbl::SharedStaticActivityTbl(),
      R"([{"ID": 99, "Type": 4, "SubType": 105, "IsOpen": 0, "DateType": 0, "Date": "0|1", "Duration": 86400, "Objectives": "{5}", "RoleIds": "{7,8}"}])");
  Restart();
  // Guest 8 is already in the list, so when the party with guests 7 and 8 runs, only 7 is appended
  // and the order given is kept.
  std::vector<int> guests = {8, 2};
  list().GetActivityRoleIds(guests);
  EXPECT_THAT(guests, ElementsAre(8, 2)) << "its guests come only while it runs";
  EXPECT_TRUE(event(99).StartActivity());
  list().GetActivityRoleIds(guests);
  EXPECT_THAT(guests, ElementsAre(8, 2, 7));
  // The party is running by now, so the refusal comes from its kind and not from a missing start.
  EXPECT_FALSE(Add(99, 1));
  EXPECT_EQ(event(99).GetBranchPartySubChapterNum(), 2);
  EXPECT_EQ(event(99).GetBranchPartySubChapter(0)->id(), 106);
}

}  // namespace
