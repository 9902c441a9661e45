/*
 * Keeps at most one running tag per growth strategy and answers whether an offer may be made now.
 * The check and handle gates go through Settle, which lets CheckStrategyTag start, switch or end
 * the tag by the solution picked for the player, and then ends any window or interval that has
 * lapsed. The answer is read from the tag that is left. Tags are saved as rows of one stored
 * record, which Initialize reads back once the strategies exist.
 */
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SolutionInfo.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

EGrowthStrategyId IdOf(const StrategyInfo* strategy) { return strategy->growth_strategy().strategy_id(); }

// Writes one gate's lines of the developer log.
struct GateLog {
  void operator()(const std::string& text) const {
    if (on) User().WriteDevLogInfo(strategy->growth_strategy().name() + gate, text);
  }

  const StrategyInfo* strategy;
  const char* gate;
  bool on = true;
};

}  // namespace

void StrategyList::Initialize() {
  // Tags point at the strategies that FillCount is about to replace, so they go first. The stored
  // rows come last, because StrategyTag::Read looks up each strategy by its id in this list.
  tags_.clear();
  infos_.FillCount(ToInt(EGrowthStrategyId::kSubscribeMenuPop));
  ApplyOverrides();
  ReadStrategies();
  engine::Log("----c++-----StrategyList::Initialize");
}

void StrategyList::Clear() {
  tags_.clear();
  infos_.Clear();
}

void StrategyList::Tick(float seconds) {
  for (const auto& [id, tag] : tags_) tag->Tick(seconds);
}

void StrategyList::Count(EGrowthStrategyUnit unit) {
  bool counted = false;
  // The |= does not short-circuit, so every tag counts the event even after one has reported a
  // change. A single save then covers them all.
  for (const auto& [id, tag] : tags_) counted |= tag->Count(unit);
  if (counted) SaveStrategies();
}

bool StrategyList::CheckStrategyTagActive(EGrowthStrategyId id, bool log) {
  StrategyInfo* info = strategy(id);
  if (!info) return false;
  const auto [tag, moved_on] = Settle(info);
  // Silent when Settle has just ended a window or an interval, as the tag has then written its own
  // lines.
  const GateLog note{info, "->CheckStrategyTagActive", log && !moved_on};
  if (tag && tag->CheckActive()) {
    note("Active");
    return true;
  }
  if (tag) note("Interval");
  note(info->IsOpen() ? "null" : "Close");
  return false;
}

bool StrategyList::CanHandleStrategyTag(EGrowthStrategyId id, bool log) {
  StrategyInfo* info = strategy(id);
  if (!info) return false;
  const auto [tag, moved_on] = Settle(info);
  const GateLog note{info, "->CanHandleStrategyTag", log && !moved_on};
  if (!info->IsOpen()) note("Close");
  if (!tag) return false;
  note(tag->CheckActive() ? "Active" : "Interval");
  const bool due = tag->CheckActive() && tag->CheckTrigger();
  if (due) note("Trigger");
  return due;
}

StrategyTag* StrategyList::HandleStrategyTag(EGrowthStrategyId id, const HandleCallback& callback) {
  StrategyTag* tag = Settle(strategy(id)).tag;
  if (!tag) return nullptr;
  const int data = tag->solution_info()->real_modify_data();
  const auto answer = [&](StrategyTagStateType state, const char* text) {
    engine::Call(callback, state, data);
    GateLog{tag->strategy_info(), "->Handle"}(text);
  };

  if (!tag->CheckActive()) {
    answer(StrategyTagStateType::kInterval, "handle_interval");
  } else if (!tag->CheckTrigger()) {
    answer(StrategyTagStateType::kDelay, "handle_delay");
  } else {
    // The use can end the window, the run and the tag itself. The pointer stays good for the
    // answer below, since RemoveStrategyTag defers the release.
    tag->RunSolution();
    SaveStrategies();
    answer(StrategyTagStateType::kRunning, "handle_running");
  }
  return tag;
}

StrategyTag* StrategyList::FinishStrategyTag(EGrowthStrategyId id) {
  StrategyTag* tag = GetStrategyTag(strategy(id));
  if (!tag) return nullptr;
  const bool lives_on = tag->FinishLife();
  tag->EndStrategy(!lives_on);
  // With unlimited lives only this run ends, and the loop count decides on another. The tag may
  // have left the list by now, so the one to return is looked up afresh.
  return lives_on ? CheckStrategyTag(id) : nullptr;
}

