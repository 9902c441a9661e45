#pragma once

#include <array>
#include <functional>

#include "Classes/Implementary/Data/Static/Growth/ConditionRule.h"

class LabelInfo;
class RuleHolder;
class SolutionInfo;
class StaticData;

// Changes the rule of one label or solution: in its table row, which the running game reads, and in the table's
// document, which the editor saves. An edit of a group or an entry that the row lacks is skipped.
class RuleEditor {
 public:
  // The lower and upper bounds of the game days, the judge and the second judge.
  using Bounds = std::array<int, 6>;
  // How many of them a condition without a second judge has.
  static constexpr int kBoundsWithoutJudge2 = 4;

  explicit RuleEditor(const LabelInfo& label);
  explicit RuleEditor(const SolutionInfo& solution);

  // Tells the rule in force, which a remote override may have put in the row's place.
  const RuleHolder& holder() const { return *holder_; }
  int row_id() const { return row_id_; }
  const ConditionRule& rule() const { return *rule_; }

  void AddGroup() const;
  void RemoveGroup(int group) const;
  // With all its ranges open.
  void AddEntry(int group, int condition_id) const;
  void RemoveEntry(int group, int entry) const;
  void SetBounds(int group, int entry, const Bounds& bounds) const;

 private:
  bool Has(int group) const;
  bool Has(int group, int entry) const;
  void Edit(const std::function<void(ConditionRule&)>& change) const;

  const RuleHolder* holder_;
  int row_id_;
  const ConditionRule* rule_;
  StaticData* table_;
  std::function<void(const ConditionRule&)> store_in_row_;
};
