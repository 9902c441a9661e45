/*
 * Sends the game's analytics to the platform bridge in two ways. An event with parameters is built
 * up in params_ and event_, written as JSON and sent by one of the two end calls, which then empty
 * both. The other reports are single calls that need no preparation; AnalyticSum and
 * AnalyticForAdjust drop an empty name or token, and AnalyticCoinProduct cuts its amount to a
 * whole number.
 */
#include "Classes/Shared/Tools/Platform/AnalyticController.h"

#include <algorithm>

#include "Classes/Shared/Tools/Platform/JsonObjects.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/SharedInstance.h"

namespace {

SharedInstance<AnalyticController> instance;

PlatformInterface& Bridge() { return PlatformInterface::SharedPlatformInterface(); }

}  // namespace

AnalyticController& AnalyticController::SharedAnalyticController() { return instance.Get(); }

void AnalyticController::PurgeAnalyticController() { instance.Purge(); }

// Whatever an unfinished event had gathered is discarded here. An empty name is accepted, but the
// end call then sends nothing.
void AnalyticController::AnalyticParamsBegin(String event) {
  params_.clear();
  event_ = event;
}

void AnalyticController::PushAnalytic(String key, String value) {
  // Pushing level = 3 and then level = 4 leaves one entry, level = 3. Entries keep the order in
  // which their keys first came.
  if (std::ranges::find(params_, key, &AnalyticData::key) == params_.end()) params_.push_back({key, value});
}

std::string AnalyticController::GetParamsJson() const {
  // The objects hold views of the texts in params_, not copies, so params_ must not change until
  // the array is written.
  std::vector<JsonObject> objects;
  objects.reserve(params_.size());
  for (const AnalyticData& param : params_) objects.push_back({{"key", param.key}, {"value", param.value}});
  return ToJsonArray(objects);
}

void AnalyticController::AnalyticParamsEnd(bool immediate) {
  if (!event_.empty()) Bridge().AnalyticParmsEvent(event_, GetParamsJson(), immediate);
  // Has to follow the bridge call, which is given event_ itself. It runs even when nothing was
  // sent, so the gathered state is empty after each end call.
  EndEvent();
}

void AnalyticController::AnalyticParamsSumEnd(int number, bool immediate) {
  // The same JSON as in AnalyticParamsEnd, with a number beside it.
  if (!event_.empty()) Bridge().AnalyticSumParmsEvent(event_, GetParamsJson(), number, immediate);
  EndEvent();
}

void AnalyticController::EndEvent() {
  params_.clear();
  event_.clear();
}

void AnalyticController::AnalyticSum(String event, int number) {
  if (!event.empty()) Bridge().AnalyticSumEvent(event, number, false);
  // This also ends an event that is being gathered: its end call would find no name and send
  // nothing, so do not call this between a begin and its end.
  event_.clear();
}

void AnalyticController::AnalyticForAdjust(String token) {
  if (!token.empty()) Bridge().AnalyticForAdjust(token);
}

void AnalyticController::AnalyticCoinProduct(double amount, int source) {
  // The cast drops the fraction, 12.9 becoming 12, and is defined only for amounts that fit an
  // int.
  Bridge().AnalyticCoinProduct(static_cast<int>(amount), source);
}

// From here on the methods are plain hand-overs: they neither read nor change the event being
// gathered, so they may be called in the middle of one.
void AnalyticController::InitAnalytic(String key, bool debug) { Bridge().InitAnalytic(key, debug); }
void AnalyticController::ConfigResourceCurrencies(Strings names) { Bridge().ConfigResourceCurrencies(names); }
void AnalyticController::ConfigResourceItemsType(Strings names) { Bridge().ConfigResourceItemsType(names); }
void AnalyticController::ConfigDimensions01(Strings values) { Bridge().ConfigDimensions01(values); }
void AnalyticController::ConfigDimensions02(Strings values) { Bridge().ConfigDimensions02(values); }
void AnalyticController::ConfigDimensions03(Strings values) { Bridge().ConfigDimensions03(values); }
void AnalyticController::SetDimensions01(String value) { Bridge().SetDimensions01(value); }
void AnalyticController::SetDimensions02(String value) { Bridge().SetDimensions02(value); }
void AnalyticController::SetDimensions03(String value) { Bridge().SetDimensions03(value); }
void AnalyticController::SetFBAnalyticActive(bool on) { Bridge().SetFBAnalyticActive(on); }
void AnalyticController::SetUmengAnalyticActive(bool on) { Bridge().SetUmengAnalyticActive(on); }
void AnalyticController::SetAdjustAnalyticActive(bool on) { Bridge().SetAdjustAnalyticActive(on); }
void AnalyticController::SetGAAnalyticActive(bool on) { Bridge().SetGAAnalyticActive(on); }
void AnalyticController::SetAnalyticDebug(bool on) { Bridge().SetAnalyticDebug(on); }

void AnalyticController::AnalyticLevelStartEvent(String map, String chapter, String level, int number) {
  Bridge().AnalyticLevelStartEvent(map, chapter, level, number);
}

void AnalyticController::AnalyticLevelSuccessEvent(String map, String chapter, String level, int number) {
  Bridge().AnalyticLevelSuccessEvent(map, chapter, level, number);
}

void AnalyticController::AnalyticLevelFailedEvent(String map, String chapter, String level, int number) {
  Bridge().AnalyticLevelFailedEvent(map, chapter, level, number);
}

void AnalyticController::AnalyticResourceConsume(String currency, float amount, String item_type, String item_id) {
  Bridge().AnalyticResourceConsume(currency, amount, item_type, item_id);
}

void AnalyticController::AnalyticResourceProduct(String currency, float amount, String item_type, String item_id) {
  Bridge().AnalyticResourceProduct(currency, amount, item_type, item_id);
}

void AnalyticController::AnalyticUserLevel(int level) { Bridge().AnalyticUserLevel(level); }

void AnalyticController::AnalyticPropReward(String name, int count, double price, int source) {
  Bridge().AnalyticPropReward(name, count, price, source);
}

void AnalyticController::AnalyticPropBuy(String name, int count, double price) {
  Bridge().AnalyticPropBuy(name, count, price);
}

void AnalyticController::AnalyticPropUse(String name, int count, double price) {
  Bridge().AnalyticPropUse(name, count, price);
}

void AnalyticController::AnalyticBusinessEvent(String currency, int cents, String item_type, String item_id,
                                               String place) {
  Bridge().AnalyticBusinessEvent(currency, cents, item_type, item_id, place);
}

// Takes its text ready made; parameters gathered by PushAnalytic are not added.
void AnalyticController::AnalyticParmsEventForGA(String text) { Bridge().AnalyticParmsEventForGA(text); }

void AnalyticController::AnalyticSumParmsEventForGA(String text, int number) {
  Bridge().AnalyticSumParmsEventForGA(text, number);
}
