/*
 * Checks when timed events open and close, how their progress bar fills and when a big party is
 * announced. Each test starts the model, moves the game clock by script commands, then asks an
 * event or the activity list what holds at that moment. The table-driven tests put a row with ID
 * 99 into the shared activity table and create an event from it, while the others use the player's
 * own list and win levels first.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Tests/Support/ModelTest.h"
#include "Tests/Support/ShippedEvents.h"

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr int kGrandTour = 10;

using ActivityScheduleTest = ModelTest;

// The end of a window is exclusive: "0|6" with three days opens on Saturday 7 March and is shut at
// 00:00 on the 10th. Type 2 does not carry into the next month: 31 March still answers four days,
// yet 1 April answers 0. Type 3 counts the leap day, so five days from 28 February 2028 leave
// three on 1 March.
TEST_F(ActivityScheduleTest, EachDateTypeOpensItsWindow) {
  Start();
  const struct {
    int date_type;
    const char* date;
    int days;
    const char* now;
    int left;
  } cases[] = {
      // From Saturday into the next week. 2 March 2026 is a Monday, in week 9.
      {0, "0|6", 3, "2026-03-06 23:00", 0},
      {0, "0|6", 3, "2026-03-07 01:00", 3 * kDay - kHour},
      {0, "0|6", 3, "2026-03-09 12:00", 12 * kHour},
      {0, "0|6", 3, "2026-03-10 00:00", 0},
      // Among the four shipped slots; a window belongs to the week in which it began.
      {1, "2|6", 3, "2026-03-07 00:00", 3 * kDay},
      {1, "2|6", 3, "2026-03-09 00:00", kDay},
      {1, "2|6", 3, "2026-03-14 00:00", 0},
      {1, "1|7", 6, "2026-01-01 00:00", 0},
      {2, "0|30", 5, "2026-03-31 00:00", 4 * kDay},
      {2, "0|30", 5, "2026-04-01 00:00", 0},
      {3, "2|28", 5, "2028-03-01 00:00", 3 * kDay},
      {3, "12|30", 5, "2027-01-01 00:00", 0},
      // Dates that a remote overlay could get wrong.
      {0, "3", 7, "2026-03-02 12:00", 0},
      {2, "", 30, "2026-03-02 12:00", 0},
      {3, "0|1", 300, "2026-03-02 12:00", 0},
      {4, "1|1", 7, "2026-03-02 12:00", 0},
  };
  for (const auto& c : cases) {
    AddRows(StaticActivityTbl::SharedStaticActivityTbl(),
            fmt::format(R"([{{"ID": 99, "Type": 1, "IsOpen": 0, "DateType": {}, "Date": "{}", "Duration": {}}}])",
                        c.date_type, c.date, c.days * kDay));
    ASSERT_TRUE(Play(fmt::format("clock {}", c.now)));
    EXPECT_EQ(ActivityInfo::Create(99)->GetLifeLeftSecs(), c.left) << c.date_type << " " << c.date << " at " << c.now;
  }
}

// Each objective takes a third of the bar, however wide; after two equal objectives the next is measured from zero.
TEST_F(ActivityScheduleTest, TheProgressBarGivesEachObjectiveAnEqualShare) {
  // For {10,20,40} at 15, the first third is full and 5 of the next 10 are done, so the ratio is
  // (1 + 0.5) / 3 = 0.5. The offset is taken off the progress first, and the result may be
  // negative: 5 - 10 gives -5/10 of a third, or -1/6.
  Start();
  const struct {
    const char* objectives;
    int progress;
    int offset;
    float ratio;
  } cases[] = {
      {"{10,20,40}", 15, 0, 0.5f},
      {"{10,20,40}", 0, 0, 0},
      {"{10,20,40}", 40, 0, 1},
      {"{10,20,40}", 30, 0, 2.5f / 3},
      {"{10,20,40}", 25, 10, 0.5f},
      {"{10,20,40}", 5, 10, -1.0f / 6},
      {"{10,10,30}", 15, 0, (2 + 5.0f / 30) / 3},
  };
  for (const auto& c : cases) {
    AddRows(StaticActivityTbl::SharedStaticActivityTbl(),
            fmt::format(R"([{{"ID": 99, "Type": 1, "IsOpen": 0, "Objectives": "{}"}}])", c.objectives));
    ActivityInfo* event = ActivityInfo::Create(99);
    event->set_cur_progress(c.progress);
    EXPECT_FLOAT_EQ(event->GetProgressRatio(c.offset), c.ratio) << c.objectives << " at " << c.progress;
  }
}

TEST_F(ActivityScheduleTest, SomethingIsOpenOnEveryDayAndEveryEventGetsItsTurn) {
  Start("include veteran\nclock 2027-12-01 12:00");
  WinAll(109, 121);
  WinAll(201, 203);
  ActivityList& list = User().GetActivityList();
  // The grand tour, with levels of its own in three restaurants, comes back within every week.
  int days_without_tour = 0;
  // 430 days from December 2027 cross two year ends and 29 February 2028. The life check must
  // follow each clock step, before the lives are read.
  for (int day = 0; day < 430; ++day) {
    ASSERT_TRUE(Play("clock +1d"));
    list.CheckActivityLife();
    EXPECT_TRUE(std::ranges::any_of(list.activities(), &ActivityInfo::IsAlive)) << StampAgo(0);
    // Six closed days in a row pass; the seventh fails.
    days_without_tour = list.activity(kGrandTour)->IsAlive() ? 0 : days_without_tour + 1;
    EXPECT_LT(days_without_tour, 7) << StampAgo(0);
  }
  for (const ActivityInfo* activity : list.activities()) EXPECT_GT(activity->life_count(), 0) << activity->id();
  EXPECT_NEAR(list.activity(events::kBeachParty)->life_count(), list.activity(events::kLanternNight)->life_count(), 1)
      << "the parties of one slot take turns";
}

TEST_F(ActivityScheduleTest, ABigPartyIsAnnouncedThreeDaysAhead) {
  Start("include veteran\nclock 2026-12-14 23:00");
  WinAll(109, 115);
  ActivityList& list = User().GetActivityList();
  EXPECT_EQ(list.GetComingBigParty(), nullptr);
  // At 23:00 the party is 73 hours off and not yet announced; two hours later it is 71 hours off,
  // inside the 72.
  ASSERT_TRUE(Play("clock +2h"));
  ActivityInfo* party = list.GetComingBigParty();
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->GetBigPartyCommingSecs(), 71 * kHour);
  EXPECT_EQ(party->GetBigPartyCommingSecs(1, ActivityInfo::kBigPartyLevels), 71 * kHour) << "however far off";
  party->CheckActivityNotification();
  EXPECT_TRUE(log().Saw(fmt::format("AddCountdownNotification: id = {} ", party->static_activity().date_notify_id())));

  ASSERT_TRUE(Play("clock +4d"));
  EXPECT_EQ(list.GetComingBigParty(), party);
  // Now 01:00 on 19 December: the life counts from midnight on the 18th, not from this check.
  EXPECT_EQ(party->life_start_date(), StampAgo(25 * kHour));
}

// The developer's forced party lasts an hour from whenever it starts; the announcement still follows the calendar.
TEST_F(ActivityScheduleTest, AForcedFixedDatePartyIsAnnouncedOnlyInItsWindow) {
  Start("include veteran\nclock 2026-12-31 12:00");
  WinAll(109, 115);
  ActivityInfo& feast = *User().GetActivityList().activity(events::kWinterFeast);
  ASSERT_FALSE(feast.IsAlive());
  User().set_is_trigger_party(true);
  User().SetCurDevPartyId(events::kWinterFeast);
  // The full hour is answered although the party is not alive, so time left alone does not prove
  // that a life has begun.
  EXPECT_EQ(feast.GetLifeLeftSecs(), kHour);
  EXPECT_FALSE(feast.CheckBigPartyComing());
  EXPECT_FALSE(feast.IsAlive());
}

}  // namespace