// Loops until the tag is inside a window or an interval, or there is none. Say a window of 1 hour
// lapsed ten minutes ago and an interval of 2 hours follows: the first pass calls ActiveEnd, which
// starts the interval, and the second returns the tag with moved_on true.
StrategyList::Settled StrategyList::Settle(StrategyInfo* strategy) {
  bool ended_window = false;
  bool ended_interval = false;
  while (true) {
    StrategyTag* tag = CheckStrategyTag(strategy);
    const bool moved_on = ended_window || ended_interval;
    if (!tag || tag->CheckActive() || tag->CheckInterval()) return {tag, moved_on};
    // A window that can hold nothing lapses as soon as it starts, and would do so for ever.
    bool& ended = tag->IsStartInterval() ? ended_interval : ended_window;
    // The exchange gives the old flag, so a second lapse of the same kind in one call leaves the
    // tag as it is and answers with none.
    if (std::exchange(ended, true)) return {nullptr, moved_on};
    if (tag->IsStartInterval()) {
      tag->IntervalEnd();
    } else {
      tag->ActiveEnd();
    }
  }
}

StrategyTag* StrategyList::CheckStrategyTag(StrategyInfo* strategy) {
  // A closed strategy gives no tag, but one that it already has is not ended and stays in the
  // record.
  if (!strategy || !strategy->IsOpen()) return nullptr;
  SolutionInfo* picked = strategy->GetSampleSolutionInfo();
  const bool holds = picked && picked->SolutionConditionFulfil();
  StrategyTag* tag = GetStrategyTag(strategy);

  if (!tag) {
    if (!holds) return nullptr;
    GateLog{strategy, "->Condition:AddSolution"}(picked->growth_solution().name());
    return AddStrategyTag(strategy, picked);
  }
  // With no solution picked, even a protected strategy ends. Protection only carries a tag past a
  // condition that no longer holds.
  if (!picked || (!holds && !strategy->real_life_protected())) {
    tag->EndStrategy(true);
    return nullptr;
  }
  if (holds && picked != tag->solution_info() && tag->ChangeSolution(picked)) SaveStrategies();
  return tag;
}

int StrategyList::CheckAllStrategyTags() {
  for (StrategyInfo* info : infos_) CheckStrategyTag(info);
  return strategies_size();
}

StrategyTag* StrategyList::GetStrategyTag(const StrategyInfo* strategy) const {
  const auto found = strategy ? tags_.find(IdOf(strategy)) : tags_.end();
  return found == tags_.end() ? nullptr : found->second.get();
}

StrategyTag* StrategyList::AddStrategyTag(StrategyInfo* strategy, SolutionInfo* solution) {
  if (ExistStrategyTag(strategy)) return nullptr;
  auto* tag = engine::Make<StrategyTag>(*this, strategy, solution);
  // Listed before the save, so that its row is written, and started before it, so that the row
  // holds the opening records.
  tags_[IdOf(strategy)] = tag;
  tag->StartStrategy();
  SaveStrategies();
  return tag;
}

void StrategyList::RemoveStrategyTag(const StrategyInfo* strategy) {
  const StrategyTag* tag = GetStrategyTag(strategy);
  if (!tag) return;
  // The tag usually removes itself, and the gate's caller still gets it as the answer.
  tag->Retain();
  tag->Autorelease();
  tags_.erase(IdOf(strategy));
  SaveStrategies();
}

StrategyInfo* StrategyList::strategy_for_cls_id(int cls_id) const {
  const GrowthStrategy* row = GrowthStrategyTbl::SharedGrowthStrategyTbl().growth_strategy(cls_id);
  return row ? strategy(row->strategy_id()) : nullptr;
}

void StrategyList::ReadStrategies() {
  // An absent or empty record leaves the tags alone; one that lists no tag ends them.
  if (Common::SharedRecord().GetRecord(ERecordId::kGrowthStrategies, "").empty()) return;
  const std::vector<std::string> rows = StoredRow::LoadTexts(ERecordId::kGrowthStrategies);
  tags_.clear();
  for (const std::string& row : rows) {
    if (StrategyTag* tag = StrategyTag::Read(*this, row)) tags_[IdOf(tag->strategy_info())] = tag;
  }
}

void StrategyList::SaveStrategies() const {
  std::vector<std::string> rows;
  for (const auto& [id, tag] : tags_) rows.push_back(tag->Save());
  StoredRow::SaveTexts(ERecordId::kGrowthStrategies, rows);
}

void StrategyList::ClearStrategies() {
  tags_.clear();
  Common::SharedRecord().SetRecord(ERecordId::kGrowthStrategies, "");
}
