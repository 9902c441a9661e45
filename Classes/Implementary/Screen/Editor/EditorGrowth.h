#pragma once

#include <array>
#include <optional>

#include "Classes/Implementary/Screen/Editor/EditorCommon.h"
#include "Classes/Implementary/Screen/Editor/RuleEditor.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

namespace engine {
class TextField;
}

class FeatureInfo;
class SampleInfo;
class StrategyInfo;

// The developer's window into the growth system: four browsers, of features, samples, labels and strategies
// (EditorGrowthLists.cpp), and two dialogs in which the rule of the selected label or solution is changed
// (EditorGrowthRules.cpp). Which of the two is meant follows from the browser that shows.
class EditorGrowth : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;

  void SaveLabelTbl();
  void SaveStrategyTbl();
  void SharedLabelData();
  void SharedStrategyData();

  // The widgets whose visibility the screen's states change.
  void show_img_save() { save_.Show(); }
  void hide_img_save() { save_.Hide(); }
  void show_img_shared() { share_.Show(); }
  void hide_img_shared() { share_.Hide(); }
  void hide_layout_feature() { features_sheet_.panel.Hide(); }
  void hide_template_feature() { features_.item.Hide(); }
  void show_list_data() { feature_data_.view.Show(); }
  void hide_list_data() { feature_data_.view.Hide(); }
  void hide_template_data() { feature_data_.item.Hide(); }
  void hide_layout_sample() { samples_sheet_.panel.Hide(); }
  void hide_template_sample() { samples_.item.Hide(); }
  void show_list_sample_labels() { sample_labels_.view.Show(); }
  void hide_list_sample_labels() { sample_labels_.view.Hide(); }
  void hide_template_sample_label() { sample_labels_.item.Hide(); }
  void hide_layout_labels() { labels_sheet_.panel.Hide(); }
  bool is_show_layout_labels() const { return labels_sheet_.panel.visible(); }
  void hide_template_label() { labels_.item.Hide(); }
  void show_list_label_conditions() { label_groups_.view.Show(); }
  void hide_list_label_conditions() { label_groups_.view.Hide(); }
  void hide_template_label_condition() { label_groups_.item.Hide(); }
  void show_template_label_condition_add() { label_groups_.add_row.Show(); }
  void hide_template_label_condition_add() { label_groups_.add_row.Hide(); }
  void show_list_label_strategies() { label_strategies_.view.Show(); }
  void hide_list_label_strategies() { label_strategies_.view.Hide(); }
  void hide_template_label_strategy() { label_strategies_.item.Hide(); }
  void hide_layout_strategies() { strategies_sheet_.panel.Hide(); }
  bool is_show_layout_strategies() const { return strategies_sheet_.panel.visible(); }
  void hide_template_strategy() { strategies_.item.Hide(); }
  void show_list_strategy_solutions() { solutions_.view.Show(); }
  void hide_list_strategy_solutions() { solutions_.view.Hide(); }
  void hide_template_strategy_solution() { solutions_.item.Hide(); }
  void show_list_strategy_conditions() { solution_groups_.view.Show(); }
  void hide_list_strategy_conditions() { solution_groups_.view.Hide(); }
  void hide_template_strategy_condition() { solution_groups_.item.Hide(); }
  void show_template_strategy_condition_add() { solution_groups_.add_row.Show(); }
  void hide_template_strategy_condition_add() { solution_groups_.add_row.Hide(); }
  void hide_layout_edit_conditions() { group_dialog_.panel.Hide(); }
  void hide_template_edit_condition() { catalogue_.item.Hide(); }
  void hide_template_select_condition() { entries_.item.Hide(); }
  void hide_layout_condition_edit() { bounds_dialog_.panel.Hide(); }

 private:
  // A browser or a dialog.
  struct Sheet {
    void Bind(const engine::Node* root, std::string_view name, std::string_view content_name);
    void Enter(engine::Callback after = {}) const;
    void Exit() const;

    Bound<engine::Widget> panel;
    Bound<engine::Node> content;
  };

  // The groups of a rule, and under them a row that adds one.
  struct GroupList : EditorList {
    void Bind(const engine::Node* parent);

    Bound<engine::Widget> add_row;
  };

  using ItemFiller = std::function<bool(int index, engine::Widget* item)>;

  static void Fill(const EditorList& list, int count, ItemFiller fill, const engine::Callback& when_full = {});
  // Makes the item as high as its text.
  static void SetTallText(engine::Widget* item, std::string_view name, const std::string& text);
  // Sets up an item whose tap makes `info` the selection, and then goes on with `then`.
  template <class Info>
  void BindChoice(const EditorList& list, engine::Widget* item, Info*& selection, Info* info, const std::string& text,
                  engine::Callback then);

  void ShowSaveAndShare(bool shown);
  void EnterFeatureList();
  void ExitFeatureList() { features_sheet_.Exit(); }
  void EnterFeatureDataList();
  void ExitFeatureDataList() { hide_list_data(); }
  void EnterSampleList();
  void ExitSampleList() { samples_sheet_.Exit(); }
  void EnterSampleLabelList();
  void ExitSampleLabelList() { hide_list_sample_labels(); }
  void EnterLabelList();
  void ExitLabelList() { labels_sheet_.Exit(); }
  void EnterLabelConditionList();
  void ExitLabelConditionList();
  void EnterLabelStrategyList();
  void ExitLabelStrategyList() { hide_list_label_strategies(); }
  void CloseLabels();
  void EnterStrategyList();
  void ExitStrategyList() { strategies_sheet_.Exit(); }
  void EnterStrategySolutionList();
  void ExitStrategySolutionList();
  void EnterStrategyConditionList();
  void ExitStrategyConditionList() { hide_list_strategy_conditions(); }

  void RefreshFeatureList();
  void RefreshFeatureDataList();
  void RefreshSampleList();
  void RefreshSampleLabelList();
  void RefreshLabelList();
  void RefreshLabelStrategyList();
  void RefreshStrategyList();
  void RefreshStrategySolutionList();

  // The conditions actions work on the selected label while the labels browser shows (it wins while it is still
  // closing), else on the selected solution while the strategies browser shows. With neither browser there is no
  // rule in sight, and the step that depends on the mode is skipped.
  template <class ForLabel, class ForSolution>
  void ByMode(ForLabel for_label, ForSolution for_solution) {
    if (is_show_layout_labels()) return for_label();
    if (is_show_layout_strategies()) for_solution();
  }
  void RefreshLabelConditionList();
  void RefreshSolutionConditionList();
  void RefreshGroups(const GroupList& list, const RuleEditor& rule);
  void AppendAddRow(const GroupList& list, const RuleEditor& rule);
  void CheckLabelConditionsGroup(int group);
  void CheckSolutionConditionsGroup(int group);
  void CheckConditionsGroup(int group);
  void EnterConditionsEdit();
  void ExitConditionsEdit();
  // The conditions dialog's OK.
  void ConfirmConditionsEdit();
  void RefreshLabelConditionsGroup();
  void RefreshSolutionConditionsGroup();
  void RefreshConditionsGroup();
  void RefreshConditionsDialog(const RuleEditor& rule, int group);
  void RefreshCatalogue();
  void RefreshEntries(const RuleEditor& rule, int group);
  void EnterConditionInfoEdit();
  void ExitConditionInfoEdit();
  // The value dialog's OK.
  void ConfirmConditionInfoEdit();
  void RefreshLabelCondition();
  void RefreshSolutionCondition();
  void RefreshConditionDialog(const RuleEditor& rule, int group, int entry);
  void HandleLabelConditionAddGroup();
  void HandleSolutionConditionAddGroup();
  void HandleLabelConditionRemoveGroup(int group);
  void HandleSolutionConditionRemoveGroup(int group);
  void HandleLabelConditionAdd(int id);
  void HandleSolutionConditionAdd(int id);
  void HandleLabelConditionRemove(int entry);
  void HandleSolutionConditionRemove(int entry);
  void HandleLabelConditionInfo(int a, int b, int c, int d, int e, int f);
  void HandleSolutionConditionInfo(int a, int b, int c, int d, int e, int f);
  void HandleConditionAddGroup();
  void HandleConditionRemoveGroup(int group);
  void HandleConditionAdd(int id);
  void HandleConditionRemove(int entry);
  void RefreshCondtition();
  void CheckNumber(const engine::TextField& field);
  void LockTextFileds();
  void UnlockTextFileds();

  Bound<engine::Widget> save_;
  Bound<engine::Widget> share_;
  Sheet features_sheet_;
  EditorList features_;
  EditorList feature_data_;
  Sheet samples_sheet_;
  EditorList samples_;
  EditorList sample_labels_;
  Sheet labels_sheet_;
  EditorList labels_;
  GroupList label_groups_;
  EditorList label_strategies_;
  Sheet strategies_sheet_;
  EditorList strategies_;
  EditorList solutions_;
  GroupList solution_groups_;
  Sheet group_dialog_;
  EditorList catalogue_;
  EditorList entries_;
  Sheet bounds_dialog_;
  // In the order of RuleEditor::Bounds.
  std::array<Bound<engine::TextField>, std::tuple_size_v<RuleEditor::Bounds>> fields_;

  FeatureInfo* cur_feature_ = nullptr;
  LabelInfo* cur_label_ = nullptr;
  StrategyInfo* cur_strategy_ = nullptr;
  SolutionInfo* cur_solution_ = nullptr;
  SampleInfo* cur_sample_ = nullptr;
  // What the two dialogs have open.
  int cur_label_group_ = -1;
  int cur_label_condition_ = -1;
  int cur_solution_group_ = -1;
  int cur_solution_condition_ = -1;
};
