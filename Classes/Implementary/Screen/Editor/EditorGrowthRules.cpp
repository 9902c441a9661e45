/*
 * Shows and edits the rule of the selected label or solution: a list of groups, a dialog for the
 * entries of one group, and a dialog for the bounds of one entry. A tap stores the group or entry
 * index for the current mode and then opens the dialog that reads it. Edits go through ByMode to a
 * label or solution handler, which makes a RuleEditor for the selected row. The caller then
 * refills the affected list, because indices shift when something is removed.
 */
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
// Fields from this index on hold the judge2 range and show only for a condition that needs it.
constexpr size_t kFirstJudge2Field = RuleEditor::kBoundsWithoutJudge2;

// An entry can name a condition that is not found; it then appears as "?" and can still be listed
// and removed.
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

// One leading minus is allowed and nothing else but digits: "-12" passes, while "1-2", "+3" and
// "1.5" do not.
bool IsWholeNumber(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

void EditorGrowth::RefreshLabelConditionList() {
  if (cur_label_) RefreshGroups(label_groups_, RuleEditor(*cur_label_));
}

void EditorGrowth::RefreshSolutionConditionList() {
  if (cur_solution_) RefreshGroups(solution_groups_, RuleEditor(*cur_solution_));
}

void EditorGrowth::RefreshGroups(const GroupList& list, const RuleEditor& rule) {
  // The rule is captured by value, because callers pass a temporary that is gone before the later
  // steps and taps run. The list is a member of the screen, so a reference to it is enough.
  const auto fill = [this, &list, rule](int group, Widget* item) {
    item->set_tag(group);
    SetTallText(item, "Text_name", rule.holder().GetConditionInfoStr(group));
    AddTouchListener(item, [this, group] { CheckConditionsGroup(group); });
    AddTouchListener(GetChild<Widget>(item, "Image_close"), [this, &list, rule, group] {
      HandleConditionRemoveGroup(group);
      // Removing a group moves the later ones down: without group 1 of three, group 2 becomes
      // group 1. The rows hold their index, so the whole list is built again.
      RefreshGroups(list, rule);
    });
    return true;
  };
  Fill(list, SizeOf(rule.holder().conditions()), fill, [this, &list, rule] { AppendAddRow(list, rule); });
}

void EditorGrowth::AppendAddRow(const GroupList& list, const RuleEditor& rule) {
  // The list's address tells the two modes apart, so callers must pass the member itself and not a
  // copy.
  const bool of_label = &list == &label_groups_;
  // The template is shown just for the cloning, so that the copy starts out visible while the
  // template stays hidden.
  of_label ? show_template_label_condition_add() : show_template_strategy_condition_add();
  Widget* row = list.add_row->Clone();
  of_label ? hide_template_label_condition_add() : hide_template_strategy_condition_add();
  list.view->AddItem(row);
  AddTouchListener(row, [] {});
  AddTouchListener(GetChild<Widget>(row, "Panel_condition_add"), [this, rule] {
    HandleConditionAddGroup();
    // The new group is the last one, so its index is the size after adding, less one: a rule that
    // grows from two groups to three opens group 2. This relies on the captured rule reading the
    // row as the edit left it.
    CheckConditionsGroup(SizeOf(rule.rule()) - 1);
  });
}

void EditorGrowth::CheckLabelConditionsGroup(int group) {
  // The index is stored before the dialog opens, because filling the dialog reads it. Labels and
  // solutions keep separate indices.
  cur_label_group_ = group;
  EnterConditionsEdit();
}

void EditorGrowth::CheckSolutionConditionsGroup(int group) {
  cur_solution_group_ = group;
  EnterConditionsEdit();
}

void EditorGrowth::CheckConditionsGroup(int group) {
  ByMode([this, group] { CheckLabelConditionsGroup(group); }, [this, group] { CheckSolutionConditionsGroup(group); });
}

void EditorGrowth::EnterConditionsEdit() {
  group_dialog_.Enter();
  RefreshConditionsGroup();
}

void EditorGrowth::ExitConditionsEdit() { group_dialog_.Exit(); }

// The group list is refilled only here, so a group added through the add row shows once its dialog closes.
void EditorGrowth::ConfirmConditionsEdit() {
  ExitConditionsEdit();
  // There is nothing to store on OK, since each change in the dialog was written when it was made.
  // Only the texts of the group list are out of date.
  ByMode([this] { RefreshLabelConditionList(); }, [this] { RefreshSolutionConditionList(); });
}

void EditorGrowth::RefreshLabelConditionsGroup() {
  if (cur_label_) RefreshConditionsDialog(RuleEditor(*cur_label_), cur_label_group_);
}

void EditorGrowth::RefreshSolutionConditionsGroup() {
  if (cur_solution_) RefreshConditionsDialog(RuleEditor(*cur_solution_), cur_solution_group_);
}

void EditorGrowth::RefreshConditionsGroup() {
  ByMode([this] { RefreshLabelConditionsGroup(); }, [this] { RefreshSolutionConditionsGroup(); });
}

void EditorGrowth::RefreshConditionsDialog(const RuleEditor& rule, int group) {
  RefreshCatalogue();
  RefreshEntries(rule, group);
}

void EditorGrowth::RefreshCatalogue() {
  Fill(catalogue_, User().GetGrowthConditionList().conditions_size(), [this](int index, Widget* item) {
    const ConditionInfo* condition = User().GetGrowthConditionList().condition_for_index(index);
    item->set_tag(index);
    SetChildText(item, "Text_name", Title(condition));
    AddTouchListener(item, [this, condition] {
      // A row without a condition is listed as "?", but has no id to add.
      if (!condition) return;
      // The condition is added by its class id, not by its position in the catalogue.
      HandleConditionAdd(condition->growth_condition().cls_id());
      RefreshConditionsGroup();
    });
    return true;
  });
}

void EditorGrowth::RefreshEntries(const RuleEditor& rule, int group) {
  ConditionGroup entries;
  // The entries are copied out of the rule, and the filler keeps that copy, so rows built in later
  // steps match the count given to Fill.
  rule.holder().GetGrowthConditions(group, entries);
  Fill(entries_, SizeOf(entries), [this, rule, group, entries](int entry, Widget* item) {
    item->set_tag(entry);
    SetChildText(item, "Text_name", EntryText(rule.holder().GetConditionInfo(group, entry), entries[entry]));
    AddTouchListener(item, [this, entry] {
      // Each mode keeps its own open entry.
      ByMode([this, entry] { cur_label_condition_ = entry; }, [this, entry] { cur_solution_condition_ = entry; });
      EnterConditionInfoEdit();
    });
    AddTouchListener(GetChild<Widget>(item, "Image_close"), [this, entry] {
      HandleConditionRemove(entry);
      // The later entries have moved down by one, so the rows are rebuilt with their new indices.
      RefreshConditionsGroup();
    });
    return true;
  });
}

// Needs the group and entry indices of the current mode to be stored already.
void EditorGrowth::EnterConditionInfoEdit() {
  bounds_dialog_.Enter();
  ByMode([this] { RefreshLabelCondition(); }, [this] { RefreshSolutionCondition(); });
}

void EditorGrowth::RefreshLabelCondition() {
  if (cur_label_) RefreshConditionDialog(RuleEditor(*cur_label_), cur_label_group_, cur_label_condition_);
}

void EditorGrowth::RefreshSolutionCondition() {
  if (cur_solution_) RefreshConditionDialog(RuleEditor(*cur_solution_), cur_solution_group_, cur_solution_condition_);
}

void EditorGrowth::RefreshConditionDialog(const RuleEditor& rule, int group, int entry) {
  ConditionEntry values;
  rule.holder().GetGrowthCondition(group, entry, values);
  const ConditionInfo* condition = rule.holder().GetConditionInfo(group, entry);
  SetChildText(bounds_dialog_.content, "Text_name", Title(condition));
  for (size_t i = 0; i < fields_.size(); ++i) {
    // Bounds start at values[1], so field i shows values[i + 1]. An entry of five values fills
    // fields 0 to 3, and the remaining two show ValueRange::kOpen.
    fields_[i]->set_text(Utils::toStringFromInt(i + 1 < values.size() ? values[i + 1] : ValueRange::kOpen));
    // The field's parent panel is hidden, not just the field. A hidden field keeps its text, which
    // is read along with the others on OK.
    Bound(fields_[i]->parent()).SetVisible(i < kFirstJudge2Field || (condition && condition->NeedJudge2()));
  }
  RefreshCondtition();
}

void EditorGrowth::ExitConditionInfoEdit() { bounds_dialog_.Exit(); }

// The fields reach the entry only here: the number check on leaving a field stores nothing.
void EditorGrowth::ConfirmConditionInfoEdit() {
  ExitConditionInfoEdit();
  RuleEditor::Bounds bounds{};
  // The fields are read in the order of RuleEditor::Bounds, which the handlers' six parameters
  // follow as well.
  std::ranges::transform(fields_, bounds.begin(),
                         [](const auto& field) { return Utils::toIntFromString(field->text()); });
  const auto [a, b, c, d, e, f] = bounds;
  ByMode(
      [&, this] {
        HandleLabelConditionInfo(a, b, c, d, e, f);
        // The group dialog is still open beneath, so its entries are filled again to show the new
        // bounds.
        RefreshLabelConditionsGroup();
      },
      [&, this] {
        HandleSolutionConditionInfo(a, b, c, d, e, f);
        RefreshSolutionConditionsGroup();
      });
}

// The five edits of a rule, in the label form and the solution form; each writes the row and the table's document.
void EditorGrowth::HandleLabelConditionAddGroup() {
  // The editor object lives for this one call; the change stays in the row it was made for.
  // Without a selected label nothing happens.
  if (cur_label_) RuleEditor(*cur_label_).AddGroup();
}

void EditorGrowth::HandleSolutionConditionAddGroup() {
  if (cur_solution_) RuleEditor(*cur_solution_).AddGroup();
}

void EditorGrowth::HandleLabelConditionRemoveGroup(int group) {
  if (cur_label_) RuleEditor(*cur_label_).RemoveGroup(group);
}

void EditorGrowth::HandleSolutionConditionRemoveGroup(int group) {
  if (cur_solution_) RuleEditor(*cur_solution_).RemoveGroup(group);
}

void EditorGrowth::HandleLabelConditionAdd(int id) {
  // The entry goes into the group whose dialog is open, so cur_label_group_ must be set first.
  if (cur_label_) RuleEditor(*cur_label_).AddEntry(cur_label_group_, id);
}

void EditorGrowth::HandleSolutionConditionAdd(int id) {
  if (cur_solution_) RuleEditor(*cur_solution_).AddEntry(cur_solution_group_, id);
}

void EditorGrowth::HandleLabelConditionRemove(int entry) {
  if (cur_label_) RuleEditor(*cur_label_).RemoveEntry(cur_label_group_, entry);
}

void EditorGrowth::HandleSolutionConditionRemove(int entry) {
  if (cur_solution_) RuleEditor(*cur_solution_).RemoveEntry(cur_solution_group_, entry);
}

void EditorGrowth::HandleLabelConditionInfo(int a, int b, int c, int d, int e, int f) {
  // The group and the entry both come from the stored indices; the six values are the bounds in
  // field order.
  if (cur_label_) RuleEditor(*cur_label_).SetBounds(cur_label_group_, cur_label_condition_, {a, b, c, d, e, f});
}

void EditorGrowth::HandleSolutionConditionInfo(int a, int b, int c, int d, int e, int f) {
  if (cur_solution_) {
    RuleEditor(*cur_solution_).SetBounds(cur_solution_group_, cur_solution_condition_, {a, b, c, d, e, f});
  }
}

// This and the three functions below choose the mode at the time of the call, so a row's listener
// need not know whose rule it shows.
void EditorGrowth::HandleConditionAddGroup() {
  ByMode([this] { HandleLabelConditionAddGroup(); }, [this] { HandleSolutionConditionAddGroup(); });
}

void EditorGrowth::HandleConditionRemoveGroup(int group) {
  ByMode([this, group] { HandleLabelConditionRemoveGroup(group); },
         [this, group] { HandleSolutionConditionRemoveGroup(group); });
}

void EditorGrowth::HandleConditionAdd(int id) {
  ByMode([this, id] { HandleLabelConditionAdd(id); }, [this, id] { HandleSolutionConditionAdd(id); });
}

void EditorGrowth::HandleConditionRemove(int entry) {
  ByMode([this, entry] { HandleLabelConditionRemove(entry); }, [this, entry] { HandleSolutionConditionRemove(entry); });
}

void EditorGrowth::RefreshCondtition() {
  bounds_dialog_.content->set_position_y(kDialogY.front());
  for (size_t i = 0; i < fields_.size(); ++i) {
    // Two fields share a range, so i / 2 gives 0, 0, 1, 1, 2, 2, and typing in the last pair moves
    // the dialog to 600.
    fields_[i]->set_event_handler([this, range = i / 2](TextField& field, ETextFieldEvent event) {
      if (event == ETextFieldEvent::kUnfocused) CheckNumber(field);
      if (event != ETextFieldEvent::kFocused) return;
      // While one field is being typed in, all are disabled, so no other can be entered before
      // CheckNumber unlocks them.
      LockTextFileds();
      if (range > 0) bounds_dialog_.content->set_position_y(kDialogY[range]);
    });
  }
}

void EditorGrowth::CheckNumber(const TextField& field) {
  // Unlocking comes before the check, so that a rejected text can be corrected.
  UnlockTextFileds();
  // A rejected text stays in its field, and the dialog keeps its current height while the message
  // shows.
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
