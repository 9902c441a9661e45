#pragma once

#include "Classes/Implementary/Data/Dynamic/Growth/OverridableList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SolutionInfo.h"

// The solutions that the player's area uses.
class SolutionList : public OverridableList<SolutionInfo> {
 public:
  SolutionList() : OverridableList({EOnlineParamId::kGrowthSolutions, ERecordId::kOnlineSolutions, "SolutionID"}) {}

  void Initialize();
  void Clear() { infos_.Clear(); }

  SolutionInfo* solution(int solution_id) const { return infos_.Find(solution_id); }
  // The solution of which that table row is a variant.
  SolutionInfo* solution_for_clsid(int cls_id) const;
};
