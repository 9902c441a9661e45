#include "Classes/Implementary/Data/Dynamic/Growth/RuleHolder.h"

#include <fmt/format.h>

#include "Classes/Implementary/Data/Dynamic/Growth/ConditionList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthConditionTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

const ConditionGroup& RuleHolder::GroupOf(int group) const { return ItemOrNone(conditions(), group); }

const ConditionEntry& RuleHolder::EntryOf(int group, int entry) const { return ItemOrNone(GroupOf(group), entry); }

void RuleHolder::GetGrowthConditions(int group, ConditionGroup& out) const { out = GroupOf(group); }

void RuleHolder::GetGrowthCondition(int group, int entry, ConditionEntry& out) const {
  if (!GroupOf(group).empty()) out = EntryOf(group, entry);
}

ConditionInfo* RuleHolder::GetConditionInfo(int group, int entry) const { return ConditionOf(EntryOf(group, entry)); }

std::string RuleHolder::GetConditionInfoStr(int group) const {
  std::string text;
  for (const ConditionEntry& entry : GroupOf(group)) {
    const ConditionInfo* condition = ConditionOf(entry);
    if (!condition) continue;
    std::string words = condition->growth_condition().name();
    Utils::replaceSignString(words, "#", GetConditionJudge(entry).to_string());
    if (condition->NeedJudge2()) Utils::replaceSignString(words, "?", GetConditionJudge2(entry).to_string());
    text += fmt::format("{}. {}\n--------&--------\n", GetConditionID(entry), words);
  }
  return text;
}

int RuleHolder::GetConditionID(const ConditionEntry& entry) { return ItemAt(entry, kIdField); }

ConditionInfo* RuleHolder::ConditionOf(const ConditionEntry& entry) {
  return entry.empty() ? nullptr : User().GetGrowthConditionList().condition(GetConditionID(entry));
}

// The tables never hold an entry without its condition's id; one that does is a mistake to be seen, and holds not.
ConditionInfo* RuleHolder::JudgedCondition(const ConditionEntry& entry) {
  const int id = GetConditionID(entry);
  return entry.empty() ? nullptr : User().GetGrowthConditionList().condition(id);
}

bool RuleHolder::CheckSubCondition(const ConditionEntry& entry) {
  const ConditionInfo* condition = JudgedCondition(entry);
  if (!condition) return false;
  const ValueRange days = GetConditionGameDays(entry);
  const ValueRange judge = GetConditionJudge(entry);
  const ValueRange judge2 = GetConditionJudge2(entry);
  const bool has_judge2 = judge2 != ValueRange{ValueRange::kOpen, ValueRange::kOpen};
  return has_judge2 ? condition->CheckCondition(days, judge, judge2) : condition->CheckCondition(days, judge);
}

ValueRange RuleHolder::RangeAt(const ConditionEntry& entry, size_t first) {
  const auto bound = [&](size_t index) { return index < entry.size() ? entry[index] : ValueRange::kOpen; };
  return {bound(first), bound(first + 1)};
}
