#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Growth/GrowthFeatureData.h"
#include "Classes/Implementary/Data/Dynamic/ValueRange.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Engine/Base/Ref.h"

class ParamInfo;

// The occurrences of one feature, oldest first. It records and reports new ones, and answers the questions that
// conditions ask about those within a window of game days.
class FeatureInfo : public engine::Ref {
 public:
  using ValueOf = std::function<int(ParamInfo*)>;
  // The value wanted of each parameter.
  using ParamMap = std::map<EGrowthParamId, int>;

  static constexpr int kAnyValue = -1;

  // A range of game days, or today and a number of days before it.
  struct Window : ValueRange {
    Window(const ValueRange& days) : ValueRange(days) {}
    Window(int days_back);
  };

  static FeatureInfo* Create(int id);
  bool Init(int id);
  // Nothing to reset: occurrences are kept for the whole game and dropped only as they are saved.
  void Reset() {}
  // Empties every occurrence's values, as the list is taken down.
  void Clear();

  const GrowthFeature& growth_feature() const { return *growth_feature_; }
  const std::vector<GrowthFeatureData>& occurrences() const { return occurrences_; }
  int GetFeatureDataCount() const { return static_cast<int>(occurrences().size()); }
  const GrowthFeatureData* GetFeatureData(int index) const;

  void CollectData(const ValueOf& valueOf, int sum, bool pushGlobal);
  // Whether a value is so unlikely that analytics should flag the event.
  static bool CheckFeatureError(EGrowthFeatureId feature, EGrowthParamId param, int value);

  // Leaves out the occurrences that are too old to keep.
  std::string Save() const;
  void Read(const std::string& text);

  // A parameter that the occurrence lacks does not count against it.
  static bool ExistFeatureDataParam(const GrowthFeatureData& data, const ParamMap& wanted);
  // First narrows each wish for any value to the value that the occurrence has.
  static bool ExistFeatureDataParamModify(const GrowthFeatureData& data, ParamMap& wanted);

  int GetFeatureDataParamCount(Window window, const ParamMap& wanted) const;
  // The length of the newest unbroken run of matches.
  int GetFeatureDataParamContinuousCount(Window window, ParamMap wanted) const;
  // Whether the matches are a multiple of `step`, and more than none.
  bool IsFeatureDataParamIntervalCount(Window window, const ParamMap& wanted, int step) const;
  // In percent.
  int GetFeatureDataParamCountRatio(Window window, EGrowthParamId param, int value) const;
  // The number of distinct values.
  int GetFeatureDataParamAloneCount(Window window, EGrowthParamId param) const;
  int GetFeatureDataParamValueTotal(Window window, EGrowthParamId param, int value) const;
  bool ExsitFeatureDataParamValue(Window window, EGrowthParamId param, const ValueRange& judge) const;
  bool ExsitFeatureDataParamLastValue(Window window, EGrowthParamId param, const ValueRange& judge) const;

  // These are 0 for a feature that does not sum.
  int GetFeatureDataParamValueSum(Window window, EGrowthParamId param, int value) const;
  int GetFeatureDataParamValueSumCount(Window window, EGrowthParamId param, int value, const ValueRange& sums) const;
  int GetFeatureDataParamValueSumRatio(Window window, EGrowthParamId param, int value, const ValueRange& sums) const;
  int GetFeatureDataTotalSum(Window window) const;

 private:
  using Selection = std::vector<const GrowthFeatureData*>;

  Selection InWindow(const Window& window) const;
  Selection WithValue(const Window& window, EGrowthParamId param, int value) const;
  std::vector<int> ValuesOf(const Window& window, EGrowthParamId param, int value) const;
  int TotalSum(const Selection& selection) const;

  void Report(const GrowthFeatureData& data, bool push_global) const;
  bool PushParams(const GrowthFeatureData& data) const;
  static void PushGlobalParam();
  void ReportSum(const GrowthFeatureData& data) const;
  std::string FlatText(const GrowthFeatureData& data) const;

  const GrowthFeature* growth_feature_ = nullptr;
  std::vector<GrowthFeatureData> occurrences_;
};
