#pragma once

#include <string>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Growth/OverridableInfo.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthSampleTbl.h"

class LabelInfo;

// Keeps the player in exactly one label of a family. A better label that begins to hold is pending until its trigger
// comes; a current one that stops holding gives way to the default.
class SampleInfo : public OverridableInfo<GrowthSample> {
 public:
  static SampleInfo* Create(int sample_id);
  bool Init(int sample_id);

  const GrowthSample& growth_sample() const { return row(); }
  LabelInfo* cur_label() const { return cur_label_; }
  LabelInfo* next_label() const { return next_label_; }
  // The override's candidates, label row ids; they mean something only while the override is in force.
  const std::vector<int>& online_label_ids() const;
  // A candidate, by rank.
  LabelInfo* GetLabel(int index) const;
  // The current label as a parameter value; -1 without one.
  int GetCurLabelFeatureParmIndex() const;

  // Judges the labels again; true when one was found or applied.
  bool CheckNextLabelTrigger();
  // Makes the pending label current, if its trigger has come.
  bool TranslateNextLabel();
  // For the editor.
  void SetLabelForce(EGrowthLabelID id);

  // "{current,pending,stamp}". Reading counts as a login, but applies no label.
  void Read(const std::string& text);
  std::string Save() const;

  // The override's settings; `set_is_online` puts them in force.
  void set_priority(int value) { Override().set_priority(value); }
  void set_default_label_id(EGrowthLabelID value) { Override().set_default_label_id(value); }

  int real_priority() const { return real().priority(); }
  EGrowthLabelID real_default_label_id() const { return real().default_label_id(); }
  int real_labels_size() const { return real().labels_size(); }
  // -1 outside the list.
  int real_label_cls_id(int index) const;

 private:
  void DropStaleLabels();
  bool FindNextLabel();
  bool CheckLabelCondition(const LabelInfo* label) const;
  bool CanTranslateNextLabel() const;
  void MakeCurrent(LabelInfo* label, const std::string& reason);
  void CollectTranslateLabel() const;
  void LogLabel(const std::string& what, const LabelInfo* label, const std::string& more = "") const;

  LabelInfo* cur_label_ = nullptr;
  LabelInfo* next_label_ = nullptr;
  // When the pending label was found.
  std::string trigger_stamp_;
};
