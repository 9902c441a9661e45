package org.brazelo.app;

final class NotificationManager {
  static void checkNotificationEnterGame() { Probe.note("checkNotificationEnterGame"); }
  static void addNoticfy(int a, String b, String c, int d, int e, int f, boolean g, boolean h) { Probe.note("addNoticfy", a, b, c, d, e, f, g, h); }
  static void cancelNoticfy(int a) { Probe.note("cancelNoticfy", a); }

  static native void notificationEnterGame(int id);
}
