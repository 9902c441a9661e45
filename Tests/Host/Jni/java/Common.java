package org.brazelo.app;

final class Common {
  static boolean isPhone() { Probe.note("isPhone"); return true; }
  static boolean isPad() { Probe.note("isPad"); return true; }
  static boolean isFullScreen() { Probe.note("isFullScreen"); return true; }
  static String getArearCode() { Probe.note("getArearCode"); return Probe.answer(""); }
  static String getOnlineParam(String a) { Probe.note("getOnlineParam", a); return Probe.answer(a); }
  static String getSDCardPath(String a) { Probe.note("getSDCardPath", a); return Probe.answer(a); }
  static String getCaptureImgPath() { Probe.note("getCaptureImgPath"); return Probe.answer(""); }
  static void flushCameraEnviroment(String a) { Probe.note("flushCameraEnviroment", a); }
  static void RunVibrator(long a, long b, long c, long d, int e) { Probe.note("RunVibrator", a, b, c, d, e); }
  static boolean IsSupportVibrateAction() { Probe.note("IsSupportVibrateAction"); return true; }
  static void VibrateActionLight() { Probe.note("VibrateActionLight"); }
  static void VibrateActionMedium() { Probe.note("VibrateActionMedium"); }
  static void VibrateActionHeavy() { Probe.note("VibrateActionHeavy"); }
  static void ContactUs(String a) { Probe.note("ContactUs", a); }
  static void sendEmail(String a) { Probe.note("sendEmail", a); }
  static void sendTxt(String a) { Probe.note("sendTxt", a); }
  static void sendFile(String a) { Probe.note("sendFile", a); }
  static void share() { Probe.note("share"); }
  static void shareToFacebook() { Probe.note("shareToFacebook"); }
  static void comment() { Probe.note("comment"); }
  static void getPrivacyPolicy() { Probe.note("getPrivacyPolicy"); }
  static void getInstruction() { Probe.note("getInstruction"); }
}
