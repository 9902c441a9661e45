/*
 * Checks how each sample picks the user's current label and how that label steers strategies and
 * solutions. Events, the clock, table rows, saved records and remote overrides are the inputs; the
 * label names, the strategies' answers and the stored text are what the tests look at. Rows,
 * remote tables and records are mostly set before Start, which reads them. Time alone shows no new
 * label until CheckSamples runs, and IsTop takes care of that.
 */
#include "Classes/Implementary/Data/Static/Growth/GrowthAreaTbl.h"
#include "Tests/Classes/Implementary/Data/Dynamic/Growth/GrowthTest.h"

using testing::HasSubstr;

namespace {

class SampleTest : public GrowthTest {
 protected:
  // Replaces the best referral label with one that has this rule and trigger.
  void SetTopLabel(const char* rule, ELabelTriggerType trigger = ELabelTriggerType::kMoment) {
    // A failed ASSERT here leaves only this helper and the test goes on. The row takes the place
    // of label 14; it carries no strategies or solutions, so only the choice of the label is under
    // test.
    ASSERT_TRUE(GrowthLabelTbl::SharedGrowthLabelTbl().Load(File(
        fmt::format("[{{'ID': 14, 'LabelID': 14, 'Name': 'Top', 'SampleID': 3, 'TriggerType': {}, 'Conditions': '{}', "
                    "'StrategiesIds': '{{}}', 'SolutionsIndexes': '{{}}'}}]",
                    ToInt(trigger), rule))));
  }
  // Asks the samples to look again first, so that a label whose time has come is put in force
  // before the name is read.
  static bool IsTop() {
    Samples().CheckSamples();
    return LabelOf(Samples().GetReferralSample()) == "Top";
  }
  static LabelInfo& Label(int id) { return *User().GetGrowthLabelList().label(EGrowthLabelID{id}); }
};

TEST_F(SampleTest, APurchaseMovesTheRevenueLabelAndEndsTheAdverts) {
  Start();
  Win(20);
  EXPECT_EQ(LabelOf(Samples().GetRevenueSample()), "Free player");
  EXPECT_TRUE(Strategies().CheckStrategyTagActive(Strategy::kSuccessPopAd));

  Buy(1, 1);
  // The record is already up to date after the purchase, without a restart; the Start further down
  // shows that the label is read back from it.
  EXPECT_EQ(Stored(ERecordId::kGrowthSamples), "[{4,0,}.{9,0,}.{16,0,}]");
  EXPECT_TRUE(User()
                  .GetGrowthFeatureList()
                  .feature(Feature::kRevenueLabel)
                  ->GetFeatureData(0)
                  ->IsParamDataValue(Param::kRevenueLabel, 4));
  EXPECT_FALSE(Strategies().CheckStrategyTagActive(Strategy::kSuccessPopAd));
  Start();
  EXPECT_EQ(LabelOf(Samples().GetRevenueSample()), "First buyer");
}

TEST_F(SampleTest, ALabelThatStopsHoldingGivesWayToTheDefault) {
  Start();
  // The third loss in a row brings the label, and the one win below breaks the row.
  for (int i = 0; i < 3; ++i) Lose();
  EXPECT_EQ(LabelOf(Samples().GetActivationSample()), "Struggling");
  Win();
  EXPECT_EQ(LabelOf(Samples().GetActivationSample()), "Newcomer");
}

TEST_F(SampleTest, APendingLabelWaitsForItsTrigger) {
  using enum ELabelTriggerType;
  // The clock starts at 10:59. Three hours are counted by the hour on the clock, so 2 h 1 min is
  // enough to reach 13:00; the next day begins after 13 h 1 min, at midnight. Only the 300 seconds
  // are plain elapsed time.
  for (const auto& [trigger, seconds] :
       {std::pair{kAfter300Seconds, 300}, {kAfter3Hours, 2 * kHour + 60}, {kNextDay, 13 * kHour + 60}}) {
    // Empties the samples' record, or the label that the round before put in force would be read
    // back and need no trigger.
    Common::SharedRecord().SetRecord(ERecordId::kGrowthSamples, "");
    SetClock(2026, 3, 2, 10, 59);
    // The rule "[{}]" is one group without conditions, which a label takes as fulfilled, so the
    // trigger is all that holds it back.
    SetTopLabel("[{}]", trigger);
    Start();
    Pass(seconds - 1);
    EXPECT_FALSE(IsTop()) << ToInt(trigger);
    Pass(1);
    EXPECT_TRUE(IsTop()) << ToInt(trigger);
  }
}

TEST_F(SampleTest, ALabelAppliedAtLoginKeepsTheLaterSamplesRows) {
  // The last row already has label 14 in force. Its trigger is the next day and no time passes
  // after Start, so IsTop can hold only if that row outlived the change which the first row sets
  // off at login.
  Common::SharedRecord().SetRecord(ERecordId::kGrowthSamples, "[{4,2,-1}.{13,0,}.{14,0,}]");
  SetTopLabel("[{}]", ELabelTriggerType::kNextDay);
  Start();
  EXPECT_EQ(User().GetGrowthFeatureList().feature(Feature::kActivationLabel)->GetFeatureDataCount(), 1);
  EXPECT_TRUE(IsTop());
}

TEST_F(SampleTest, LabelsAndSolutionsDisagreeAboutEmptyGroupsAndEmptyConditions) {
  Start();
  const SolutionInfo& solution = *User().GetGrowthSolutionList().solution(10);
  // A rule is a list of groups, of which one has to hold; in a group every condition has to. So
  // unknown 999 does no harm beside a group that holds, while "no levels won" and "at least one"
  // in the same group refuse. One empty group satisfies a label but not a solution; a condition
  // with an id and no ranges, {1}, does the reverse.
  const std::vector<std::tuple<ConditionRule, bool, bool>> cases{
      {{}, false, false},
      {{{}}, true, false},
      {{{{1}}}, false, true},
      {{{{999}}, {{2, -1, -1, 0, 0}}}, true, true},
      {{{{2, -1, -1, 0, 0}, {2, -1, -1, 1}}}, false, false},
      {{ConditionGroup{ConditionEntry{}}}, false, false},
  };
  log_.Allow(" function:GetConditionID line:");
  for (const auto& [rule, label_holds, solution_holds] : cases) {
    // The shipped rows are changed in place after Start. Neither holder has an override, so both
    // read the row at the time of the question and need no new start.
    GrowthLabelTbl::SharedGrowthLabelTbl().growth_label_modify(1)->set_conditions(rule);
    GrowthSolutionTbl::SharedGrowthSolutionTbl().growth_solution_modify(10)->set_conditions(rule);
    EXPECT_EQ(Label(1).LabelConditionFulfil(), label_holds);
    EXPECT_EQ(solution.SolutionConditionFulfil(), solution_holds);
  }
  EXPECT_TRUE(log_.Saw(" function:GetConditionID line:")) << "an entry without an id is a mistake to see";
}

TEST_F(SampleTest, TheEditorTextOfAGroupNamesEachConditionWithItsRangesAndSkipsAnUnknownOne) {
  Start();
  // Condition 16 takes a second range; 999 has no row.
  const ConditionRule rule{{{2, -1, -1, 3, 5}, {999, 1}, {16, 0, 7, 1, -1, 10, 20}}, {{1}}};
  GrowthLabelTbl::SharedGrowthLabelTbl().growth_label_modify(1)->set_conditions(rule);
  GrowthSolutionTbl::SharedGrowthSolutionTbl().growth_solution_modify(10)->set_conditions(rule);
  const std::string first =
      "2. Levels won: (3, 5)\n--------&--------\n16. Purchases priced (10, 20): (1, -1)\n--------&--------\n";
  // The list type is spelled out because the two pointers have different classes, and a bare
  // braced list could not settle on their common base.
  for (const RuleHolder* holder :
       std::initializer_list<const RuleHolder*>{&Label(1), User().GetGrowthSolutionList().solution(10)}) {
    EXPECT_EQ(holder->GetConditionInfoStr(0), first);
    EXPECT_EQ(holder->GetConditionInfoStr(1), "1. Always\n--------&--------\n");
    // The rule has two groups, so index 2 lies outside and gives an empty text.
    EXPECT_EQ(holder->GetConditionInfoStr(2), "");
  }
}

// The tables must hold every sample; one they lack is told by the sample that has no row, then by the list that could
// not make it, and left out.
TEST_F(SampleTest, ASampleThatTheTableLacksIsToldByTheListAndLeftOut) {
  GrowthSampleTbl& samples = GrowthSampleTbl::SharedGrowthSampleTbl();
  // Load leaves rows with other ids in place, so the shipped ones have to be cleared for a sample
  // to be lacking.
  samples.Clear();
  ASSERT_TRUE(
      samples.Load(File("[{'ID': 10, 'Name': '', 'SampleID': 1, 'GroupType': 0, 'Priority': 1, 'DefaultLabelID': 1, "
                        "'LabelsIds': '{}'}]")));
  Start();
  // Once for each of the two samples that have no row: the message at the sample, the place at the list.
  EXPECT_THAT(
      log_.TakeComplaints(),
      testing::MatchesRegex("Assert failed: growth_sample_ is null !\n"
                            "Classes/Implementary/Data/Dynamic/Growth/SampleInfo.cpp function:Init line:[0-9]+\n"
                            "Classes/Implementary/Data/Dynamic/Growth/SampleList.cpp function:Initialize "
                            "line:[0-9]+\n"));
  // The text above holds the three lines a single time although both samples fail, so the repeat
  // has to be proved by the counts.
  EXPECT_EQ(log_.Count("growth_sample_ is null !"), 2);
  EXPECT_EQ(log_.Count("SampleList.cpp function:Initialize "), 2);
  EXPECT_NE(Samples().GetActivationSample(), nullptr);
  EXPECT_EQ(Samples().GetRevenueSample(), nullptr);
  EXPECT_EQ(Samples().samples_size(), 1);
}

TEST_F(SampleTest, TheAreaChoosesTheVariantsAndABrokenRemoteTableNone) {
  GrowthAreaTbl& areas = GrowthAreaTbl::SharedGrowthAreaTbl();
  // The area asks for group 5 of the revenue sample, for which this test adds no row; the lookup
  // must still find a revenue sample. Referral asks for group 2, which gets its own row below.
  const std::string file = File(
      "[{'ID': 1, 'AreaCode': 'FR', 'ActivationGroupType': 0, 'RevenueGroupType': 5, 'ReferralGroupType': 2, "
      "'LevelConfigGroupType': 0}]");
  ASSERT_TRUE(areas.Load(file));
  GrowthSampleTbl& samples = GrowthSampleTbl::SharedGrowthSampleTbl();
  ASSERT_TRUE(
      samples.Load(File("[{'ID': 30, 'Name': '', 'SampleID': 3, 'GroupType': 2, 'Priority': 1, 'DefaultLabelID': 16, "
                        "'LabelsIds': '{60}'}]")));
  // Row 60 is a variant of label 16: the sample lists labels by row ID but names its default by
  // LabelID.
  ASSERT_TRUE(GrowthLabelTbl::SharedGrowthLabelTbl().Load(
      File("[{'ID': 60, 'LabelID': 16, 'Name': 'French', 'SampleID': 3, 'TriggerType': 0, 'Conditions': '[{}]', "
           "'StrategiesIds': '{}', 'SolutionsIndexes': '{}'}]")));
  EXPECT_EQ(samples.GetCurGrowthSample(EGrowthSampleID::kRevenue, "FR")->cls_id(), 2);
  // The area code matches in lower case too.
  EXPECT_EQ(samples.GetCurGrowthSample(EGrowthSampleID::kReferral, "fr")->cls_id(), 3);
  // The area comes from the Java side and has to be in place before Start picks the sample rows.
  java_.On("getArearCode", [](auto&) { return std::string("FR"); });
  Start();
  EXPECT_EQ(LabelOf(Samples().GetReferralSample()), "French");

  SetRemote("growth_areas", "[{");
  // The file is sound, yet a remote table that cannot be read makes Load fail and leaves the areas
  // empty; there is no falling back to the file.
  EXPECT_FALSE(areas.Load(file));
  EXPECT_TRUE(areas.areas().empty());
}

TEST_F(SampleTest, OverridesAreSavedAndLeaveTheOtherRowsAsTheyWere) {
  log_.Allow("function:solution_cls_id");
  SetRemote("growth_config_version", "2.1");
  // Label 99 has no row and is passed over without ending the walk. For label 14, strategies and
  // solution indexes pair up by position: the first strategy gets index 0, the second gets 9,
  // which is outside its solutions, and the third has no index at all.
  SetRemote("growth_labels",
            "[{'LabelID': 99, 'TriggerType': 0, 'Conditions': '', 'StrategiesIds': '', 'SolutionsIndexes': ''},"
            "{'LabelID': 14, 'TriggerType': 0, 'Conditions': '[{(2;-1;-1;0;-1)}]', 'StrategiesIds': '{1,2,3}', "
            "'SolutionsIndexes': '{0,9}'}]");
  // Two rows for one sample are merged: the later priority, 9, wins and the label lists are
  // joined, which is saved as 9*16*{14,16}.
  SetRemote("growth_samples",
            "[{'SampleID': 3, 'GroupType': 0, 'Priority': 1, 'DefaultLabelID': 16, 'LabelsIds': '{14}'},"
            "{'SampleID': 3, 'GroupType': 0, 'Priority': 9, 'DefaultLabelID': 16, 'LabelsIds': '{16}'}]");
  SetRemote("growth_solutions",
            "[{'SolutionID': 10, 'Conditions': '[{(1;-1)}]', 'Data': -7, 'IntervalType': 0, 'IntervalData': 0}]");
  // The second round has no remote tables, so the same answers must come from the overrides that
  // the first round saved.
  for (const bool offline : {false, true}) {
    if (offline) java_.remote_config.clear();
    Start();
    EXPECT_THAT(Stored(ERecordId::kOnlineSamples), HasSubstr("|+9*16*{14,16}->"));
    EXPECT_EQ(LabelOf(Samples().GetReferralSample()), "Connected");
    EXPECT_EQ(Strategies().strategy(Strategy::kSignInRewardVideo)->GetSampleSolutionInfo()->real_modify_data(), -7);
    EXPECT_FALSE(Strategies().CanHandleStrategyTag(Strategy::kLevelRewardVideo)) << "no such solution";
    EXPECT_FALSE(Strategies().CanHandleStrategyTag(Strategy::kFreeCoinVideo)) << "no solution index";
    EXPECT_TRUE(log_.Saw("function:solution_cls_id")) << "a place outside the solutions is a mistake to see";
    EXPECT_TRUE(Strategies().CanHandleStrategyTag(Strategy::kFreeGemVideo));
    // Label 13 was not in the remote table and still works by its shipped row.
    EXPECT_TRUE(Label(13).LabelConditionFulfil());
  }

  // With this flag set, Start puts no override in force, although the saved ones are still in the
  // record.
  User().set_is_growth(true);
  Start();
  EXPECT_FALSE(Label(14).is_online());
}

// An update can change a shipped label and keep the growth version: a start without the remote table then takes the
// new row for every label that the table left alone, and the saved override for the one it changed.
TEST_F(SampleTest, ALabelWithoutAnOverrideFollowsItsShippedRowAfterAnUpdate) {
  SetRemote("growth_config_version", "2");
  SetRemote("growth_labels",
            "[{'LabelID': 15, 'TriggerType': 0, 'Conditions': '[]', 'StrategiesIds': '{}', 'SolutionsIndexes': '{}'}]");
  Start();
  // An entry is the text between + and -, in the order of the labels; one with nothing in it
  // stands for a label without an override.
  EXPECT_THAT(Stored(ERecordId::kOnlineLabels), testing::StartsWith("<+-|+-|"));

  java_.remote_config.clear();
  SetTopLabel("[{}]");
  Start();
  EXPECT_FALSE(Label(14).is_online());
  // The one group without conditions comes from the new row, which shows that it is in use.
  ASSERT_EQ(Label(14).real_label_conditions_size(), 1);
  EXPECT_EQ(Label(14).real_label_condition_size(0), 0);
  EXPECT_TRUE(Label(15).is_online());
  // The override of label 15 has no groups at all, and unlike one empty group that never holds.
  EXPECT_FALSE(Label(15).LabelConditionFulfil());
}

// The editor's copies: a group replaces what the list held, and an entry is copied only out of a group that has some.
TEST_F(SampleTest, TheEditorCopiesAGroupAndAnEntryOnlyFromAGroupWithEntries) {
  // Groups stand in braces and are parted by dots, so group 0 is empty and group 1 has one entry
  // of five numbers.
  SetTopLabel("[{}.{(3;1;-1;2;-1)}]");
  Start();
  ConditionGroup group = {{9}};
  ConditionEntry entry = {9};
  Label(14).GetGrowthConditions(0, group);
  Label(14).GetGrowthCondition(0, 0, entry);
  EXPECT_TRUE(group.empty());
  EXPECT_THAT(entry, testing::ElementsAre(9));
  Label(14).GetGrowthConditions(1, group);
  Label(14).GetGrowthCondition(1, 0, entry);
  EXPECT_EQ(group.size(), 1u);
  EXPECT_THAT(entry, testing::ElementsAre(3, 1, -1, 2, -1));
}

TEST_F(SampleTest, ASavedSampleOrLabelEntryWithoutAllItsFieldsIsIgnored) {
  // Entries belong to samples by position. The first has two of its three fields and is dropped,
  // which must not move the second. In the label record below, the first entry likewise has three
  // of four.
  Common::SharedRecord().SetRecord(ERecordId::kOnlineSamples, "<+9*16-|+9*16*{14,16}->");
  Common::SharedRecord().SetRecord(ERecordId::kOnlineLabels, "<+0*[{}]*{}-|+0*[{}]*{}*{}->");
  Start();
  EXPECT_FALSE(Samples().GetActivationSample()->is_online());
  EXPECT_EQ(Samples().GetRevenueSample()->real_priority(), 9);
  EXPECT_FALSE(Label(1).is_online());
  EXPECT_TRUE(Label(2).is_online());
}

TEST_F(SampleTest, ABadRemoteRowEndsTheWalkAndSavesNothing) {
  log_.Allow("growth_labels: row 2");
  // The rows share this valid ending, so the trigger type 'x' in row 2 is all that is wrong.
  const std::string rest = ", 'Conditions': '[]', 'StrategiesIds': '{}', 'SolutionsIndexes': '{}'}";
  SetRemote("growth_config_version", "2");
  SetRemote("growth_labels", "[{'LabelID': 1, 'TriggerType': 0" + rest + ", {'LabelID': 2, 'TriggerType': 'x'" + rest +
                                 ", {'LabelID': 3, 'TriggerType': 0" + rest + "]");
  Start();
  // Row 1 was applied before the walk met the bad row and stays in force for this run, but a table
  // that was not read to its end is not saved.
  EXPECT_TRUE(Label(1).is_online());
  EXPECT_FALSE(Label(2).is_online() || Label(3).is_online());
  EXPECT_EQ(Stored(ERecordId::kOnlineLabels), "");
}

}  // namespace
