#pragma once

#include <string>

#include "Classes/Implementary/Data/Dynamic/ValueRange.h"
#include "Classes/Implementary/Data/Static/Growth/ConditionRule.h"

class ConditionInfo;

// What labels and solutions share: a rule over conditions, which they judge and the editor shows.
class RuleHolder {
 public:
  virtual ~RuleHolder() = default;

  // The rule in force.
  virtual const ConditionRule& conditions() const = 0;

  // Copies of a group, empty when there is none, and of an entry, copied only from a group that has entries.
  void GetGrowthConditions(int group, ConditionGroup& out) const;
  void GetGrowthCondition(int group, int entry, ConditionEntry& out) const;
  ConditionInfo* GetConditionInfo(int group, int entry) const;
  // Each entry of the group in words.
  std::string GetConditionInfoStr(int group) const;

  static int GetConditionID(const ConditionEntry& entry);
  // A bound that the entry lacks is open.
  static ValueRange GetConditionGameDays(const ConditionEntry& entry) { return RangeAt(entry, kGameDaysField); }
  static ValueRange GetConditionJudge(const ConditionEntry& entry) { return RangeAt(entry, kJudgeField); }
  static ValueRange GetConditionJudge2(const ConditionEntry& entry) { return RangeAt(entry, kJudge2Field); }
  // The same of an entry of a group, copied as GetGrowthCondition copies it.
  int GetConditionID(int group, int entry) const { return GetConditionID(CopyOf(group, entry)); }
  ValueRange GetConditionGameDays(int group, int entry) const { return GetConditionGameDays(CopyOf(group, entry)); }
  ValueRange GetConditionJudge(int group, int entry) const { return GetConditionJudge(CopyOf(group, entry)); }
  ValueRange GetConditionJudge2(int group, int entry) const { return GetConditionJudge2(CopyOf(group, entry)); }

 protected:
  static ConditionInfo* ConditionOf(const ConditionEntry& entry);
  // The same, for an entry that is judged.
  static ConditionInfo* JudgedCondition(const ConditionEntry& entry);
  static bool CheckSubCondition(const ConditionEntry& entry);

 private:
  // An entry is the condition's id and then three ranges of two bounds each.
  enum EField : int { kIdField = 0, kGameDaysField = 1, kJudgeField = 3, kJudge2Field = 5 };

  static ValueRange RangeAt(const ConditionEntry& entry, size_t first);
  ConditionEntry CopyOf(int group, int entry) const {
    ConditionEntry copy;
    GetGrowthCondition(group, entry, copy);
    return copy;
  }
  // Empty when there is no such group or entry.
  const ConditionGroup& GroupOf(int group) const;
  const ConditionEntry& EntryOf(int group, int entry) const;
};
