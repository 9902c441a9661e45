/*
 * Binds the widgets of the growth editor, resets them, and wires the taps that open, close, save
 * and share. InitView has to run first, since RefreshData and Open use the widgets it binds.
 * Entering a browser fills its main list at once and hands the filling of the dependent lists to
 * MenuIn as a callback. Those lists depend on the cur_ pointers, which RefreshData clears and
 * which outlast the closing of a browser.
 */
#include "Classes/Implementary/Screen/Editor/EditorGrowth.h"

#include "Classes/Implementary/Data/Static/Growth/GrowthLabelTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthSolutionTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/TextField.h"

using namespace engine;

namespace {

// The order must match RuleEditor::Bounds, because fields_[i] is bound inside kFieldPanels[i].
// Each minimum stands directly before its maximum, so i / 2 gives the range a field belongs to:
// fields 2 and 3 are range 1.
constexpr std::array kFieldPanels{"Panel_gamedays_min", "Panel_gamedays_max", "Panel_judge_min",
                                  "Panel_judge_max",    "Panel_judge2_min",   "Panel_judge2_max"};

// Both values travel as text: the row's id under the given key, and the nested rule array written
// out as one string.
void ShareRule(const char* id_key, const RuleEditor& rule) {
  ShareFields(
      {{id_key, Utils::toStringFromInt(rule.row_id())}, {"conditions", Utils::ToStringFromInt3dArray(rule.rule())}});
}

}  // namespace

// The content is looked up inside the panel just bound, since several sheets use the same content
// name.
void EditorGrowth::Sheet::Bind(const Node* root, std::string_view name, std::string_view content_name) {
  ViewLogic::Bind(content, ViewLogic::Bind(panel, root, name), content_name);
}

void EditorGrowth::Sheet::Enter(Callback after) const {
  MenuIn(panel, content, {}, kMenuInSound, false, false, after, true);
}

void EditorGrowth::Sheet::Exit() const { MenuOut(panel, content, {}, kMenuOutSound, false, true); }

// The names have to match the layout letter for letter, unusual spelling included. The labels and
// strategies sheets use the same ones, so the parent must be the content of the right sheet.
void EditorGrowth::GroupList::Bind(const Node* parent) {
  EditorList::Bind(parent, "ListView_contidions", "Panel_condition_template");
  // The row stays hidden in the layout and serves as a template: AppendAddRow puts a clone of it
  // at the end of the list.
  ViewLogic::Bind(add_row, parent, "Panel_condition_add").Hide();
}

// Each sheet is bound before its lists, because the lists are searched for under the sheet's
// content.
void EditorGrowth::InitView(Node* root) {
  VerifyRoot(root, "EditorGrowth");
  Bind(save_, root, "Image_save");
  Bind(share_, root, "Image_shared");

  features_sheet_.Bind(root, "Panel_features", "Node_bg");
  features_.Bind(features_sheet_.content, "ListView_feature", "Panel_feature_template");
  feature_data_.Bind(features_sheet_.content, "ListView_data", "Panel_data_template");

  samples_sheet_.Bind(root, "Panel_samples", "Node_bg");
  samples_.Bind(samples_sheet_.content, "ListView_samples", "Panel_sample_template");
  sample_labels_.Bind(samples_sheet_.content, "ListView_labels", "Panel_label_template");

  labels_sheet_.Bind(root, "Panel_labels", "Node_bg");
  labels_.Bind(labels_sheet_.content, "ListView_labels", "Panel_label_template");
  label_groups_.Bind(labels_sheet_.content);
  label_strategies_.Bind(labels_sheet_.content, "ListView_strategies", "Panel_strategy_template");

  strategies_sheet_.Bind(root, "Panel_strategies", "Node_bg");
  strategies_.Bind(strategies_sheet_.content, "ListView_strategies", "Panel_strategy_template");
  solutions_.Bind(strategies_sheet_.content, "ListView_solutions", "Panel_solution_template");
  solution_groups_.Bind(strategies_sheet_.content);

  group_dialog_.Bind(root, "Panel_conditions_edit", "Panel_bg");
  catalogue_.Bind(group_dialog_.content, "ListView_conditions", "Panel_condtion_template");
  entries_.Bind(group_dialog_.content, "ListView_select", "Panel_select_template");

  bounds_dialog_.Bind(root, "Panel_condition_info", "Panel_bg");
  // The six text fields share one name, so each is reached through its own panel.
  for (size_t i = 0; i < fields_.size(); ++i)
    Bind(fields_[i], GetChild(bounds_dialog_.content, kFieldPanels[i]), "TextField_param");
}

