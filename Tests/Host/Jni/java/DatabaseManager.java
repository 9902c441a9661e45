package org.brazelo.app;

final class DatabaseManager {
  static void CheckUserGroup(String a) { Probe.note("CheckUserGroup", a); }
  static void FindValidGroup() { Probe.note("FindValidGroup"); }
  static void SetUserGroup(String a, String b) { Probe.note("SetUserGroup", a, b); }
  static void CheckDatabaseConnect() { Probe.note("CheckDatabaseConnect"); }
  static void CheckUser(String a, String b) { Probe.note("CheckUser", a, b); }
  static void RemoveUserData(String a, String b, boolean c) { Probe.note("RemoveUserData", a, b, c); }
  static void LoadUserData(String a, String b) { Probe.note("LoadUserData", a, b); }
  static void HandleLoadUserStringData(String a) { Probe.note("HandleLoadUserStringData", a); }
  static void HandleLoadUserIntData(String a) { Probe.note("HandleLoadUserIntData", a); }
  static boolean CheckLoadUserStringData(String a) { Probe.note("CheckLoadUserStringData", a); return true; }
  static boolean CheckLoadUserIntData(String a) { Probe.note("CheckLoadUserIntData", a); return true; }
  static String GetUserData(String a, String b, String c) { Probe.note("GetUserData", a, b, c); return Probe.answer(c); }
  static void EraseUserData(String a, String b, String c) { Probe.note("EraseUserData", a, b, c); }
  static void SetUserStringData(String a, String b, String c, String d, boolean e) { Probe.note("SetUserStringData", a, b, c, d, e); }
  static void SetUserIntData(String a, String b, String c, int d, boolean e) { Probe.note("SetUserIntData", a, b, c, d, e); }
  static void SetUserBoolData(String a, String b, String c, boolean d, boolean e) { Probe.note("SetUserBoolData", a, b, c, d, e); }
  static void PushUserDataStart() { Probe.note("PushUserDataStart"); }
  static void PushUserDataChild(String a, int b) { Probe.note("PushUserDataChild", a, b); }
  static void PushUserDataChild(String a, String b) { Probe.note("PushUserDataChild", a, b); }
  static void PushUserDataEnd(String a, String b, boolean c) { Probe.note("PushUserDataEnd", a, b, c); }
  static void CheckRankList(String a, String b, long c) { Probe.note("CheckRankList", a, b, c); }
  static void UploadUserRankScore(String a, String b, String c, String d, String e, long f) { Probe.note("UploadUserRankScore", a, b, c, d, e, f); }
  static void InitRemoteConfig(boolean a) { Probe.note("InitRemoteConfig", a); }
  static void FetchRemoteConfig() { Probe.note("FetchRemoteConfig"); }
  static boolean ExsitRemoteConfig(String a) { Probe.note("ExsitRemoteConfig", a); return true; }
  static String GetRemoteConfigString(String a) { Probe.note("GetRemoteConfigString", a); return Probe.answer(a); }
  static int GetRemoteConfigInt(String a) { Probe.note("GetRemoteConfigInt", a); return 7; }
  static boolean GetRemoteConfigBool(String a) { Probe.note("GetRemoteConfigBool", a); return true; }
  static float GetRemoteConfigFloat(String a) { Probe.note("GetRemoteConfigFloat", a); return 1.5f; }

  static native void CheckUserGroupComplete(String group);
  static native void FindValidGroupComplete(String group);
  static native void CheckDatabaseConnectComplete(boolean success);
  static native void CheckUserComplete(int result);
  static native void RemoveUserDataComplete(boolean success);
  static native void LoadUserDataComplete(boolean success);
  static native void SetUserDataComplete(boolean success);
  static native void PushUserDataComplete(boolean success);
  static native void HandleLoadUserStringDataValueSet(String value);
  static native void HandleLoadUserIntDataValueSet(int value);
  static native boolean HandleLoadUserStringDataValueCheck(String value);
  static native boolean HandleLoadUserIntDataValueCheck(int value);
  static native boolean RankListGetPerInfo(String user, String name, long first, long second, long third);
  static native void RankListGetState(int state);
  static native String RankListGetPhotoPath(String user);
  static native void FetchRemoteConfigComplete(boolean success);
}
