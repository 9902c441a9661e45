/*
 * Fills the labels and maps a label to the feature and parameter that record it. The three mapping
 * functions share FamilyOf, so they agree on the run to which a label belongs, and its value is
 * its distance from the first label of that run. A label outside the runs gives kNone, kNone and
 * -1.
 */
#include "Classes/Implementary/Data/Dynamic/Growth/LabelList.h"

#include <array>

namespace {

// The run of labels that belongs to one sample.
struct Family {
  EGrowthLabelID first;
  EGrowthFeatureId feature;
  EGrowthParamId param;
};

const Family* FamilyOf(EGrowthLabelID id) {
  // Each run is tested up to kLast, so the run with the highest first label must stand in front;
  // otherwise a lower run would claim the labels above it.
  static constexpr std::array<Family, 3> kFromLast{{
      {EGrowthLabelID::kFirstReferral, EGrowthFeatureId::kReferralLabel, EGrowthParamId::kReferralLabel},
      {EGrowthLabelID::kFirstRevenue, EGrowthFeatureId::kRevenueLabel, EGrowthParamId::kRevenueLabel},
      {EGrowthLabelID::kFirstActivation, EGrowthFeatureId::kActivationLabel, EGrowthParamId::kActivationLabel},
  }};
  for (const Family& family : kFromLast) {
    if (id >= family.first && id <= EGrowthLabelID::kLast) return &family;
  }
  return nullptr;
}

}  // namespace

void LabelList::Initialize() {
  infos_.FillCount(ToInt(EGrowthLabelID::kLast));
  ApplyOverrides();
  engine::Log("----c++-----LabelList::Initialize");
}

LabelInfo* LabelList::label_for_clsid(int rowId) const {
  const GrowthLabel* row = GrowthLabelTbl::SharedGrowthLabelTbl().growth_label(rowId);
  return row ? label(row->label_id()) : nullptr;
}

EGrowthFeatureId LabelList::Label2FeatureID(EGrowthLabelID id) {
  const Family* family = FamilyOf(id);
  return family ? family->feature : EGrowthFeatureId::kNone;
}

EGrowthParamId LabelList::Label2ParamID(EGrowthLabelID id) {
  const Family* family = FamilyOf(id);
  return family ? family->param : EGrowthParamId::kNone;
}

int LabelList::Label2ParamValueIndex(EGrowthLabelID id) {
  const Family* family = FamilyOf(id);
  // If a run began at 5, label 7 would give 2.
  return family ? ToInt(id) - ToInt(family->first) : -1;
}
