#include "Classes/Implementary/Data/Dynamic/Growth/SampleInfo.h"

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Growth/LabelList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SampleList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

// The stamp of a label that waits for the next login, before and after that login.
constexpr const char* kBeforeLogin = "-1";
constexpr const char* kAfterLogin = "0";

// The waits of the triggers that are named after them.
constexpr int kShortWaitSeconds = 300;
constexpr int kLongWaitHours = 3;

// The items of a stored sample.
enum EItem : int { kCurrent, kPending, kStamp, kItemCount };

LabelList& Labels() { return User().GetGrowthLabelList(); }

void SaveAllSamples() { User().GetGrowthSampleList().SaveSamples(); }

std::string IdText(const LabelInfo* label) { return Utils::toStringFromInt(label ? ToInt(label->label_id()) : 0); }

const char* TriggerText(ELabelTriggerType type) {
  switch (type) {
    case ELabelTriggerType::kMoment:
      return "( moment )";
    case ELabelTriggerType::kAfter300Seconds:
      return "( after 300sec )";
    case ELabelTriggerType::kAfter3Hours:
      return "( after 3h )";
    case ELabelTriggerType::kNextLogin:
      return "( next login )";
    case ELabelTriggerType::kNextDay:
      return "( next day )";
  }
  return "";
}

}  // namespace

SampleInfo* SampleInfo::Create(int sample_id) { return CreateInfo<SampleInfo>(sample_id); }

bool SampleInfo::Init(int sample_id) {
  return SetRow(GrowthSampleTbl::SharedGrowthSampleTbl().GetUsedGrowthSample(EGrowthSampleID{sample_id}),
                "growth_sample_ is null !");
}

const std::vector<int>& SampleInfo::online_label_ids() const {
  static const std::vector<int> kNone;
  return is_online() ? real().label_ids() : kNone;
}

int SampleInfo::real_label_cls_id(int index) const {
  return index >= 0 && index < real_labels_size() ? real().label_cls_id(index) : -1;
}

LabelInfo* SampleInfo::GetLabel(int index) const { return Labels().label_for_clsid(real_label_cls_id(index)); }

int SampleInfo::GetCurLabelFeatureParmIndex() const {
  return cur_label_ ? LabelList::Label2ParamValueIndex(cur_label_->label_id()) : -1;
}

bool SampleInfo::CheckNextLabelTrigger() {
  DropStaleLabels();
  if (next_label_) {
    LogLabel(" -> next_label : ", next_label_);
    return TranslateNextLabel();
  }
  if (!FindNextLabel()) return false;
  if (!TranslateNextLabel()) SaveAllSamples();
  return true;
}

void SampleInfo::DropStaleLabels() {
  if (cur_label_ && !cur_label_->LabelConditionFulfil()) {
    cur_label_ = Labels().label(real_default_label_id());
    LogLabel(" -> reset default_label : ", cur_label_);
  }
  if (next_label_ && !next_label_->LabelConditionFulfil()) next_label_ = nullptr;
  if (cur_label_) return LogLabel(" -> cur_label : ", cur_label_);

  cur_label_ = Labels().label(real_default_label_id());
  next_label_ = nullptr;
  LogLabel(" -> default_label : ", cur_label_);
}

bool SampleInfo::FindNextLabel() {
  for (int i = 0; i < real_labels_size() && !next_label_; ++i) {
    if (CheckLabelCondition(GetLabel(i))) next_label_ = GetLabel(i);
  }
  if (!next_label_) return false;

  const ELabelTriggerType trigger = next_label_->GetTriggerType();
  if (trigger == ELabelTriggerType::kNextLogin) {
    trigger_stamp_ = kBeforeLogin;
  } else if (trigger != ELabelTriggerType::kMoment) {
    trigger_stamp_ = Utils::getSystemTimeFormatForDay();
  }
  LogLabel(" -> TriggerNextLabel : ", next_label_, TriggerText(trigger));
  return true;
}

// Ranks come from the table's list, also while the sample is overridden.
bool SampleInfo::CheckLabelCondition(const LabelInfo* label) const {
  if (!label || !cur_label_) return false;
  const auto rank = [this](const LabelInfo* ranked) { return row().label_index(ranked->growth_label().cls_id()); };
  return rank(label) < rank(cur_label_) && label->LabelConditionFulfil();
}

bool SampleInfo::CanTranslateNextLabel() const {
  if (!next_label_) return false;
  switch (next_label_->GetTriggerType()) {
    case ELabelTriggerType::kMoment:
      return true;
    case ELabelTriggerType::kAfter300Seconds:
      return Utils::getSecondsDistanceDate(trigger_stamp_) >= kShortWaitSeconds;
    case ELabelTriggerType::kAfter3Hours:
      return Utils::getHoursDistanceDate(trigger_stamp_) >= kLongWaitHours;
    case ELabelTriggerType::kNextLogin:
      return Utils::toIntFromString(trigger_stamp_) == 0;
    case ELabelTriggerType::kNextDay:
      return Utils::getDaysDistanceDate(trigger_stamp_) > 0;
  }
  return false;
}

bool SampleInfo::TranslateNextLabel() {
  if (!CanTranslateNextLabel()) return false;
  MakeCurrent(next_label_, " -> TranslateNextLabel : ");
  CollectTranslateLabel();
  return true;
}

void SampleInfo::SetLabelForce(EGrowthLabelID id) { MakeCurrent(Labels().label(id), " -> SetLabelForce : "); }

void SampleInfo::MakeCurrent(LabelInfo* label, const std::string& reason) {
  cur_label_ = label;
  next_label_ = nullptr;
  trigger_stamp_.clear();
  LogLabel(reason, label);
  SaveAllSamples();
}

void SampleInfo::CollectTranslateLabel() const {
  // By the row's id, so only the first sixteen rows are recorded.
  const EGrowthLabelID row_id{cur_label_->growth_label().cls_id()};
  CollectFeature(LabelList::Label2FeatureID(row_id),
                 {{LabelList::Label2ParamID(row_id), GetCurLabelFeatureParmIndex()},
                  {EGrowthParamId::kPlayerLevel, User().GetPlayerInfo().cur_player_level()}});
  User().SetUserCurLabel(cur_label_);
}

void SampleInfo::Read(const std::string& text) {
  std::vector<std::string> items;
  Utils::SplitString(text, items);
  const auto label_at = [&](int index) { return Labels().label(EGrowthLabelID{Utils::toIntFromString(items[index])}); };
  if (items.size() > kPending) cur_label_ = label_at(kCurrent);
  if (items.size() < kItemCount) return;
  next_label_ = label_at(kPending);
  const bool waits_for_login = next_label_ && next_label_->GetTriggerType() == ELabelTriggerType::kNextLogin;
  trigger_stamp_ = waits_for_login && items[kStamp] == kBeforeLogin ? kAfterLogin : items[kStamp];
}

std::string SampleInfo::Save() const {
  return Utils::ToStringFromStringArray({IdText(cur_label_), IdText(next_label_), trigger_stamp_});
}

void SampleInfo::LogLabel(const std::string& what, const LabelInfo* label, const std::string& more) const {
  if (label) User().WriteDevLogInfo(row().name() + what, label->growth_label().name() + more);
}
