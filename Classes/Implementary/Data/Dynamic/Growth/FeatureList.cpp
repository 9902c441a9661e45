/*
 * Holds the recorded features and stores them as one list of texts under a single record.
 * Initialize must fill the features from the table before it reads, because the saved texts go
 * into existing entries. Each occurrence collected for a known feature rewrites the whole list.
 */
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureList.h"

#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthFeatureTbl.h"
#include "Classes/Shared/Tools/Utils.h"

void FeatureList::Initialize() {
  features_.Fill(GrowthFeatureTbl::SharedGrowthFeatureTbl().growth_features(), "growth_feature_ is null !");
  ReadFeatures();
  engine::Log("----c++-----FeatureList::Initialize");
}

void FeatureList::Clear() {
  for (FeatureInfo* info : features_) info->Clear();
  features_.Clear();
}

void FeatureList::Collect(EGrowthFeatureId id, const FeatureInfo::ValueOf& valueOf, int sum, bool pushGlobal) {
  FeatureInfo* info = feature(id);
  if (!info) return;
  info->CollectData(valueOf, sum, pushGlobal);
  SaveFeatures();
}

FeatureInfo* FeatureList::featrue_for_index(int index) const { return ItemAt(features_.all(), index); }

void FeatureList::ReadFeatures() {
  const std::vector<std::string> texts = StoredRow::LoadTexts(ERecordId::kGrowthFeatures);
  // Texts are matched to features by place, not by id. With 10 texts and 12 features the last two
  // stay as they were filled; surplus texts are dropped.
  for (int i = 0; i < std::min(SizeOf(texts), feature_size()); ++i) features_.At(i)->Read(texts[i]);
}

void FeatureList::SaveFeatures() const {
  std::vector<std::string> texts;
  for (const FeatureInfo* info : features_) texts.push_back(info->Save());
  StoredRow::SaveTexts(ERecordId::kGrowthFeatures, texts);
}
