/*
 * Fills the growth editor's browser lists from the user's growth data and handles taps on their
 * rows. The Refresh functions pass a row filler to Fill, which builds the rows in steps; a filler
 * returns false for a row it cannot show. In the main lists and the solution list, BindChoice ties
 * a row to a cur_ pointer, and its continuation opens the lists that depend on that pointer. Rows
 * of a sample's labels and of a label's strategies jump to another browser instead, setting the
 * selection before it opens.
 */
#include <fmt/format.h>

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/LabelList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SampleList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SolutionInfo.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthFeatureTbl.h"
#include "Classes/Implementary/Screen/Editor/EditorGrowth.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

// The browsers' lists fill a few rows a step (points, seconds).
constexpr int kRowsPerStep = 4;
constexpr float kRowMargin = 20;
constexpr float kStepSeconds = 0.01f;
// A tall text leaves this much room in its item, and keeps this far below the item's top (points).
constexpr float kTallTextPadding = 30;
constexpr float kTallTextTop = 10;

// The tag is the id from the table row, not the position in the list. ColorItem finds a row by it,
// so ids must differ within one list.
int TagOf(const FeatureInfo* feature) { return ToInt(feature->growth_feature().cls_id()); }
int TagOf(const SampleInfo* sample) { return ToInt(sample->growth_sample().sample_id()); }
int TagOf(const LabelInfo* label) { return ToInt(label->label_id()); }
int TagOf(const StrategyInfo* strategy) { return ToInt(strategy->growth_strategy().strategy_id()); }
int TagOf(const SolutionInfo* solution) { return solution->growth_solution().solution_id(); }

std::string LabelText(const LabelInfo* label, const char* gap) {
  // Indexed by the trigger type, so the order of the names matters.
  constexpr std::array kTriggers{"this_moment", "after_300sec", "after_3h", "next_login", "next_day"};
  // The cast turns a negative type into a huge index, so one comparison covers both ends: type 2
  // gives "after_3h", while 5 or -1 gives an empty name.
  const auto trigger = static_cast<size_t>(label->growth_label().trigger_type());
  return fmt::format("{}{}trigger : {}", label->growth_label().name(), gap,
                     trigger < kTriggers.size() ? kTriggers[trigger] : "");
}

}  // namespace

// Rows are added over several steps, so a filler can run after the caller has returned and must
// hold what it needs by value or as members of the screen.
void EditorGrowth::Fill(const EditorList& list, int count, ItemFiller fill, const Callback& when_full) {
  std::function<int()> target_index;
  if (when_full) {
    // The callback is copied, because the parameter is only a reference. It is wrapped as the
    // function that names a target index, and answers 0.
    target_index = [when_full] {
      when_full();
      return 0;
    };
  }
  InitListItemsForSubstep(list.view, list.item, count, kRowsPerStep, kRowMargin, kStepSeconds, fill, {}, target_index,
                          true, true);
  // With no rows to fill, the callback is made here, so that a rule without groups still gets its
  // add row.
  if (count == 0) Call(when_full);
}

// The steps build on each other: the text fixes the label's height, that fixes the item's, and the
// label is then placed from the new top. A label 61 high gives an item 91 high and a label
// position of 81.
void EditorGrowth::SetTallText(Widget* item, std::string_view name, const std::string& text) {
  const auto label = GetChild<Text>(item, name);
  SetWrappedText(label, text);
  item->set_content_size({item->width(), label->height() + kTallTextPadding});
  label->set_position_y(item->height() - kTallTextTop);
}

template <class Info>
void EditorGrowth::BindChoice(const EditorList& list, Widget* item, Info*& selection, Info* info,
                              const std::string& text, Callback then) {
  item->set_tag(TagOf(info));
  SetChildText(item, "Text_name", text);
  // Colouring by the current selection keeps the chosen row yellow when the list is filled again.
  SetTextColor(item, "Text_name", info == selection ? Color::kYellow : Color::kWhite);
  // The list and the selection are captured by reference, so both must outlive the row; the
  // callers pass members of the screen.
  AddTouchListener(item, [&list, &selection, info, then] {
    // The old row turns white before the new one turns yellow, so tapping the selected row again
    // leaves it yellow.
    if (selection) list.ColorItem(TagOf(selection), "Text_name", Color::kWhite);
    selection = info;
    list.ColorItem(TagOf(info), "Text_name", Color::kYellow);
    // Runs last, because the continuations read the selection that was just stored.
    then();
  });
}

void EditorGrowth::RefreshFeatureList() {
  Fill(features_, User().GetGrowthFeatureList().feature_size(), [this](int index, Widget* item) {
    FeatureInfo* feature = User().GetGrowthFeatureList().featrue_for_index(index);
    const GrowthFeature& row = feature->growth_feature();
    BindChoice(features_, item, cur_feature_, feature, fmt::format("{} : {}", TagOf(feature), row.name()),
               [this] { EnterFeatureDataList(); });
    SetChildText(item, "Text_count", fmt::format("Count : {}", feature->GetFeatureDataCount()));
    SetChildText(item, "Text_sum", fmt::format("Sum : {}", feature->GetFeatureDataTotalSum(User().game_days())));
    // The sum's text is set in any case, but shows only for features whose table row is marked as
    // summed.
    GetChild(item, "Text_sum").SetVisible(row.is_sum());
    return true;
  });
}

