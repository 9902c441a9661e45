package org.brazelo.app;

final class AnalyticsManager {
  static void SetDimensions01(String a) { Probe.note("SetDimensions01", a); }
  static void SetDimensions02(String a) { Probe.note("SetDimensions02", a); }
  static void SetDimensions03(String a) { Probe.note("SetDimensions03", a); }
  static void setFBAnalyticActive(boolean a) { Probe.note("setFBAnalyticActive", a); }
  static void setUmengAnalyticActive(boolean a) { Probe.note("setUmengAnalyticActive", a); }
  static void setAdjustAnalyticActive(boolean a) { Probe.note("setAdjustAnalyticActive", a); }
  static void setGAAnalyticActive(boolean a) { Probe.note("setGAAnalyticActive", a); }
  static void setAnalysisDebug(boolean a) { Probe.note("setAnalysisDebug", a); }
  static void AnalysisSumEvent(String a, int b) { Probe.note("AnalysisSumEvent", a, b); }
  static void AnalysisParmsEvent(String a, String b) { Probe.note("AnalysisParmsEvent", a, b); }
  static void AnalysisSumParmsEvent(String a, String b, int c) { Probe.note("AnalysisSumParmsEvent", a, b, c); }
  static void AnalysisLevelStartEvent(String a, String b) { Probe.note("AnalysisLevelStartEvent", a, b); }
  static void AnalysisLevelSuccessEvent(String a, String b) { Probe.note("AnalysisLevelSuccessEvent", a, b); }
  static void AnalysisLevelFailedEvent(String a, String b) { Probe.note("AnalysisLevelFailedEvent", a, b); }
  static void AnalysisLevelStartEvent(String a, String b, String c, int d) { Probe.note("AnalysisLevelStartEvent", a, b, c, d); }
  static void AnalysisLevelSuccessEvent(String a, String b, String c, int d) { Probe.note("AnalysisLevelSuccessEvent", a, b, c, d); }
  static void AnalysisLevelFailedEvent(String a, String b, String c, int d) { Probe.note("AnalysisLevelFailedEvent", a, b, c, d); }
  static void AnalyticResourceConsume(String a, float b, String c, String d) { Probe.note("AnalyticResourceConsume", a, b, c, d); }
  static void AnalyticResourceProduct(String a, float b, String c, String d) { Probe.note("AnalyticResourceProduct", a, b, c, d); }
  static void AnalyticEventForAdjust(String a) { Probe.note("AnalyticEventForAdjust", a); }
  static void AnalyticParmsEventForGA(String a) { Probe.note("AnalyticParmsEventForGA", a); }
  static void AnalyticSumParmsEventForGA(String a, int b) { Probe.note("AnalyticSumParmsEventForGA", a, b); }
  static void PerformanceAnalyticInit(String a) { Probe.note("PerformanceAnalyticInit", a); }
  static void PerformanceAnalyticStart(String a) { Probe.note("PerformanceAnalyticStart", a); }
  static void PerformanceAnalyticStep(String a, String b, int c) { Probe.note("PerformanceAnalyticStep", a, b, c); }
  static void PerformanceAnalyticEnd(String a) { Probe.note("PerformanceAnalyticEnd", a); }
  static void SetCrashlyIntValue(String a, int b) { Probe.note("SetCrashlyIntValue", a, b); }
  static void SetCrashlyStringValue(String a, String b) { Probe.note("SetCrashlyStringValue", a, b); }
  static void AnalyticUserLevel(int a) { Probe.note("AnalyticUserLevel", a); }
  static void AnalyticCoinProduct(int a, int b) { Probe.note("AnalyticCoinProduct", a, b); }
  static void AnalyticPropReward(String a, int b, double c, int d) { Probe.note("AnalyticPropReward", a, b, c, d); }
  static void AnalyticPropBuy(String a, int b, double c) { Probe.note("AnalyticPropBuy", a, b, c); }
  static void AnalyticPropUse(String a, int b, double c) { Probe.note("AnalyticPropUse", a, b, c); }
  static void AnalyticBusinessEvent(String a, int b, String c, String d, String e) { Probe.note("AnalyticBusinessEvent", a, b, c, d, e); }
}
