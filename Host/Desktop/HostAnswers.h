/*
 * Packs a result into the arguments that a native callback takes; the caller names the callback,
 * and the helper adds the Java class and turns enums into ints.
 */
#pragma once

#include <string>

#include "Classes/Shared/Tools/Platform/EAdPlatformType.h"
#include "Classes/Shared/Tools/Platform/EAdResultCode.h"
#include "Classes/Shared/Tools/Platform/EPurchaseResultCode.h"
#include "Classes/Shared/Tools/Platform/JavaClasses.h"
#include "Engine/Java/Java.h"

// The numbers and native callbacks that the offline and the sandbox services both answer with.

inline constexpr int kLoginSucceeded = 0;
inline constexpr int kLoginFailed = 1;

inline constexpr int kUserExists = 0;
inline constexpr int kUserUnknown = 1;
// Kept apart from an unknown user: the check itself could not be made, so nothing is said about
// whether the user exists.
inline constexpr int kUserCheckFailed = 2;

inline constexpr int kRankListStart = 0;
inline constexpr int kRankListEnd = 1;
inline constexpr int kRankListFailed = 2;

inline void AnswerAdvert(const char* callback, EAdResultCode result) {
  engine::Java::CallNative(java_class::kAds, callback, static_cast<int>(EAdPlatformType::kDefault),
                           static_cast<int>(result));
}

inline void AnswerPurchase(const char* callback, EPurchaseResultCode result, const std::string& sku,
                           const std::string& token) {
  engine::Java::CallNative(java_class::kPurchase, callback, static_cast<int>(result), sku, token);
}

// The type of the value becomes the type of the callback's argument, so pass exactly the bool, int
// or text it takes.
template <class Value>
void AnswerDatabase(const char* callback, const Value& value) {
  engine::Java::CallNative(java_class::kDatabase, callback, value);
}
