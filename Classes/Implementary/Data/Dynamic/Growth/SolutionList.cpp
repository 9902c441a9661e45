#include "Classes/Implementary/Data/Dynamic/Growth/SolutionList.h"

void SolutionList::Initialize() {
  std::map<int, const GrowthSolution*> used;
  GrowthSolutionTbl::SharedGrowthSolutionTbl().GetUsedGrowthSolutions(used);
  infos_.Fill(used);
  ApplyOverrides();
  engine::Log("----c++-----SolutionList::Initialize");
}

SolutionInfo* SolutionList::solution_for_clsid(int cls_id) const {
  const GrowthSolution* row = GrowthSolutionTbl::SharedGrowthSolutionTbl().growth_solution(cls_id);
  return row ? solution(row->solution_id()) : nullptr;
}
