package org.brazelo.app;

final class GameLoop {
  static native boolean launch(String resources, String save, String language, int width, int height, boolean visible);
  static native boolean frame(float seconds);
  static native void touch(int phase, int finger, float x, float y);
  static native void type(String text);
  static native void back();
  static native void background();
  static native void foreground();
  static native void close();
}
