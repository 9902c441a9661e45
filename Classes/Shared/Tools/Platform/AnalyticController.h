/*
 * Gives the game a shared analytics object, which can gather a single event at a time. Callers
 * begin an event, push its parameters and close it with one of the end calls, in that order; since
 * the object is shared, beginning a second event before the first is closed loses the first. An
 * event in progress lives in two fields, its name and its parameter list, and both are empty once
 * an end call returns.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Ref.h"

// One parameter of an analytics event.
struct AnalyticData {
  // Both texts go into the JSON unescaped, so neither may hold a quote or a backslash.
  std::string key;
  std::string value;
};

// What the game reports analytics through. It gathers the parameters of one event between
// AnalyticParamsBegin and an end call, and hands every other report straight to the bridge.
class AnalyticController : public engine::Ref {
 public:
  using String = const std::string&;
  using Strings = const std::vector<std::string>&;

  AnalyticController() = default;
  ~AnalyticController() override = default;

  static AnalyticController& SharedAnalyticController();
  static void PurgeAnalyticController();

  void AnalyticParamsBegin(String event);
  // The first value of a key wins.
  void PushAnalytic(String key, String value);
  // An array such as [{"key":"level","value":"3"}], or [] when nothing was pushed. The parameters
  // stay in place.
  std::string GetParamsJson() const;
  void AnalyticParamsEnd(bool immediate);
  void AnalyticParamsSumEnd(int number, bool immediate);
  void AnalyticSum(String event, int number);

  void InitAnalytic(String key, bool debug);
  void ConfigResourceCurrencies(Strings names);
  void ConfigResourceItemsType(Strings names);
  void ConfigDimensions01(Strings values);
  void ConfigDimensions02(Strings values);
  void ConfigDimensions03(Strings values);
  void SetDimensions01(String value);
  void SetDimensions02(String value);
  void SetDimensions03(String value);
  void SetFBAnalyticActive(bool on);
  void SetUmengAnalyticActive(bool on);
  void SetAdjustAnalyticActive(bool on);
  void SetGAAnalyticActive(bool on);
  void SetAnalyticDebug(bool on);

  void AnalyticForAdjust(String token);
  void AnalyticCoinProduct(double amount, int source);
  void AnalyticLevelStartEvent(String map, String chapter, String level, int number);
  void AnalyticLevelSuccessEvent(String map, String chapter, String level, int number);
  void AnalyticLevelFailedEvent(String map, String chapter, String level, int number);
  void AnalyticResourceConsume(String currency, float amount, String item_type, String item_id);
  void AnalyticResourceProduct(String currency, float amount, String item_type, String item_id);
  void AnalyticUserLevel(int level);
  void AnalyticPropReward(String name, int count, double price, int source);
  void AnalyticPropBuy(String name, int count, double price);
  void AnalyticPropUse(String name, int count, double price);
  void AnalyticBusinessEvent(String currency, int cents, String item_type, String item_id, String place);
  void AnalyticParmsEventForGA(String text);
  void AnalyticSumParmsEventForGA(String text, int number);

 private:
  void EndEvent();

  std::vector<AnalyticData> params_;
  // Empty while no event is under way, which is what the end calls test before sending.
  std::string event_;
};
