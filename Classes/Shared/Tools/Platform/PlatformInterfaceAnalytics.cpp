/*
 * Passes analytics events, service switches and crash report values straight to static Java
 * methods, one Java call for each operation. Nothing is stored, checked or combined on the way,
 * and no result comes back, so a caller cannot learn from here whether an event was delivered.
 * Operations that belong together, such as the start and end of a level or a trace, are linked
 * only by the texts the caller passes.
 */
#include "Classes/Shared/Tools/Platform/JavaCall.h"
#include "Classes/Shared/Tools/Platform/JavaClasses.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"

using java_class::kAnalytics;

void PlatformInterface::SetDimensions01(String value) { JavaCall(kAnalytics, "SetDimensions01").Run(value); }

void PlatformInterface::SetDimensions02(String value) { JavaCall(kAnalytics, "SetDimensions02").Run(value); }

void PlatformInterface::SetDimensions03(String value) { JavaCall(kAnalytics, "SetDimensions03").Run(value); }

// Each of the four services has its own switch, and changing one sends nothing to the others. The
// bridge does not remember the setting, so it cannot be asked which are on.
void PlatformInterface::SetFBAnalyticActive(bool on) {
  JavaCall(kAnalytics, "setFBAnalyticActive", "SetFBAnalyticActive").Run(on);
}

void PlatformInterface::SetUmengAnalyticActive(bool on) {
  JavaCall(kAnalytics, "setUmengAnalyticActive", "SetUmengAnalyticActive").Run(on);
}

void PlatformInterface::SetAdjustAnalyticActive(bool on) {
  JavaCall(kAnalytics, "setAdjustAnalyticActive", "SetAdjustAnalyticActive").Run(on);
}

void PlatformInterface::SetGAAnalyticActive(bool on) {
  JavaCall(kAnalytics, "setGAAnalyticActive", "SetGAAnalyticActive").Run(on);
}

void PlatformInterface::SetAnalyticDebug(bool on) {
  JavaCall(kAnalytics, "setAnalysisDebug", "SetAnalyticDebug").Run(on);
}

// From here to the level events the Java names say "Analysis" where C++ says "Analytic". Search
// for the quoted name to find the Java side. Either value of the unnamed flag leads to the same
// call.
void PlatformInterface::AnalyticSumEvent(String event, int number, bool /*immediate*/) {
  JavaCall(kAnalytics, "AnalysisSumEvent", "AnalyticSumEvent").Run(event, number);
}

void PlatformInterface::AnalyticParmsEvent(String event, String params, bool /*immediate*/) {
  JavaCall(kAnalytics, "AnalysisParmsEvent", "AnalyticParmsEvent").Run(event, params);
}

void PlatformInterface::AnalyticSumParmsEvent(String event, String params, int number, bool /*immediate*/) {
  JavaCall(kAnalytics, "AnalysisSumParmsEvent", "AnalyticSumParmsEvent").Run(event, params, number);
}

// Nothing here remembers that a level was started. The caller has to send the start and then the
// success or failure itself, with the same chapter and level if the two are to be matched.
void PlatformInterface::AnalyticLevelStartEvent(String chapter, String level) {
  JavaCall(kAnalytics, "AnalysisLevelStartEvent", "AnalyticLevelStartEvent").Run(chapter, level);
}

void PlatformInterface::AnalyticLevelSuccessEvent(String chapter, String level) {
  JavaCall(kAnalytics, "AnalysisLevelSuccessEvent", "AnalyticLevelSuccessEvent").Run(chapter, level);
}

void PlatformInterface::AnalyticLevelFailedEvent(String chapter, String level) {
  JavaCall(kAnalytics, "AnalysisLevelFailedEvent", "AnalyticLevelFailedEvent").Run(chapter, level);
}

// Uses the same Java method name as the form without `map`; only the arguments tell the two apart.
// Java needs a form taking three texts and an int beside the one taking two texts.
void PlatformInterface::AnalyticLevelStartEvent(String map, String chapter, String level, int number) {
  JavaCall(kAnalytics, "AnalysisLevelStartEvent", "AnalyticLevelStartEvent").Run(map, chapter, level, number);
}

void PlatformInterface::AnalyticLevelSuccessEvent(String map, String chapter, String level, int number) {
  JavaCall(kAnalytics, "AnalysisLevelSuccessEvent", "AnalyticLevelSuccessEvent").Run(map, chapter, level, number);
}

