package org.brazelo.app;

final class AppActivity {
  static void hideDeviceSystemUI() { Probe.note("hideDeviceSystemUI"); }
}
