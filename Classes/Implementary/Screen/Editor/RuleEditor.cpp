/*
 * Changes the rule of a table row, a list of groups that hold condition entries. The public
 * methods describe their change as a function on a rule, and Edit applies it to a copy, stores
 * that in the row and writes it as text to the table. Those that take a group or an entry check it
 * with Has first, so a wrong index touches neither.
 */
#include "Classes/Implementary/Screen/Editor/RuleEditor.h"

#include "Classes/Implementary/Data/Dynamic/Growth/ConditionList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/LabelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SolutionInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

// Six bounds with a second judge, otherwise four; an unknown condition also gets four.
int BoundCount(int condition_id) {
  const ConditionInfo* condition = User().GetGrowthConditionList().condition(condition_id);
  return condition && condition->NeedJudge2() ? std::tuple_size_v<RuleEditor::Bounds>
                                              : RuleEditor::kBoundsWithoutJudge2;
}

}  // namespace

// The lambda copies the id and not the editor's address, so it does not depend on where the editor
// lives. row_id_ is declared earlier, so it is already set here.
RuleEditor::RuleEditor(const LabelInfo& label)
    : holder_(&label),
      row_id_(label.growth_label().cls_id()),
      rule_(&label.growth_label().conditions()),
      table_(&GrowthLabelTbl::SharedGrowthLabelTbl()),
      store_in_row_([id = row_id_](const ConditionRule& rule) {
        GrowthLabelTbl::SharedGrowthLabelTbl().growth_label_modify(id)->set_conditions(rule);
      }) {}

RuleEditor::RuleEditor(const SolutionInfo& solution)
    : holder_(&solution),
      row_id_(solution.growth_solution().cls_id()),
      rule_(&solution.growth_solution().conditions()),
      table_(&GrowthSolutionTbl::SharedGrowthSolutionTbl()),
      store_in_row_([id = row_id_](const ConditionRule& rule) {
        GrowthSolutionTbl::SharedGrowthSolutionTbl().growth_solution_modify(id)->set_conditions(rule);
      }) {}

void RuleEditor::AddGroup() const {
  Edit([](ConditionRule& rule) { rule.emplace_back(); });
}

void RuleEditor::RemoveGroup(int group) const {
  if (Has(group)) Edit([&](ConditionRule& rule) { rule.erase(rule.begin() + group); });
}

void RuleEditor::AddEntry(int group, int condition_id) const {
  // The condition's id stands first and its bounds follow: five numbers in all, or seven with a
  // second judge.
  ConditionEntry entry(1 + BoundCount(condition_id), ValueRange::kOpen);
  entry.front() = condition_id;
  if (Has(group)) Edit([&](ConditionRule& rule) { rule[group].push_back(entry); });
}

void RuleEditor::RemoveEntry(int group, int entry) const {
  if (Has(group, entry)) Edit([&](ConditionRule& rule) { rule[group].erase(rule[group].begin() + entry); });
}

void RuleEditor::SetBounds(int group, int entry, const Bounds& bounds) const {
  if (!Has(group, entry) || rule()[group][entry].empty()) return;
  Edit([&](ConditionRule& rule) {
    ConditionEntry& values = rule[group][entry];
    const int count = BoundCount(values.front());
    // Fills up a short entry but never cuts a long one: five numbers become seven if the condition
    // has a second judge, while seven stay seven even if only four bounds are copied.
    values.resize(std::max(SizeOf(values), 1 + count), ValueRange::kOpen);
    std::copy_n(bounds.begin(), count, values.begin() + 1);
  });
}

bool RuleEditor::Has(int group) const { return group >= 0 && group < SizeOf(rule()); }

bool RuleEditor::Has(int group, int entry) const { return Has(group) && entry >= 0 && entry < SizeOf(rule()[group]); }

void RuleEditor::Edit(const std::function<void(ConditionRule&)>& change) const {
  ConditionRule changed = rule();
  change(changed);
  store_in_row_(changed);
  table_->ModifyDataForID(row_id_, "Conditions", Utils::ToStringFromInt3dArray(changed));
}