void PlatformInterface::AnalyticLevelFailedEvent(String map, String chapter, String level, int number) {
  JavaCall(kAnalytics, "AnalysisLevelFailedEvent", "AnalyticLevelFailedEvent").Run(map, chapter, level, number);
}

// Spending and gaining are told apart by the method called, not by the sign of `amount`. As a
// float, `amount` holds whole numbers exactly only up to 16,777,216; 16,777,217 would be sent as
// 16,777,216.
void PlatformInterface::AnalyticResourceConsume(String currency, float amount, String item_type, String item_id) {
  JavaCall(kAnalytics, "AnalyticResourceConsume").Run(currency, amount, item_type, item_id);
}

void PlatformInterface::AnalyticResourceProduct(String currency, float amount, String item_type, String item_id) {
  JavaCall(kAnalytics, "AnalyticResourceProduct").Run(currency, amount, item_type, item_id);
}

// The token is the whole message: no amount or parameters go with it.
void PlatformInterface::AnalyticForAdjust(String token) {
  JavaCall(kAnalytics, "AnalyticEventForAdjust", "AnalyticForAdjust").Run(token);
}

// The text is handed over unparsed, so any structure in it is a matter between the caller and
// Java.
void PlatformInterface::AnalyticParmsEventForGA(String text) {
  JavaCall(kAnalytics, "AnalyticParmsEventForGA").Run(text);
}

void PlatformInterface::AnalyticSumParmsEventForGA(String text, int number) {
  JavaCall(kAnalytics, "AnalyticSumParmsEventForGA").Run(text, number);
}

void PlatformInterface::AnalyticUserLevel(int level) { JavaCall(kAnalytics, "AnalyticUserLevel").Run(level); }

// Both arguments are ints, so swapping them still compiles and would report the source as the
// amount.
void PlatformInterface::AnalyticCoinProduct(int amount, int source) {
  JavaCall(kAnalytics, "AnalyticCoinProduct").Run(amount, source);
}

// `count` and `price` travel as separate figures and are not multiplied here: 3 and 2.5 arrive as
// 3 and 2.5, not as 7.5. AnalyticPropBuy and AnalyticPropUse do the same, but carry no source.
void PlatformInterface::AnalyticPropReward(String name, int count, double price, int source) {
  JavaCall(kAnalytics, "AnalyticPropReward").Run(name, count, price, source);
}

void PlatformInterface::AnalyticPropBuy(String name, int count, double price) {
  JavaCall(kAnalytics, "AnalyticPropBuy").Run(name, count, price);
}

void PlatformInterface::AnalyticPropUse(String name, int count, double price) {
  JavaCall(kAnalytics, "AnalyticPropUse").Run(name, count, price);
}

// `cents` is a whole number of the smaller unit, so 1.99 is passed as 199; passing 1.99 itself
// would be cut to 1. The three texts after it can be swapped without a compile error, so keep
// their order.
void PlatformInterface::AnalyticBusinessEvent(String currency, int cents, String item_type, String item_id,
                                              String place) {
  JavaCall(kAnalytics, "AnalyticBusinessEvent").Run(currency, cents, item_type, item_id, place);
}

// The four trace operations share no handle, only the name in `trace`. Use exactly the same text
// in each, since a different spelling reaches Java as another trace. Their order is not checked
// here.
void PlatformInterface::PerformanceAnalyticInit(String trace) {
  JavaCall(kAnalytics, "PerformanceAnalyticInit").Run(trace);
}

void PlatformInterface::PerformanceAnalyticStart(String trace) {
  JavaCall(kAnalytics, "PerformanceAnalyticStart").Run(trace);
}

void PlatformInterface::PerformanceAnalyticStep(String trace, String step, int number) {
  JavaCall(kAnalytics, "PerformanceAnalyticStep").Run(trace, step, number);
}

void PlatformInterface::PerformanceAnalyticEnd(String trace) {
  JavaCall(kAnalytics, "PerformanceAnalyticEnd").Run(trace);
}

// The value's type is part of the method name, so 5 and "5" take different Java methods.
void PlatformInterface::SetCrashlyIntValue(String key, int value) {
  JavaCall(kAnalytics, "SetCrashlyIntValue").Run(key, value);
}

void PlatformInterface::SetCrashlyStringValue(String key, String value) {
  JavaCall(kAnalytics, "SetCrashlyStringValue").Run(key, value);
}