// A kept view comes back with nothing selected, as a new one would.
void EditorGrowth::RefreshData() {
  cur_feature_ = nullptr;
  cur_label_ = nullptr;
  cur_strategy_ = nullptr;
  cur_solution_ = nullptr;
  cur_sample_ = nullptr;
  // These lists depend on a selection. Their refresh functions return early when nothing is
  // selected and would leave the rows of the last visit standing, so the rows are removed here.
  for (const auto& list : {feature_data_.view, sample_labels_.view, label_groups_.view, label_strategies_.view,
                           solutions_.view, solution_groups_.view})
    list->RemoveAllItems();

  hide_img_save();
  hide_img_shared();
  hide_layout_feature();
  hide_template_feature();
  hide_list_data();
  hide_template_data();
  hide_layout_sample();
  hide_template_sample();
  hide_list_sample_labels();
  hide_template_sample_label();
  hide_layout_labels();
  hide_template_label();
  hide_list_label_conditions();
  hide_template_label_condition();
  hide_template_label_condition_add();
  hide_list_label_strategies();
  hide_template_label_strategy();
  hide_layout_strategies();
  hide_template_strategy();
  hide_list_strategy_solutions();
  hide_template_strategy_solution();
  hide_list_strategy_conditions();
  hide_template_strategy_condition();
  hide_template_strategy_condition_add();
  hide_layout_edit_conditions();
  hide_template_edit_condition();
  hide_template_select_condition();
  hide_layout_condition_edit();
}

void EditorGrowth::Open() {
  const auto on_tap = [](const Node* parent, const char* name, Callback action) {
    AddTouchListener(GetChild<Widget>(parent, name), std::move(action));
  };
  // The two member functions are captured by value, as the returned callback outlives this call.
  // ByMode runs at the tap, so the same button serves whichever browser shows then.
  const auto by_browser = [this](void (EditorGrowth::*for_label)(), void (EditorGrowth::*for_solution)()) {
    return [=, this] { ByMode([=, this] { (this->*for_label)(); }, [=, this] { (this->*for_solution)(); }); };
  };
  on_tap(editor_root(), "Image_back", [] { AskToLeaveEditor(); });
  on_tap(editor_root(), "Image_feature", [this] { EnterFeatureList(); });
  on_tap(editor_root(), "Image_sample", [this] { EnterSampleList(); });
  on_tap(editor_root(), "Image_label", [this] { EnterLabelList(); });
  on_tap(editor_root(), "Image_strategy", [this] { EnterStrategyList(); });
  on_tap(group_dialog_.content, "Panel_ok", [this] { ConfirmConditionsEdit(); });
  on_tap(bounds_dialog_.content, "Panel_ok", [this] { ConfirmConditionInfoEdit(); });
  AddTouchListener(save_, by_browser(&EditorGrowth::SaveLabelTbl, &EditorGrowth::SaveStrategyTbl));
  AddTouchListener(share_, by_browser(&EditorGrowth::SharedLabelData, &EditorGrowth::SharedStrategyData));

  // A tap on the panel itself closes the browser and hides its dependent list too, which would
  // otherwise still be shown when the browser is next entered.
  AddTouchListenerNormal(features_sheet_.panel, [this] {
    ExitFeatureList();
    ExitFeatureDataList();
  });
  AddTouchListenerNormal(samples_sheet_.panel, [this] {
    ExitSampleList();
    ExitSampleLabelList();
  });
  AddTouchListenerNormal(labels_sheet_.panel, [this] { CloseLabels(); });
  AddTouchListenerNormal(strategies_sheet_.panel, [this] {
    ExitStrategyList();
    ExitStrategySolutionList();
    ExitStrategyConditionList();
  });
  // The dialogs are left only through their buttons.
  AddTouchListenerNormal(group_dialog_.panel, [] {});
  AddTouchListenerNormal(bounds_dialog_.panel, [] {});
}

