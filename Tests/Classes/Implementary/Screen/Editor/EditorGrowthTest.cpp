/*
 * Drives the growth editor through its screens by scripted taps and typing, then compares the
 * tables in memory and the saved files with what was entered. The editor changes the shared table
 * rows directly, so tests read the same rows to see an edit take effect. Three matters are
 * covered: editing condition groups, saving when nothing can be written, and lists that leave out
 * ids without an entry.
 */
#include <filesystem>

#include "Classes/Implementary/Data/Static/Growth/GrowthLabelTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthSampleTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthSolutionTbl.h"
#include "Classes/Implementary/Screen/Editor/EditorGrowth.h"
#include "Engine/UI/ListView.h"
#include "Tests/Classes/Implementary/Screen/Editor/EditorTest.h"
#include "Tests/Driver/WidgetPath.h"

namespace {

class EditorGrowthTest : public EditorTest {
 protected:
  // The sample switch counts from the next start, so it is tapped before the restart into the
  // menu. A failed assertion here leaves this method alone, which is why callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  void Open(const std::string& size) {
    ASSERT_TRUE(Play("include developer\ntap CheckBox_sample"));
    ASSERT_TRUE(RestartIntoMenu(size));
    ASSERT_TRUE(Play("tap Panel_growth_edit\nwait Image_label\nshot growth_menu"));
  }

  static GrowthLabel& Label() { return *GrowthLabelTbl::SharedGrowthLabelTbl().growth_label_modify(3); }
};

