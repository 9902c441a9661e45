package org.brazelo.app;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;
import java.util.Map;

/** What the test asks of the Java side. Each entry takes a text and gives one, so the bridge's own calls can reach it. */
final class Probe {
  private static final String WORDS = "\u53a8\u623f \ud83c\udf54 caf\u00e9";
  private static final Class<?>[] CLASSES = {AppActivity.class, Common.class, AdsManager.class, PurchaseManager.class,
      NotificationManager.class, AnalyticsManager.class, LoginManager.class, DatabaseManager.class};
  private static final StringBuilder calls = new StringBuilder();

  static void load(String library) { System.load(library); }

  static void note(String name, Object... arguments) { calls.append(name).append(Arrays.toString(arguments)).append('\n'); }

  static String answer(String question) {
    if (question.equals("throw")) throw new IllegalStateException();
    if (question.equals("null")) return null;
    return question.equals(WORDS) ? "same " + WORDS : question;
  }

  static String takeCalls(String unused) {
    String taken = calls.toString();
    calls.setLength(0);
    return taken;
  }

  /** The number of methods that the game may call. */
  static String countMethods(String unused) {
    return Long.toString(Arrays.stream(CLASSES).flatMap(c -> Arrays.stream(c.getDeclaredMethods()))
        .filter(m -> !Modifier.isNative(m.getModifiers())).count());
  }

  /** Calls every native callback once, and counts them. */
  static String callNatives(String unused) throws ReflectiveOperationException {
    Map<Class<?>, Object> samples = Map.of(int.class, 1, long.class, 2L, boolean.class, true, String.class, WORDS);
    int count = 0;
    for (Class<?> owner : CLASSES) {
      for (Method method : owner.getDeclaredMethods()) {
        if (!Modifier.isNative(method.getModifiers())) continue;
        method.invoke(null, Arrays.stream(method.getParameterTypes()).map(samples::get).toArray());
        ++count;
      }
    }
    return Integer.toString(count);
  }

  /** Answers a login from another thread, and gives the photo path that this thread was told. */
  static String loginOnThread(String user) throws InterruptedException {
    String[] path = new String[1];
    Thread thread = new Thread(() -> {
      LoginManager.firebaseLoginCallback(user, WORDS, null);
      path[0] = LoginManager.getUsrPhotoPathCallback();
    });
    thread.start();
    thread.join();
    return path[0];
  }

  /** Plays for twenty seconds. The folders are given as "resources:save". */
  static String play(String folders) {
    String[] paths = folders.split(":");
    if (!GameLoop.launch(paths[0], paths[1], "en", 1280, 720, false)) return "no launch";
    LoginManager.firebaseVisitorLoginCallback("", false);
    for (int frame = 0; frame < 1200; ++frame) GameLoop.frame(1f / 60);
    GameLoop.touch(0, 0, 640, 360);
    GameLoop.touch(2, 0, 640, 360);
    GameLoop.type("a");
    GameLoop.back();
    GameLoop.background();
    GameLoop.foreground();
    GameLoop.close();
    return "played";
  }
}