// The main list is filled without waiting for the callback. A feature selected earlier is still
// selected, so its data comes back with the browser.
void EditorGrowth::EnterFeatureList() {
  features_sheet_.Enter([this] { EnterFeatureDataList(); });
  RefreshFeatureList();
}

void EditorGrowth::EnterFeatureDataList() {
  show_list_data();
  RefreshFeatureDataList();
}

void EditorGrowth::EnterSampleList() {
  samples_sheet_.Enter([this] { EnterSampleLabelList(); });
  RefreshSampleList();
}

void EditorGrowth::EnterSampleLabelList() {
  show_list_sample_labels();
  RefreshSampleLabelList();
}

// Also reached from a tap on a sample's label, which sets cur_label_ beforehand so that both
// dependent lists open on that label.
void EditorGrowth::EnterLabelList() {
  labels_sheet_.Enter([this] {
    EnterLabelConditionList();
    EnterLabelStrategyList();
  });
  RefreshLabelList();
}

// The save and share buttons belong to the list of a rule: they come and go with it.
void EditorGrowth::ShowSaveAndShare(bool shown) {
  save_.SetVisible(shown);
  share_.SetVisible(shown);
}

// Runs when the browser enters and again for each label chosen in it. Without a selected label the
// list and the buttons show, but no groups are filled in.
void EditorGrowth::EnterLabelConditionList() {
  show_list_label_conditions();
  ShowSaveAndShare(true);
  RefreshLabelConditionList();
}

void EditorGrowth::ExitLabelConditionList() {
  hide_list_label_conditions();
  ShowSaveAndShare(false);
}

void EditorGrowth::EnterLabelStrategyList() {
  show_list_label_strategies();
  RefreshLabelStrategyList();
}

// Shared by the tap on the panel and by the jump to a strategy. It hides the save and share
// buttons, so a caller that goes on to the strategies has to show them again afterwards.
void EditorGrowth::CloseLabels() {
  ExitLabelList();
  ExitLabelConditionList();
  ExitLabelStrategyList();
}

// The callback opens the solutions only; the condition list waits until a solution is chosen.
void EditorGrowth::EnterStrategyList() {
  strategies_sheet_.Enter([this] { EnterStrategySolutionList(); });
  RefreshStrategyList();
}

void EditorGrowth::EnterStrategySolutionList() {
  show_list_strategy_solutions();
  ShowSaveAndShare(true);
  RefreshStrategySolutionList();
}

void EditorGrowth::ExitStrategySolutionList() {
  hide_list_strategy_solutions();
  ShowSaveAndShare(false);
}

// Needs cur_solution_ to be set before the call; otherwise the list is shown without being
// refilled.
void EditorGrowth::EnterStrategyConditionList() {
  show_list_strategy_conditions();
  RefreshSolutionConditionList();
}

// Saves the whole label table, whichever label is selected, and needs no selection.
void EditorGrowth::SaveLabelTbl() {
  const std::string path = GrowthLabelTbl::GetEditorGrowthLabelPath();
  Log("----c++-----EditorGrowth::SaveLabelTbl----{}", path);
  SaveAndShareTable(GrowthLabelTbl::SharedGrowthLabelTbl(), path);
}

// The strategies browser edits the rules of solutions, so the table written here is the solution
// table.
void EditorGrowth::SaveStrategyTbl() {
  const std::string path = GrowthSolutionTbl::GetEditorGrowthSolutionPath();
  Log("----c++-----EditorGrowth::SaveStrategyTbl----{}", path);
  SaveAndShareTable(GrowthSolutionTbl::SharedGrowthSolutionTbl(), path);
}

// Unlike saving, this shares just the selected label's rule, as text, and does nothing when no
// label is selected.
void EditorGrowth::SharedLabelData() {
  if (cur_label_) ShareRule("label_id", RuleEditor(*cur_label_));
}

void EditorGrowth::SharedStrategyData() {
  if (cur_solution_) ShareRule("solution_id", RuleEditor(*cur_solution_));
}
