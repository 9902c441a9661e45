/*
 * Follows a strategy's tag through its life: a window opens, each offer waits for its trigger, the
 * window ends by uses or time, an interval follows, and loops and lives run down. Most tests write
 * one strategy row from a Timing, start the game on it, and then take turns moving the clock,
 * passing levels and asking Can or Handle. Tags are kept in a record and outlive Start, so a test
 * that needs a fresh one calls ClearStrategies first. The later tests cover remote overrides,
 * their saved form, and the shipped strategies as a whole.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Growth/StrategyTagStateType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Ids/EPurchaseId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Tests/Classes/Implementary/Data/Dynamic/Growth/GrowthTest.h"

using testing::HasSubstr;
using enum EGrowthStrategyUnit;

namespace {

// An amount with its unit; the default, zero times, means no wait when used as a trigger or
// interval.
struct Span {
  EGrowthStrategyUnit unit = kTimes;
  int amount = 0;
};

struct Timing {
  Span active;
  Span trigger = {};
  Span interval = {};
  // For loops and lives -1 means without limit.
  int loops = -1;
  int lives = -1;
  bool life_protected = false;
  bool open = true;
};

// Works on the energy video, whose second solution a struggling player gets.
class StrategyTest : public GrowthTest {
 protected:
  static constexpr Strategy kId = Strategy::kRecoverEnergyVideo;

  // IsOpen and LifeProtected are inverted in the table, 0 meaning yes, hence the negations. The
  // solutions are 50 and 51; the user's label decides which of them applies.
  static std::string Row(const Timing& t) {
    return fmt::format(
        "[{{'ID': 5, 'StrategyID': 5, 'Name': 'Energy', 'SolutionsIds': '{{50,51}}', 'SolutionsWeights': '{{1,3}}', "
        "'IsOpen': {:d}, 'LifeCount': {}, 'LifeProtected': {:d}, 'LoopCount': {}, 'ActiveType': {}, 'ActiveData': {}, "
        "'TriggerType': {}, 'TriggerData': {}, 'IntervalType': {}, 'IntervalData': {}}}]",
        !t.open, t.lives, !t.life_protected, t.loops, ToInt(t.active.unit), t.active.amount, ToInt(t.trigger.unit),
        t.trigger.amount, ToInt(t.interval.unit), t.interval.amount);
  }

  // The row must be loaded before Start. Tags from an earlier call are read back from the record
  // and carry on.
  void StartWith(const Timing& timing) {
    ASSERT_TRUE(GrowthStrategyTbl::SharedGrowthStrategyTbl().Load(File(Row(timing))));
    Start();
  }

  static bool Can() { return Strategies().CanHandleStrategyTag(kId); }
  // Null while the strategy has no tag, as after its last loop or when its lives are gone.
  static StrategyTag* Tag() { return Strategies().GetStrategyTag(Strategies().strategy(kId)); }
  // The state that the callback hears, if it is called.
  static std::optional<StrategyTagStateType> Handle() {
    std::optional<StrategyTagStateType> heard;
    Strategies().HandleStrategyTag(kId, [&](StrategyTagStateType state, int) { heard = state; });
    return heard;
  }
};

TEST_F(StrategyTest, UsesEndTheWindowAndTheIntervalLastsItsFullTime) {
  StartWith({.active = {kTimes, 2}, .trigger = {kLevels, 1}, .interval = {kHours, 2}});
  for (int use = 0; use < 2; ++use) {
    EXPECT_TRUE(Strategies().CheckStrategyTagActive(kId));
    // The window is open, but each use needs one more level passed. Asking too early is answered
    // with a delay and costs no use, so exactly two uses fit.
    EXPECT_FALSE(Can());
    EXPECT_EQ(Handle(), StrategyTagStateType::kDelay);
    Strategies().LevelPass();
    EXPECT_TRUE(Can());
    EXPECT_EQ(Handle(), StrategyTagStateType::kRunning);
  }
  // The second use closed the window. One second short of two hours the interval still holds, even
  // across a restart.
  Pass(2 * kHour - 1);
  Start();
  EXPECT_EQ(Handle(), StrategyTagStateType::kInterval);
  Pass(1);
  EXPECT_TRUE(Strategies().CheckStrategyTagActive(kId));
}

TEST_F(StrategyTest, TheIntervalCountsFromTheWindowsRealEnd) {
  StartWith({.active = {kHours, 24}, .interval = {kDays, 1}});
  // The window closed at 24 h, though nobody asks before 30 h. The interval of a day therefore
  // ends at 48 h, which is 30+18; counted from the first question it would end at 54 h.
  Pass(30 * kHour);
  EXPECT_FALSE(Can());
  Pass(18 * kHour - 1);
  EXPECT_FALSE(Can());
  Pass(1);
  EXPECT_TRUE(Can());
}

TEST_F(StrategyTest, AnIntervalOfLoginsEndsWithTheNextStart) {
  StartWith({.active = {kTimes, 1}, .interval = {kLogins, 1}});
  Handle();
  // Days on the clock do not count for an interval of logins; one Start does.
  Pass(9 * kDay);
  EXPECT_FALSE(Can());
  Start();
  EXPECT_TRUE(Can());
}

TEST_F(StrategyTest, TheLastLoopEndsTheTagWhichIsStillTheAnswer) {
  StartWith({.active = {kTimes, 1}, .loops = 2});
  // Clears the pool of what Start left there, so that the ended tag below is not kept alive by an
  // older reference.
  engine::DrainAutoreleasePool();
  Handle();
  EXPECT_EQ(Tag()->loops_left(), 1);
  // The second use ends the second and last loop. The list drops the tag, yet the caller still
  // receives it and can read it.
  const StrategyTag* ended = Strategies().HandleStrategyTag(kId);
  ASSERT_NE(ended, nullptr);
  EXPECT_EQ(ended->strategy_info(), Strategies().strategy(kId));
  EXPECT_EQ(Tag(), nullptr);
  // Asking is not without effect: it makes a new tag with both loops, which the next line then
  // finds. The order of these checks matters.
  EXPECT_TRUE(Can());
  EXPECT_EQ(Tag()->loops_left(), 2);
}

TEST_F(StrategyTest, EmptyWindowsAndClosedStrategiesRefuse) {
  // Zero uses, a negative time and a closed strategy all refuse before any state is reported, so
  // the callback is not called.
  for (const Timing& timing :
       {Timing{.active = {kTimes, 0}}, {.active = {kHours, -1}, .loops = 1}, {.active = {kTimes, 1}, .open = false}}) {
    StartWith(timing);
    EXPECT_FALSE(Can() || Strategies().CheckStrategyTagActive(kId));
    EXPECT_EQ(Handle(), std::nullopt);
  }
  // A unit that only an interval knows never opens a window, nor makes an offer due.
  Strategies().ClearStrategies();
  StartWith({.active = {kNoInterval, 5}, .loops = 1});
  EXPECT_FALSE(Strategies().CheckStrategyTagActive(kId));
  StartWith({.active = {kTimes, 1}, .trigger = {kNoInterval, 0}});
  EXPECT_TRUE(Strategies().CheckStrategyTagActive(kId));
  EXPECT_FALSE(Can());
  // The editor shows such an amount without a unit.
  StartWith({.active = {kNoInterval, 5}, .trigger = {kNoInterval, 2}, .interval = {kNoInterval, 3}});
  EXPECT_THAT(Strategies().strategy(kId)->GetConfigStrategyInfoStr(),
              HasSubstr("active_type : 5\ntrigger_type : 2\ninverval_type : 3"));
}

TEST_F(StrategyTest, FinishingTakesAllLivesUnlessTheyAreUnlimited) {
  StartWith({.active = {kTimes, 5}, .lives = 3});
  // All three lives go at once, not one per call, and with none left there is no tag to return.
  EXPECT_EQ(Strategies().FinishStrategyTag(kId), nullptr);
  EXPECT_EQ(Tag(), nullptr);
  StartWith({.active = {kTimes, 5}});
  EXPECT_NE(Strategies().FinishStrategyTag(kId), nullptr);
}

TEST_F(StrategyTest, ANewLabelSwitchesTheSolutionUnlessItIsProtected) {
  for (const bool life_protected : {false, true}) {
    Strategies().ClearStrategies();
    StartWith({.active = {kTimes, 1}, .interval = {kLogins, 5}, .life_protected = life_protected});
    Handle();
    // Three losses move the user to the label that gets solution 51. Unprotected, the tag takes
    // over that solution's interval; protected, it keeps waiting for five logins.
    for (int i = 0; i < 3; ++i) Lose();
    EXPECT_FALSE(Can());
    Pass(kHour);
    EXPECT_EQ(Can(), !life_protected) << "the second solution has an interval of one hour";
    // Ends the losing streak, so the next round starts from the first solution again.
    Win();
  }
}

TEST_F(StrategyTest, TheCountdownIsRebuiltAndOddRowsAreDropped) {
  ASSERT_TRUE(GameStringTbl::SharedGameStringTbl().ChangeLangue(0));
  StartWith({.active = {kHours, 2}});
  // Of two hours, 1 h 0 min 30 s are left. The text shows no seconds, so it next changes in 30
  // seconds.
  Pass(kHour - 30);
  Start();
  EXPECT_EQ(Tag()->GetActiveTimeStr(), "01h00m");
  EXPECT_EQ(Tag()->GetActiveTimeUpdateDelta(), 30);
  // Takes 3570 of the 3630 seconds and leaves one minute.
  Strategies().Tick(kHour - 30);
  EXPECT_TRUE(Tag()->IsNearlyActiveTimeOut());

  // The clock is now before the start of the window; the time left must not grow beyond the full
  // two hours.
  Pass(-kDay);
  Start();
  EXPECT_EQ(Tag()->GetActiveTimeStr(), "02h00m") << "the clock was set back";

  // Rows that give no tag: an empty record, an odd set of values, a solution 999 that does not
  // exist, and a row that stops after three of its eight fields.
  for (const char* row : {"[]", "[{5,50,-1,3,0,0,,-1}]", "[{5,999,-1,,,0,,-1}]", "[{5,50,-1}]"}) {
    Common::SharedRecord().SetRecord(ERecordId::kGrowthStrategies, row);
    Strategies().ReadStrategies();
    EXPECT_EQ(Tag(), nullptr) << row;
  }
}

TEST_F(StrategyTest, AnOverrideOutlivesTheRemoteTable) {
  SetRemote("growth_config_version", "2");
  SetRemote("growth_strategies", Row({.active = {kSeconds, 9}, .life_protected = true}));
  Start();
  // Entries go by position in the list. Life protection is saved as a plain 1, while the open flag
  // keeps the table's inverted 0; 3*9 is the active type with its nine seconds.
  EXPECT_THAT(Stored(ERecordId::kOnlineStrategies), HasSubstr("|+{50,51}*{1,3}*0*-1*1*-1*3*9*0*0*0*0-|"));
  java_.remote_config.clear();
  Start();
  const StrategyInfo& strategy = *Strategies().strategy(kId);
  EXPECT_TRUE(strategy.real_life_protected() && strategy.real_active_type_time());
  EXPECT_EQ(strategy.real_solution_weight(1), 3);
  EXPECT_THAT(strategy.GetConfigStrategyInfoStr(), HasSubstr(" times\ntrigger_type : moment\n"));

  // A saved entry that stops short sets what it has; the rest stays as a new override has it.
  Common::SharedRecord().SetRecord(ERecordId::kOnlineStrategies, "<||||+{60}*{2}*0*7->");
  Common::SharedRecord().SetRecord(ERecordId::kOnlineSolutions, "<+[{(1)}]*4->");
  Start();
  // Fetched again, because Start rebuilds the strategies and the reference above belongs to the
  // last start.
  const StrategyInfo& cut = *Strategies().strategy(kId);
  EXPECT_TRUE(cut.is_online());
  EXPECT_EQ(cut.real_solution_cls_id(0), 60);
  EXPECT_TRUE(cut.IsOpen());
  EXPECT_EQ(cut.real_life_count(), 7);
  // A field that the entry lacks is 0 and does not fall back to the shipped row.
  EXPECT_EQ(cut.real_loop_count(), 0);
  const SolutionInfo& solution = **User().GetGrowthSolutionList().begin();
  EXPECT_TRUE(solution.is_online());
  EXPECT_EQ(solution.real_solution_conditions_size(), 1);
  EXPECT_EQ(solution.real_modify_data(), 4);
  EXPECT_EQ(solution.real_interval_data(), 0);

  // An index outside an override is told once, under the accessor that was asked.
  const std::vector<std::pair<const char*, std::function<void()>>> outside{
      {"real_solution_cls_id", [&] { cut.real_solution_cls_id(1); }},
      {"real_solution_weight", [&] { cut.real_solution_weight(1); }},
      {"real_solution_conditions", [&] { solution.real_solution_conditions(1); }},
      {"real_solution_condition_size", [&] { solution.real_solution_condition_size(1); }},
      {"real_solution_condition", [&] { solution.real_solution_condition(0, 1); }},
  };
  // Each override has one element, so index 1 is the first outside. Exactly one line must appear,
  // or an accessor is passing the bad index on to another that complains again.
  for (const auto& [name, ask] : outside) {
    ask();
    const std::string complaints = log_.TakeComplaints();
    EXPECT_THAT(complaints, HasSubstr(fmt::format(" function:{} line:", name)));
    EXPECT_EQ(std::count(complaints.begin(), complaints.end(), '\n'), 1) << complaints;
  }
}

// Settings written one by one wait until the override is put in force, and the row comes back when it is taken away.
TEST_F(StrategyTest, AnOverrideSetByHandCountsOnlyWhileItIsInForce) {
  Start();
  SolutionInfo& solution = **User().GetGrowthSolutionList().begin();
  const int shipped = solution.real_modify_data();
  // Five more than the shipped value, whatever that is, so the two can be told apart.
  solution.set_modify_data(shipped + 5);
  EXPECT_FALSE(solution.is_online());
  EXPECT_EQ(solution.real_modify_data(), shipped);
  solution.set_is_online(true);
  EXPECT_EQ(solution.real_modify_data(), shipped + 5);
  solution.set_is_online(false);
  EXPECT_EQ(solution.real_modify_data(), shipped);
}

TEST_F(StrategyTest, EveryShippedGateBothOpensAndRefuses) {
  // Builds a history that meets the shipped conditions: three game days, wins with many levels
  // played, then two losses. The tags are made afresh only after that, and four hours pass for
  // triggers that run by time.
  for (int day = 0; day < 3; ++day, Pass(kDay)) Start();
  for (int win = 0; win < 12; ++win) Win(20);
  Lose();
  CollectFeature(Feature::kLevelResult, {{Param::kLevelResult, 1}, {Param::kLevelsPlayed, 21}});
  Strategies().ClearStrategies();
  Strategies().CheckAllStrategyTags();
  Pass(4 * kHour);

  for (const StrategyInfo* strategy : Strategies()) {
    const Strategy id = strategy->growth_strategy().strategy_id();
    // Covers triggers that wait for levels to be passed.
    for (int level = 0; level < 4; ++level) Strategies().LevelPass();
    EXPECT_TRUE(Strategies().CanHandleStrategyTag(id)) << ToInt(id);
    // The subscription offer goes through the player, who holds no subscription here.
    const bool is_subscription = id == Strategy::kSubscribeMenuPop;
    if (is_subscription) {
      EXPECT_TRUE(User().GetPlayerInfo().CanTriggerSubscribeMenuPop(false));
    }
    // Uses the strategy until it refuses. The bound of 200 turns one that never refuses into a
    // failed check below instead of an endless loop.
    for (int use = 0; use < 200 && Strategies().CanHandleStrategyTag(id); ++use) {
      if (is_subscription) {
        EXPECT_TRUE(User().GetPlayerInfo().TriggerSubscribeMenuPop());
      } else {
        Strategies().HandleStrategyTag(id);
      }
      // A window measured in time is not used up by offers, so the clock has to move for it to
      // close.
      if (strategy->real_active_type_time()) Pass(kHour);
    }
    EXPECT_FALSE(Strategies().CanHandleStrategyTag(id)) << ToInt(id);
    if (is_subscription) {
      EXPECT_FALSE(User().GetPlayerInfo().CanTriggerSubscribeMenuPop(false));
    }
  }
}

TEST_F(StrategyTest, TheStarterPackIsOfferedUntilItIsBought) {
  Start();
  EXPECT_TRUE(Strategies().CheckStrategyTagActive(Strategy::kNewUserGift));
  Buy(ToInt(EPurchaseId::kNewPlayerGift), 1);
  Strategies().FinishStrategyTag(Strategy::kNewUserGift);
  // Long enough for a window or interval to come round again, were the pack still on offer.
  Pass(30 * kDay);
  Start();
  EXPECT_FALSE(Strategies().CheckStrategyTagActive(Strategy::kNewUserGift));
}

}  // namespace
