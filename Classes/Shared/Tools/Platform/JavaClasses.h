/*
 * Gives the Java classes that native code calls one named constant each, holding the bare class
 * name without a package, for use as the class of a JavaCall.
 */
#pragma once

// The classes of the app's Java part.
namespace java_class {

inline constexpr const char* kActivity = "AppActivity";
inline constexpr const char* kCommon = "Common";
inline constexpr const char* kAds = "AdsManager";
inline constexpr const char* kPurchase = "PurchaseManager";
inline constexpr const char* kNotification = "NotificationManager";
inline constexpr const char* kAnalytics = "AnalyticsManager";
inline constexpr const char* kLogin = "LoginManager";
inline constexpr const char* kDatabase = "DatabaseManager";

}  // namespace java_class
