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
  void ShowOutputButtons(bool shown);

  void EnterFeatureList();
  void ExitFeatureList() { features_sheet_.Exit(); }
  void EnterFeatureDataList();
  void ExitFeatureDataList() { feature_data_.view.Hide(); }
  void EnterSampleList();
  void ExitSampleList() { samples_sheet_.Exit(); }
  void EnterSampleLabelList();
  void ExitSampleLabelList() { sample_labels_.view.Hide(); }
  void EnterLabelList();
  void ExitLabelList() { labels_sheet_.Exit(); }
  void EnterLabelConditionList();
  void ExitLabelConditionList();
  void EnterLabelStrategyList();
  void ExitLabelStrategyList() { label_strategies_.view.Hide(); }
  void CloseLabels();
  void EnterStrategyList();
  void ExitStrategyList() { strategies_sheet_.Exit(); }
  void EnterStrategySolutionList();
  void ExitStrategySolutionList();
  void EnterStrategyConditionList();
  void ExitStrategyConditionList() { solution_groups_.view.Hide(); }

  void RefreshFeatureList();
  void RefreshFeatureDataList();
  void RefreshSampleList();
  void RefreshSampleLabelList();
  void RefreshLabelList();
  void RefreshLabelStrategyList();
  void RefreshStrategyList();
  void RefreshStrategySolutionList();

  // Labels mode while the labels browser shows, else solutions mode.
  bool IsLabelsMode() const;
  int& cur_group();
  int& cur_condition();
  void RefreshLabelConditionList();
  void RefreshSolutionConditionList();
  void RefreshGroups(const GroupList& list, const RuleEditor& rule);
  void AppendAddRow(const GroupList& list, const RuleEditor& rule);
  void CheckLabelConditionsGroup(int group);
  void CheckSolutionConditionsGroup(int group);
  void CheckConditionsGroup(int group);
  void EnterConditionsEdit();
  void ExitConditionsEdit();
  void RefreshLabelConditionsGroup();
  void RefreshSolutionConditionsGroup();
  void RefreshConditionsGroup();
  void RefreshConditionsDialog(const RuleEditor& rule, int group);
  void RefreshCatalogue();
  void RefreshOpenEntries();
  void RefreshEntries(const RuleEditor& rule, int group);
  void EnterConditionInfoEdit();
  void ExitConditionInfoEdit();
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
  std::array<Bound<engine::TextField>, 6> fields_;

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
