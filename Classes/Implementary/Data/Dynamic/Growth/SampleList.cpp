#include "Classes/Implementary/Data/Dynamic/Growth/SampleList.h"

#include "Classes/Implementary/Data/Dynamic/Growth/LabelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyInfo.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Shared/Tools/Utils.h"

void SampleList::Initialize() {
  infos_.FillCount(ToInt(EGrowthSampleID::kReferral));
  ApplyOverrides();
  ReadSamples();
  engine::Log("----c++-----SampleList::Initialize");
}

bool SampleList::CheckSamples() {
  bool changed = false;
  for (SampleInfo* info : infos_) changed |= info->CheckNextLabelTrigger();
  if (changed) SaveSamples();
  return changed;
}

SolutionInfo* SampleList::FindSampleSolution(const StrategyInfo* strategy) const {
  std::vector<SampleInfo*> by_priority = infos_.all();
  std::ranges::stable_sort(by_priority, std::greater{}, &SampleInfo::real_priority);
  for (const SampleInfo* info : by_priority) {
    const LabelInfo* label = info->cur_label();
    const int index = label ? label->real_strategy_index(strategy->growth_strategy().cls_id()) : -1;
    if (index >= 0) return label->GetSolution(index);
  }
  return nullptr;
}

void SampleList::ReadSamples() {
  const std::vector<std::string> rows = StoredRow::LoadTexts(ERecordId::kGrowthSamples);
  for (int i = 0; i < std::min(SizeOf(rows), samples_size()); ++i) infos_.At(i)->Read(rows[i]);
  // Applying a label saves all samples, so none is applied before all are read.
  for (SampleInfo* info : infos_) info->TranslateNextLabel();
}

void SampleList::SaveSamples() const {
  std::vector<std::string> rows;
  for (const SampleInfo* info : infos_) rows.push_back(info->Save());
  StoredRow::SaveTexts(ERecordId::kGrowthSamples, rows);
}
