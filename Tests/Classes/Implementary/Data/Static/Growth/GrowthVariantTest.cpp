/*
 * Follows the growth tables from a country code to the solutions its players get. The area row
 * gives a group for each sample, the group picks a variant of the sample, and the variant leads on
 * through labels and strategies to solutions. SetGrowthGroupFlag walks that path and marks the
 * rows it reaches, and the getters for used rows depend on those marks. The tables are shared, so
 * the fixture fills them with a small set of rows before each test. The last two tests check how
 * rows with unusable or absent cells are reported and left out.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "Classes/Implementary/Data/Static/Growth/GrowthAreaTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthLabelTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthResourceTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthSampleTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthSolutionTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthStrategyTbl.h"
#include "Tests/Support/DataTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

// Variants of samples, labels, strategies and solutions for a country whose activation and revenue players form
// groups of their own. Rows are named by their table ids; the typed ids are given with them.
class GrowthVariantTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // For BR the activation players are in group 2, the revenue players in group 5 and the
    // referral players in group 0.
    ASSERT_TRUE(GrowthAreaTbl::SharedGrowthAreaTbl().Load(
        File("[{'ID': 1, 'AreaCode': 'BR', 'ActivationGroupType': 2, 'RevenueGroupType': 5, 'ReferralGroupType': 0, "
             "'LevelConfigGroupType': 0}]")));
    // Sample 1 has a variant for group 2, sample 2 none for group 5, and sample 3 two default ones.
    Load(samples(), {Sample(10, 1, 0, "{100}"), Sample(11, 1, 2, "{101}"), Sample(20, 2, 0, "{102}"),
                     Sample(30, 3, 0, "{}"), Sample(31, 3, 0, "{99,103}")});
    // The second number is the typed id, so 100 and 101 are variants of label 1, 102 and 104 of
    // label 5, and 99 and 103 of label 14. No sample lists 104, which keeps strategy 201 and
    // solution 302 out of reach.
    Load(labels(), {Label(99, 14, "{}"), Label(100, 1, "{}"), Label(101, 1, "{200}"), Label(102, 5, "{200}"),
                    Label(103, 14, "{}"), Label(104, 5, "{201}")});
    Load(strategies(), {Strategy(200, 3, "{300,301}"), Strategy(201, 3, "{302}")});
    Load(solutions(), {Solution(300, 7), Solution(301, 8), Solution(302, 7)});
  }

  static GrowthSampleTbl& samples() { return GrowthSampleTbl::SharedGrowthSampleTbl(); }
  static GrowthLabelTbl& labels() { return GrowthLabelTbl::SharedGrowthLabelTbl(); }
  static GrowthStrategyTbl& strategies() { return GrowthStrategyTbl::SharedGrowthStrategyTbl(); }
  static GrowthSolutionTbl& solutions() { return GrowthSolutionTbl::SharedGrowthSolutionTbl(); }

  template <class Table>
  void Load(Table& table, const std::vector<std::string>& rows) {
    // The tables outlive a test, so rows from an earlier one have to go before the new ones are
    // read.
    table.Clear();
    // A failed assertion here leaves only this helper; SetUp itself goes on to the next table.
    ASSERT_TRUE(table.Load(File(fmt::format("[{}]", fmt::join(rows, ",")))));
  }

  // The lists come in as text with their own braces, such as {99,103}. Only the braces of the
  // format string are doubled.
  static std::string Sample(int id, int sample, int group, const char* labels) {
    return fmt::format(
        "{{'ID': {}, 'Name': '', 'SampleID': {}, 'GroupType': {}, 'Priority': 0, 'DefaultLabelID': 0, "
        "'LabelsIds': '{}'}}",
        id, sample, group, labels);
  }
  // The list of solution indexes is left empty on purpose of the tests: a label can then have a
  // strategy without an index beside it.
  static std::string Label(int id, int label, const char* strategies) {
    return fmt::format(
        "{{'ID': {}, 'LabelID': {}, 'Name': '', 'SampleID': 0, 'TriggerType': 0, 'Conditions': '', "
        "'StrategiesIds': '{}', 'SolutionsIndexes': '{{}}'}}",
        id, label, strategies);
  }
  // The weights are empty while the solutions are not, so every weight asked for inside the list
  // falls back to its default.
  static std::string Strategy(int id, int strategy, const char* solutions) {
    return fmt::format(
        "{{'ID': {}, 'StrategyID': {}, 'Name': '', 'SolutionsIds': '{}', 'SolutionsWeights': '{{}}', "
        "'IsOpen': 0, 'LifeCount': -1, 'LifeProtected': 1, 'LoopCount': -1, 'ActiveType': 0, "
        "'ActiveData': 1, 'TriggerType': 0, 'TriggerData': 0, 'IntervalType': 0, 'IntervalData': 0}}",
        id, strategy, solutions);
  }
  static std::string Solution(int id, int solution) {
    return fmt::format(
        "{{'ID': {}, 'SolutionID': {}, 'Name': '', 'StrategyID': 3, 'Conditions': '', 'Data': 0, "
        "'IntervalType': 0, 'IntervalData': 0}}",
        id, solution);
  }
  // A null row becomes 0, so a failed lookup shows as a wrong number and does not crash the test.
  static int IdOf(const auto* row) { return row ? row->cls_id() : 0; }
};

TEST_F(GrowthVariantTest, TheAreaPicksEachSamplesVariant) {
  using enum EGrowthSampleID;
  EXPECT_EQ(IdOf(samples().GetCurGrowthSample(kActivation, "BR")), 11) << "its group's variant";
  EXPECT_EQ(IdOf(samples().GetCurGrowthSample(kRevenue, "BR")), 20) << "the default, for want of group 5";
  EXPECT_EQ(IdOf(samples().GetCurGrowthSample(kReferral, "BR")), 31) << "of two defaults for group 0, the second";
  EXPECT_EQ(IdOf(samples().GetCurGrowthSample(kActivation, "br")), 10) << "codes are compared as they are";
  // A sample id without a single row has no default to fall back on, so the answer is null.
  EXPECT_EQ(samples().GetCurGrowthSample(EGrowthSampleID{4}, "BR"), nullptr);
}

TEST_F(GrowthVariantTest, TheChosenSamplesFlagWhatTheyReach) {
  // Before any country is chosen no row carries the mark: the map stays empty, and a label answers
  // with its first variant.
  std::map<int, const GrowthSolution*> used;
  solutions().GetUsedGrowthSolutions(used);
  EXPECT_TRUE(used.empty());
  EXPECT_EQ(IdOf(labels().GetUsedGrowthLabel(EGrowthLabelID{1})), 100) << "none used: the first variant";

  // BR chooses samples 11, 20 and 31. They reach labels 101, 102, 99 and 103, of which 101 and 102
  // lead to strategy 200, and that leads to solutions 300 and 301.
  samples().SetGrowthGroupFlag("BR");
  EXPECT_EQ(IdOf(samples().GetUsedGrowthSample(EGrowthSampleID::kActivation)), 11);
  EXPECT_EQ(IdOf(labels().GetUsedGrowthLabel(EGrowthLabelID{1})), 101) << "the used variant";
  EXPECT_EQ(IdOf(labels().GetUsedGrowthLabel(EGrowthLabelID{5})), 102) << "the first, used, before an unused one";
  EXPECT_EQ(IdOf(labels().GetUsedGrowthLabel(EGrowthLabelID{14})), 103) << "of two used variants, the later";
  EXPECT_EQ(IdOf(strategies().GetUsedGrowthStrategy(EGrowthStrategyId{3})), 200);
  EXPECT_FALSE(strategies().growth_strategy(201)->is_used() || solutions().growth_solution(302)->is_used());
  solutions().GetUsedGrowthSolutions(used);
  // The map is keyed by the typed id. Solutions 300 and 302 both have 7, and the used one must be
  // the entry.
  EXPECT_THAT(used, ElementsAre(Pair(7, solutions().growth_solution(300)), Pair(8, solutions().growth_solution(301))));
}

// An index outside a list is told once, by the accessor that was asked.
TEST_F(GrowthVariantTest, AnIndexOutsideAListIsToldByItsOwnAccessor) {
  // Label 101 has one strategy and no conditions, strategy 200 has two solutions, and solution 300
  // has no conditions. The indexes in the cases are the first ones past those lists.
  const GrowthLabel& label = *labels().growth_label(101);
  const GrowthSolution& solution = *solutions().growth_solution(300);
  const GrowthStrategy& strategy = *strategies().growth_strategy(200);
  const std::vector<std::pair<const char*, std::function<void()>>> cases{
      {"label_conditions", [&] { label.label_conditions(0); }},
      {"label_condition_size", [&] { label.label_condition_size(0); }},
      {"label_condition", [&] { label.label_condition(0, 0); }},
      {"strategy_cls_id", [&] { label.strategy_cls_id(1); }},
      {"solution_index", [&] { label.solution_index(1); }},
      {"label_cls_id", [&] { samples().growth_sample(11)->label_cls_id(1); }},
      {"solution_conditions", [&] { solution.solution_conditions(0); }},
      {"solution_condition_size", [&] { solution.solution_condition_size(0); }},
      {"solution_condition", [&] { solution.solution_condition(0, 0); }},
      {"solution_cls_id", [&] { strategy.solution_cls_id(2); }},
      {"solution_weight", [&] { strategy.solution_weight(2); }},
  };
  // These two indexes are valid for the main list but have nothing in the list beside it, so the
  // defaults -1 and 0 come back without a complaint.
  EXPECT_EQ(label.solution_index(0), -1) << "inside the strategies, past the shorter list of indexes";
  EXPECT_EQ(strategy.solution_weight(1), 0);
  // The quiet answers are checked before the loop, so that what it reads afterwards comes from the
  // case just asked.
  EXPECT_EQ(log_.TakeComplaints(), "");
  for (const auto& [name, ask] : cases) {
    ask();
    const std::string complaints = log_.TakeComplaints();
    EXPECT_THAT(complaints, HasSubstr(fmt::format(" function:{} line:", name)));
    // One newline means one complaint: the accessor may not be followed by a second message from a
    // helper.
    EXPECT_EQ(std::count(complaints.begin(), complaints.end(), '\n'), 1) << complaints;
  }
}

TEST_F(GrowthVariantTest, AnAreaRowWithoutAllItsCellsIsSkipped) {
  GrowthAreaTbl& areas = GrowthAreaTbl::SharedGrowthAreaTbl();
  const std::string groups = "'ActivationGroupType': 1, 'RevenueGroupType': 1";
  // The first row has no LevelConfigGroupType, the second no ReferralGroupType, and the third
  // gives a string where an integer is needed. The last two are complete.
  ASSERT_TRUE(areas.Load(
      File(fmt::format("[{{'ID': 2, 'AreaCode': 'FR', {0}, 'ReferralGroupType': 1}},"
                       " {{'ID': 3, 'AreaCode': 'FR', {0}, 'LevelConfigGroupType': 1}},"
                       " {{'ID': 4, 'AreaCode': 'FR', {0}, 'ReferralGroupType': '1', 'LevelConfigGroupType': 1}},"
                       " {{'ID': 6, 'AreaCode': 'FR', {0}, 'ReferralGroupType': 2, 'LevelConfigGroupType': 1}},"
                       " {{'ID': 5, 'AreaCode': 'FR', {0}, 'ReferralGroupType': 3, 'LevelConfigGroupType': 1}}]",
                       groups))));
  // Complaints count the rows by their place in the file, from 1, and not by their ID.
  EXPECT_THAT(log_.TakeComplaints(), AllOf(HasSubstr("row 1 "), HasSubstr("row 2 "), HasSubstr("row 3 ")));
  // Only the two complete FR rows are left. The BR row of the fixture is gone although nothing
  // cleared the table, so loading areas replaces the earlier ones.
  EXPECT_EQ(areas.areas().size(), 2u);
  EXPECT_EQ(IdOf(areas.GetAreaFromCode("FR")), 5) << "of two rows for a code, the one with the lower id";
}

// Of the cells that a row lacks, the first in the order of the table's columns is told.
TEST_F(GrowthVariantTest, AResourceRowIsToldByTheFirstCellItLacks) {
  GrowthResourceTbl& resources = GrowthResourceTbl::SharedGrowthResourceTbl();
  resources.Clear();
  // Loading succeeds even when its only row is skipped. The result speaks for the file and not for
  // the rows, so the size is checked separately.
  ASSERT_TRUE(resources.Load(File("[{'ID': 1, 'AttributeCode': '', 'ParamsValues': '{}'}]")));
  const std::string complaints = log_.TakeComplaints();
  EXPECT_THAT(complaints, HasSubstr("row 1 is skipped, as it needs an integer under \"FlowType\""));
  EXPECT_EQ(std::count(complaints.begin(), complaints.end(), '\n'), 1) << complaints;
  EXPECT_EQ(resources.growth_resources_size(), 0);
}

}  // namespace