TEST_F(EditorGrowthTest, ALabelsNewGroupIsInForceAndSaved) {
  ASSERT_NO_FATAL_FAILURE(Open("1024x768"));
  // A copy taken before the edits, to which the one new group is added at the end. The label's
  // other groups must come through unchanged.
  ConditionRule expected = Label().conditions();
  ASSERT_TRUE(Play(R"(tap Image_label
    tap ListView_labels/#3
    tap Panel_condition_add/Panel_condition_add
    tap ListView_conditions/#0
    wait 1
    tap ListView_conditions/#1
    wait 1
    shot growth_group
    tap ListView_select/#0/Image_close
    wait 1
    tap ListView_select/#0)"));
  // An entry that is no number brings up a message, which is tapped away before a valid 5 is
  // typed.
  ASSERT_TRUE(Type("Panel_judge_min/TextField_param", "x"));
  ASSERT_TRUE(Play("tap Button_ok\nexpect gone Button_ok"));
  ASSERT_TRUE(Type("Panel_judge_min/TextField_param", "5"));
  ASSERT_TRUE(Type("Panel_gamedays_max/TextField_param", "7"));
  ASSERT_TRUE(Play(R"(shot growth_bounds
    tap Panel_condition_info/Panel_ok
    tap Panel_conditions_edit/Panel_ok
    wait 1
    shot growth_labels_narrow
    tap Image_save
    expect calls sendFile 1)"));
  // The 5 typed as the judge minimum lands in the fourth place and the 7 typed as the game days
  // maximum in the third. The bounds left alone are written as -1.
  EXPECT_THAT(Contents(GrowthLabelTbl::GetEditorGrowthLabelPath()), testing::HasSubstr("{(2;-1;7;5;-1)}"));
  expected.push_back({{2, -1, 7, 5, -1}});
  EXPECT_EQ(Label().conditions(), expected);
}

// A save that writes nothing shares nothing: the share would hand out an earlier save's file, or none.
TEST_F(EditorGrowthTest, ASaveThatWritesNothingSharesNothing) {
  // The switch takes effect at the next start, so these tables were loaded without their documents.
  ASSERT_TRUE(Play("include developer\ntap CheckBox_sample\ntap Panel_growth_edit\nwait Image_label"));
  const std::string labels = GrowthLabelTbl::GetEditorGrowthLabelPath();
  // The file's old contents show two things at the end: the save did not touch it, and it was not
  // shared in place of a new one.
  std::ofstream(labels) << "an earlier save";
  ASSERT_TRUE(Play("allow \"was not saved\"\ntap Image_label\ntap Image_save\nwait 1\nexpect calls sendFile 0"));
  EXPECT_EQ(Contents(labels), "an earlier save");

  ASSERT_TRUE(RestartIntoMenu());
  ASSERT_TRUE(Play("tap Panel_growth_edit\nwait Image_strategy"));
  // A directory in the file's place makes opening it for writing fail, so this save breaks on the
  // disk and not for want of loaded documents.
  std::filesystem::create_directories(GrowthSolutionTbl::GetEditorGrowthSolutionPath());
  ASSERT_TRUE(Play(R"(allow "was not saved"
    tap Image_strategy
    tap Image_save
    wait 1
    expect log SaveStrategyTbl
    expect calls sendFile 0)"));
}

// The conditions dialogs work on the rule of the browser that shows; with neither browser there is none to change,
// not even the solution that was open last.
TEST_F(EditorGrowthTest, WithNeitherBrowserShownTheDialogsChangeNoRule) {
  ASSERT_NO_FATAL_FAILURE(Open("1280x720"));
  const GrowthSolution& solution = *GrowthSolutionTbl::SharedGrowthSolutionTbl().growth_solution(130);
  const ConditionRule solution_rule = solution.conditions();
  const ConditionRule label_rule = Label().conditions();
  EditorGrowth& editor = *ViewManager::SharedViewManager().GetEditorGrowthView();
  // Opens a rule in the strategy browser first and one in the label browser next, hiding each
  // browser afterwards. The conditions dialog stays up, and the taps that would remove one group
  // and add another must then reach neither rule.
  ASSERT_TRUE(Play(R"(tap Image_strategy
    tap Panel_strategies/ListView_strategies/#13
    tap ListView_solutions/#130
    tap Panel_strategies/ListView_contidions/#0
    wait 1
    tap Panel_conditions_edit/Panel_ok
    wait 1)"));
  editor.hide_layout_strategies();
  ASSERT_TRUE(Play(R"(tap Image_label
    tap ListView_labels/#3
    tap Panel_labels/ListView_contidions/#0
    wait 1)"));
  editor.hide_layout_labels();
  ASSERT_TRUE(Play("tap ListView_select/#0/Image_close\nwait 1\ntap ListView_conditions/#0\nwait 1"));
  EXPECT_EQ(solution.conditions(), solution_rule);
  EXPECT_EQ(Label().conditions(), label_rule);
}

TEST_F(EditorGrowthTest, AShortEntryIsPaddedAndAGroupRemoved) {
  ASSERT_NO_FATAL_FAILURE(Open("1600x720"));
  // The first group has two of the five values. Confirming it in the dialog fills the rest with
  // -1, giving {3, 1, -1, -1, -1}, while the second group is closed away.
  Label().set_conditions({{{3, 1}}, {{1, -1, -1, -1, -1}}});
  ASSERT_TRUE(Play(R"(tap Image_label
    tap ListView_labels/#3
    tap ListView_contidions/#1/Image_close
    wait 1
    tap ListView_contidions/#0
    tap ListView_select/#0
    tap Panel_condition_info/Panel_ok
    wait 1)"));
  EXPECT_EQ(Label().conditions(), (ConditionRule{{{3, 1, -1, -1, -1}}}));
}

TEST_F(EditorGrowthTest, AStrategySlotOfIdZeroIsLeftOut) {
  ASSERT_NO_FATAL_FAILURE(Open("1280x720"));
  // An override read over the row adds a slot whose strategy id 0 names no strategy.
  GrowthLabel& newcomer = *GrowthLabelTbl::SharedGrowthLabelTbl().growth_label_modify(4);
  newcomer.ReadEntry({"0", "[{}]", "{0}", "{0}"});
  ASSERT_EQ(newcomer.strategy_ids(), (std::vector{11, 15, 0}));
  ASSERT_TRUE(Play("tap Image_label\ntap ListView_labels/#4\nexpect Panel_labels/ListView_strategies/#15\nwait 1"));
  const auto* strategies = dynamic_cast<const engine::ListView*>(FindTopmost("Panel_labels/ListView_strategies"));
  ASSERT_NE(strategies, nullptr);
  // Three ids are in the row, 11, 15 and 0, but the list shows two entries.
  EXPECT_EQ(strategies->item_count(), 2);
}

TEST_F(EditorGrowthTest, ASampleLabelThatNamesNoLabelIsLeftOut) {
  ASSERT_NO_FATAL_FAILURE(Open("1280x720"));
  // An override read over the row adds a label that the label table lacks.
  GrowthSample& referral = *GrowthSampleTbl::SharedGrowthSampleTbl().growth_sample_modify(3);
  referral.ReadEntry({"1", "16", "{99}"});
  ASSERT_EQ(referral.label_ids(), (std::vector{14, 15, 16, 99}));
  ASSERT_EQ(GrowthLabelTbl::SharedGrowthLabelTbl().growth_label(99), nullptr);
  ASSERT_TRUE(
      Play("tap Image_sample\nwait 1\ntap ListView_samples/#3\nexpect Panel_samples/ListView_labels/#0\nwait 1"));
  const auto* labels = dynamic_cast<const engine::ListView*>(FindTopmost("Panel_samples/ListView_labels"));
  ASSERT_NE(labels, nullptr);
  // Of the ids 14, 15, 16 and 99 the last has no row in the label table, so three entries remain.
  EXPECT_EQ(labels->item_count(), 3);
}

}  // namespace
