package org.brazelo.app;

final class PurchaseManager {
  static void init(String a, String b) { Probe.note("init", a, b); }
  static void purchaseSub(String a) { Probe.note("purchaseSub", a); }
  static void purchaseItem(String a) { Probe.note("purchaseItem", a); }
  static void consumeAsync(String a) { Probe.note("consumeAsync", a); }
  static void checkMissingPurchase() { Probe.note("checkMissingPurchase"); }

  static native void checkPurchaseItemPrice(String sku, String price);
  static native void checkPurchaseCurrencyComplete(String currency);
  static native void purchaseItemComplete(int result, String sku, String token);
  static native void checkMissingPurchaseComplete(int result, String sku, String token);
}