void EditorGrowth::RefreshFeatureDataList() {
  if (!cur_feature_) return;
  const int count = cur_feature_->GetFeatureDataCount();
  // The feature and the count are captured so that all steps of one filling read the same feature
  // in the same order, even if the selection changes meanwhile.
  Fill(feature_data_, count, [feature = cur_feature_, count](int index, Widget* item) {
    item->set_tag(index);
    // The data is listed from the last index to the first: with five entries, row 0 shows entry 4
    // and row 4 shows entry 0.
    SetTallText(item, "Text_data",
                feature->GetFeatureData(count - 1 - index)->GetParamDataStr(feature->growth_feature()));
    AddTouchListener(item, [] {});
    return true;
  });
}

void EditorGrowth::RefreshSampleList() {
  Fill(samples_, User().GetGrowthSampleList().samples_size(), [this](int index, Widget* item) {
    SampleInfo* sample = User().GetGrowthSampleList().sample_for_index(index);
    BindChoice(samples_, item, cur_sample_, sample, sample->growth_sample().name(), [this] { EnterSampleLabelList(); });
    return true;
  });
}

void EditorGrowth::RefreshSampleLabelList() {
  if (!cur_sample_) return;
  Fill(sample_labels_, cur_sample_->real_labels_size(), [this, sample = cur_sample_](int index, Widget* item) {
    LabelInfo* label = sample->GetLabel(index);
    // A sample row, or its override, may name a label that the label table lacks: it has no name to show.
    if (!label) return false;
    item->set_tag(index);
    SetChildText(item, "Text_name", LabelText(label, "\n"));
    // Yellow for the current label goes before orange for the next one, so a label that is both
    // shows yellow.
    const Color unless_current = label == sample->next_label() ? kEditorOrange : Color::kWhite;
    SetTextColor(item, "Text_name", label == sample->cur_label() ? Color::kYellow : unless_current);
    // The label is selected before the labels browser opens, so its row is yellow and its groups
    // and strategies are filled in.
    AddTouchListener(item, [this, label] {
      cur_label_ = label;
      ExitSampleList();
      EnterLabelList();
    });
    AddTouchListener(GetChild<Widget>(item, "Image_set"), [this, sample, label] {
      // Forcing a label can change which one is current or next, so the list is filled again to
      // bring the colours up to date.
      sample->SetLabelForce(label->label_id());
      RefreshSampleLabelList();
    });
    return true;
  });
}

void EditorGrowth::RefreshLabelList() {
  Fill(labels_, User().GetGrowthLabelList().label_size(), [this](int index, Widget* item) {
    LabelInfo* label = User().GetGrowthLabelList().label_for_index(index);
    BindChoice(labels_, item, cur_label_, label, LabelText(label, "\n\n"), [this] {
      EnterLabelConditionList();
      EnterLabelStrategyList();
    });
    return true;
  });
}

void EditorGrowth::RefreshLabelStrategyList() {
  if (!cur_label_) return;
  Fill(label_strategies_, cur_label_->real_strategies_size(), [this, label = cur_label_](int index, Widget* item) {
    // The strategy and its solution are read at the same index and belong together; a row without
    // a solution is left out.
    StrategyInfo* strategy = label->GetStrategyInfo(index);
    SolutionInfo* solution = label->GetSolution(index);
    if (!solution) return false;
    item->set_tag(TagOf(strategy));
    SetChildText(item, "Text_name", strategy->growth_strategy().name() + "\n : " + solution->growth_solution().name());
    // Both selections come first, since the lists opened below read them. CloseLabels must run
    // before EnterStrategySolutionList, because it hides the save and share buttons that the
    // latter shows. The condition list is opened here as the browser's own callback does not open
    // it.
    AddTouchListener(item, [this, strategy, solution] {
      cur_strategy_ = strategy;
      cur_solution_ = solution;
      CloseLabels();
      EnterStrategyList();
      EnterStrategySolutionList();
      EnterStrategyConditionList();
    });
    return true;
  });
}

void EditorGrowth::RefreshStrategyList() {
  Fill(strategies_, User().GetGrowthStrategyList().strategies_size(), [this](int index, Widget* item) {
    StrategyInfo* strategy = User().GetGrowthStrategyList().strategy_for_index(index);
    BindChoice(strategies_, item, cur_strategy_, strategy, strategy->GetConfigStrategyInfoStr(), [this] {
      // The selected solution belongs to the strategy chosen before. Clearing it and hiding its
      // conditions keeps edits and sharing from reaching a solution that is no longer listed.
      cur_solution_ = nullptr;
      ExitStrategyConditionList();
      EnterStrategySolutionList();
    });
    return true;
  });
}

void EditorGrowth::RefreshStrategySolutionList() {
  if (!cur_strategy_) return;
  Fill(solutions_, cur_strategy_->real_solutions_size(), [this, strategy = cur_strategy_](int index, Widget* item) {
    SolutionInfo* solution = strategy->GetSolutionInfo(index);
    if (!solution) return false;
    BindChoice(solutions_, item, cur_solution_, solution, solution->growth_solution().name(),
               [this] { EnterStrategyConditionList(); });
    return true;
  });
}
