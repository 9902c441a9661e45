#pragma once

#include <functional>
#include <map>
#include <string>

#include "Classes/Implementary/Data/Dynamic/Growth/OverridableList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyTag.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyTagStateType.h"

// The gates that the game asks before it offers anything, and the running tags behind them. Every gate first brings
// its strategy's tag up to date with the player's labels and the clock. `log` asks for lines in the developer log.
class StrategyList : public OverridableList<StrategyInfo> {
 public:
  using HandleCallback = std::function<void(StrategyTagStateType, int solution_data)>;

  StrategyList() : OverridableList({EOnlineParamId::kGrowthStrategies, ERecordId::kOnlineStrategies, "StrategyID"}) {}

  void Initialize();
  void Clear();
  void Tick(float seconds);
  void GameLogin() { Count(EGrowthStrategyUnit::kLogins); }
  void LevelPass() { Count(EGrowthStrategyUnit::kLevels); }

  // Whether the strategy is in its active window.
  bool CheckStrategyTagActive(EGrowthStrategyId id, bool log = false);
  // Whether its trigger is due as well: the offer may be made now.
  bool CanHandleStrategyTag(EGrowthStrategyId id, bool log = false);
  // Tells it that the offer was made. Gives the tag that was running, even if this has ended it.
  StrategyTag* HandleStrategyTag(EGrowthStrategyId id, const HandleCallback& callback = nullptr);
  // Tells it that the offer was taken. Gives the tag that runs on, if any.
  StrategyTag* FinishStrategyTag(EGrowthStrategyId id);

  // Starts, switches or ends the tag as the player's labels ask, and gives the one that runs.
  StrategyTag* CheckStrategyTag(EGrowthStrategyId id) { return CheckStrategyTag(strategy(id)); }
  StrategyTag* CheckStrategyTag(StrategyInfo* strategy);
  // Answers the number of strategies.
  int CheckAllStrategyTags();

  StrategyTag* GetStrategyTag(const StrategyInfo* strategy) const;
  bool ExistStrategyTag(const StrategyInfo* strategy) const { return GetStrategyTag(strategy) != nullptr; }
  // Null when the strategy has one already.
  StrategyTag* AddStrategyTag(StrategyInfo* strategy, SolutionInfo* solution);
  void RemoveStrategyTag(const StrategyInfo* strategy);

  StrategyInfo* strategy(EGrowthStrategyId id) const { return infos_.Find(ToInt(id)); }
  // The strategy of which that table row is a variant.
  StrategyInfo* strategy_for_cls_id(int cls_id) const;
  StrategyInfo* strategy_for_index(int index) const { return ItemAt(infos_.all(), index); }
  int strategies_size() const { return infos_.size(); }

  void ReadStrategies();
  void SaveStrategies() const;
  // Drops every tag, the stored ones too.
  void ClearStrategies();

 private:
  // What a gate finds once the lapsed windows and intervals are ended: a tag in its window or in its interval, or none.
  struct Settled {
    StrategyTag* tag = nullptr;
    bool moved_on = false;
  };

  Settled Settle(StrategyInfo* strategy);
  void Count(EGrowthStrategyUnit unit);

  std::map<EGrowthStrategyId, engine::RefPtr<StrategyTag>> tags_;
};
