#pragma once

#include "Classes/Implementary/Data/Dynamic/Growth/ConditionInfo.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"

// Every growth condition, in id order. The rules of labels and solutions name their conditions by these ids.
class ConditionList {
 public:
  void Initialize();
  void Clear() { conditions_.Clear(); }

  ConditionInfo* condition(int id) const { return conditions_.Find(id); }
  ConditionInfo* condition_for_index(int index) const;
  int conditions_size() const { return conditions_.size(); }

 private:
  InfoMap<ConditionInfo> conditions_;
};
