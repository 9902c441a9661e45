#pragma once

#include <string>
#include <vector>

// One parameter of an analytics event.
struct AnalyticData {
  std::string key;
  std::string value;
};

// What the game reports analytics through. It gathers the parameters of one event between
// AnalyticParamsBegin and an end call, and hands every other report straight to the bridge.
class AnalyticController {
 public:
  using Text = const std::string&;
  using Texts = const std::vector<std::string>&;

  static AnalyticController& SharedAnalyticController();
  static void PurgeAnalyticController();

  void AnalyticParamsBegin(Text event);
  // The first value of a key wins.
  void PushAnalytic(Text key, Text value);
  std::string GetParamsJson() const;
  void AnalyticParamsEnd(bool immediate);
  void AnalyticParamsSumEnd(int number, bool immediate);
  void AnalyticSum(Text event, int number);

  void InitAnalytic(Text key, bool debug);
  void ConfigResourceCurrencies(Texts names);
  void ConfigResourceItemsType(Texts names);
  void ConfigDimensions01(Texts values);
  void ConfigDimensions02(Texts values);
  void ConfigDimensions03(Texts values);
  void SetDimensions01(Text value);
  void SetDimensions02(Text value);
  void SetDimensions03(Text value);
  void SetFBAnalyticActive(bool on);
  void SetUmengAnalyticActive(bool on);
  void SetAdjustAnalyticActive(bool on);
  void SetGAAnalyticActive(bool on);
  void SetAnalyticDebug(bool on);

  void AnalyticForAdjust(Text token);
  void AnalyticCoinProduct(double amount, int source);
  void AnalyticLevelStartEvent(Text map, Text chapter, Text level, int number);
  void AnalyticLevelSuccessEvent(Text map, Text chapter, Text level, int number);
  void AnalyticLevelFailedEvent(Text map, Text chapter, Text level, int number);
  void AnalyticResourceConsume(Text currency, float amount, Text item_type, Text item_id);
  void AnalyticResourceProduct(Text currency, float amount, Text item_type, Text item_id);
  void AnalyticUserLevel(int level);
  void AnalyticPropReward(Text name, int count, double price, int source);
  void AnalyticPropBuy(Text name, int count, double price);
  void AnalyticPropUse(Text name, int count, double price);
  void AnalyticBusinessEvent(Text currency, int cents, Text item_type, Text item_id, Text place);
  void AnalyticParmsEventForGA(Text text);
  void AnalyticSumParmsEventForGA(Text text, int number);

 private:
  void EndEvent();

  std::vector<AnalyticData> params_;
  std::string event_;
};
