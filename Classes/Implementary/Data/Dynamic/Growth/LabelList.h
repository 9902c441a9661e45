#pragma once

#include "Classes/Implementary/Data/Dynamic/Growth/LabelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Growth/OverridableList.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"

// The sixteen labels, and the label of the campaign from which the game was installed.
class LabelList : public OverridableList<LabelInfo> {
 public:
  LabelList() : OverridableList({EOnlineParamId::kGrowthLabels, ERecordId::kOnlineLabels, "LabelID"}) {}

  void Initialize();
  void Clear() { infos_.Clear(); }

  LabelInfo* label(EGrowthLabelID id) const { return infos_.Find(ToInt(id)); }
  // The label of which that table row is a variant.
  LabelInfo* label_for_clsid(int rowId) const;
  LabelInfo* label_for_index(int index) const { return ItemAt(infos_.all(), index); }
  int label_size() const { return infos_.size(); }

  // The feature that records entering a label, its parameter, and the label's value in it (-1 for no label).
  static EGrowthFeatureId Label2FeatureID(EGrowthLabelID id);
  static EGrowthParamId Label2ParamID(EGrowthLabelID id);
  static int Label2ParamValueIndex(EGrowthLabelID id);

  int adjust_attribute_id() const { return adjust_attribute_id_; }
  void set_adjust_attribute_id(int id) { adjust_attribute_id_ = id; }

 private:
  int adjust_attribute_id_ = 0;
};
