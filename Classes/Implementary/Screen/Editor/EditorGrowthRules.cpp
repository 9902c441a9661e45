#include <fmt/format.h>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Growth/ConditionList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/RuleHolder.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthConditionTbl.h"
#include "Classes/Implementary/Screen/Editor/EditorGrowth.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/TextField.h"

using namespace engine;

namespace {

// Where the bounds dialog stands while each of its three ranges is typed, to stay clear of the keyboard.
constexpr std::array<float, 3> kDialogY{360, 480, 600};
constexpr size_t kFirstJudge2Field = 4;

std::string Title(const ConditionInfo* condition) {
  if (!condition) return "?";
  return fmt::format("{}. {}", condition->growth_condition().cls_id(), condition->growth_condition().name());
}

std::string EntryText(const ConditionInfo* condition, const ConditionEntry& entry) {
  std::string text = fmt::format("{}\ngame_days : {}\njudge : {}", Title(condition),
                                 RuleHolder::GetConditionGameDays(entry).to_string(),
                                 RuleHolder::GetConditionJudge(entry).to_string());
  if (condition && condition->NeedJudge2()) text += "\njudge2 : " + RuleHolder::GetConditionJudge2(entry).to_string();
  return text;
}

bool IsWholeNumber(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::optional<RuleEditor> EditorGrowth::CurrentRule() const {
  if (labels_sheet_.panel.visible()) return cur_label_ ? std::optional(RuleEditor(*cur_label_)) : std::nullopt;
  if (strategies_sheet_.panel.visible() && cur_solution_) return RuleEditor(*cur_solution_);
  return std::nullopt;
}

void EditorGrowth::RefreshLabelConditionList() {
  if (cur_label_) RefreshGroups(label_groups_, RuleEditor(*cur_label_));
}

void EditorGrowth::RefreshSolutionConditionList() {
  if (cur_solution_) RefreshGroups(solution_groups_, RuleEditor(*cur_solution_));
}

void EditorGrowth::RefreshGroups(const GroupList& list, const RuleEditor& rule) {
  const auto fill = [this, &list, rule](int group, Widget* item) {
    item->set_tag(group);
    SetTallText(item, "Text_name", rule.holder().GetConditionInfoStr(group));
    AddTouchListener(item, [this, group] { EnterConditionsEdit(group); });
    AddTouchListener(GetChild<Widget>(item, "Image_close"), [this, &list, rule, group] {
      rule.RemoveGroup(group);
      RefreshGroups(list, rule);
    });
    return true;
  };
  Fill(list, SizeOf(rule.holder().conditions()), fill, [this, &list, rule] { AppendAddRow(list, rule); });
}

void EditorGrowth::AppendAddRow(const GroupList& list, const RuleEditor& rule) {
  Widget* row = list.add_row->Clone();
  row->set_visible(true);
  list.view->AddItem(row);
  AddTouchListener(row, [] {});
  AddTouchListener(GetChild<Widget>(row, "Panel_condition_add"), [this, rule] {
    rule.AddGroup();
    EnterConditionsEdit(SizeOf(rule.rule()) - 1);
  });
}

void EditorGrowth::EnterConditionsEdit(int group) {
  const std::optional<RuleEditor> rule = CurrentRule();
  if (!rule) return;
  cur_group_ = group;
  group_dialog_.Enter();
  RefreshCatalogue(*rule);
  RefreshEntries(*rule);
}

void EditorGrowth::ExitConditionsEdit() {
  group_dialog_.Exit();
  if (labels_sheet_.panel.visible()) return RefreshLabelConditionList();
  RefreshSolutionConditionList();
}

void EditorGrowth::RefreshCatalogue(const RuleEditor& rule) {
  Fill(catalogue_, User().GetGrowthConditionList().conditions_size(), [this, rule](int index, Widget* item) {
    const ConditionInfo* condition = User().GetGrowthConditionList().condition_for_index(index);
    item->set_tag(index);
    SetChildText(item, "Text_name", Title(condition));
    AddTouchListener(item, [this, rule, condition] {
      rule.AddEntry(cur_group_, condition->growth_condition().cls_id());
      RefreshEntries(rule);
    });
    return true;
  });
}

void EditorGrowth::RefreshEntries(const RuleEditor& rule) {
  Fill(entries_, SizeOf(rule.holder().GetGrowthConditions(cur_group_)), [this, rule](int entry, Widget* item) {
    const RuleHolder& holder = rule.holder();
    item->set_tag(entry);
    SetChildText(item, "Text_name",
                 EntryText(holder.GetConditionInfo(cur_group_, entry), holder.GetGrowthCondition(cur_group_, entry)));
    AddTouchListener(item, [this, rule, entry] { EnterConditionInfoEdit(rule, entry); });
    AddTouchListener(GetChild<Widget>(item, "Image_close"), [this, rule, entry] {
      rule.RemoveEntry(cur_group_, entry);
      RefreshEntries(rule);
    });
    return true;
  });
}

void EditorGrowth::EnterConditionInfoEdit(const RuleEditor& rule, int entry) {
  cur_entry_ = entry;
  bounds_dialog_.Enter();
  const ConditionEntry& values = rule.holder().GetGrowthCondition(cur_group_, entry);
  const ConditionInfo* condition = rule.holder().GetConditionInfo(cur_group_, entry);
  SetChildText(bounds_dialog_.content, "Text_name", Title(condition));
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i]->set_text(Utils::toStringFromInt(i + 1 < values.size() ? values[i + 1] : ValueRange::kOpen));
    Bound(fields_[i]->parent()).SetVisible(i < kFirstJudge2Field || (condition && condition->NeedJudge2()));
  }
  RefreshCondtition();
}

void EditorGrowth::ExitConditionInfoEdit() {
  bounds_dialog_.Exit();
  const std::optional<RuleEditor> rule = CurrentRule();
  if (!rule) return;
  RuleEditor::Bounds bounds{};
  std::ranges::transform(fields_, bounds.begin(),
                         [](const auto& field) { return Utils::toIntFromString(field->text()); });
  rule->SetBounds(cur_group_, cur_entry_, bounds);
  RefreshEntries(*rule);
}

void EditorGrowth::RefreshCondtition() {
  bounds_dialog_.content->set_position_y(kDialogY.front());
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i]->set_event_handler([this, range = i / 2](TextField& field, ETextFieldEvent event) {
      if (event == ETextFieldEvent::kUnfocused) CheckNumber(field);
      if (event != ETextFieldEvent::kFocused) return;
      LockTextFileds();
      if (range > 0) bounds_dialog_.content->set_position_y(kDialogY[range]);
    });
  }
}

void EditorGrowth::CheckNumber(const TextField& field) {
  UnlockTextFileds();
  if (!IsWholeNumber(field.text())) return ShowEditorMessage(kNotANumber);
  bounds_dialog_.content->set_position_y(kDialogY.front());
  Common::SharedPlatform().HideDeviceSystemUI();
}

void EditorGrowth::LockTextFileds() {
  for (const auto& field : fields_) field->set_enabled(false);
}

void EditorGrowth::UnlockTextFileds() {
  for (const auto& field : fields_) field->set_enabled(true);
}
