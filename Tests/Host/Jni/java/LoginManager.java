package org.brazelo.app;

final class LoginManager {
  static boolean isFacebookLoggedin() { Probe.note("isFacebookLoggedin"); return true; }
  static void FacebookLogin() { Probe.note("FacebookLogin"); }
  static boolean FacebookLogout() { Probe.note("FacebookLogout"); return true; }
  static boolean CheckFirebaseLogin() { Probe.note("CheckFirebaseLogin"); return true; }
  static void FirebaseLogin(boolean a) { Probe.note("FirebaseLogin", a); }
  static boolean FirebaseLogout() { Probe.note("FirebaseLogout"); return true; }
  static void VisitorLogin() { Probe.note("VisitorLogin"); }

  static native void facebookLoginCallback(int result);
  static native void firebaseLoginCallback(String user, String name, String photo);
  static native void firebaseVisitorLoginCallback(String user, boolean fresh);
  static native String getUsrPhotoPathCallback();
}
