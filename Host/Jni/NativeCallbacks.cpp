// The native methods through which the Java classes answer the bridge. Java calls them on any thread.

#include "Classes/Shared/Tools/Platform/JavaClasses.h"
#include "Engine/Java/Java.h"
#include "Host/Jni/JniValues.h"

using namespace java_class;

namespace {

// Every native method below passes through here. The JNI type of each argument picks the FromJava
// overload, so a jstring arrives as std::string, a jint as int, a jlong as std::int64_t and a
// jboolean as bool. The result is void unless the caller names another type.
template <class Result = void, class... Arguments>
Result Forward([[maybe_unused]] JNIEnv* env, const char* class_name, const char* name, Arguments... arguments) {
  // The pack expands to one FromJava call per argument, in the order given. With no arguments
  // nothing uses env, hence the attribute on it.
  return engine::Java::CallNative<Result>(class_name, name, FromJava(env, arguments)...);
}

}  // namespace

extern "C" {

// The machine finds these functions by their exported symbol, so the class and method in the macro
// must match the Java declaration letter by letter, while the string names the same method to
// CallNative; a rename has to touch both. JNI writes an underscore inside a name as "_1", so the
// one here can only separate class from method.
void BRAZELO_JNI(AdsManager_gameExitComplete)(JNIEnv* env, jclass) { Forward(env, kAds, "gameExitComplete"); }

void BRAZELO_JNI(AdsManager_handleGiftAdCallback)(JNIEnv* env, jclass, jint network, jint result) {
  Forward(env, kAds, "handleGiftAdCallback", network, result);
}

void BRAZELO_JNI(AdsManager_handlePopAdCallback)(JNIEnv* env, jclass, jint network, jint result) {
  Forward(env, kAds, "handlePopAdCallback", network, result);
}

void BRAZELO_JNI(AdsManager_handleVideoAdCallback)(JNIEnv* env, jclass, jint network, jint result) {
  Forward(env, kAds, "handleVideoAdCallback", network, result);
}

void BRAZELO_JNI(AdsManager_handleOfferComplete)(JNIEnv* env, jclass, jint value) {
  Forward(env, kAds, "handleOfferComplete", value);
}

// A null sku or price reaches the handler as an empty text, so the two cases cannot be told apart
// there.
void BRAZELO_JNI(PurchaseManager_checkPurchaseItemPrice)(JNIEnv* env, jclass, jstring sku, jstring price) {
  Forward(env, kPurchase, "checkPurchaseItemPrice", sku, price);
}

void BRAZELO_JNI(PurchaseManager_checkPurchaseCurrencyComplete)(JNIEnv* env, jclass, jstring currency) {
  Forward(env, kPurchase, "checkPurchaseCurrencyComplete", currency);
}

void BRAZELO_JNI(PurchaseManager_purchaseItemComplete)(JNIEnv* env, jclass, jint result, jstring sku, jstring token) {
  Forward(env, kPurchase, "purchaseItemComplete", result, sku, token);
}

// Takes the same three values in the same order as purchaseItemComplete; only the name passed on
// tells a purchase found later from one just made.
void BRAZELO_JNI(PurchaseManager_checkMissingPurchaseComplete)(JNIEnv* env, jclass, jint result, jstring sku,
                                                               jstring token) {
  Forward(env, kPurchase, "checkMissingPurchaseComplete", result, sku, token);
}

void BRAZELO_JNI(NotificationManager_notificationEnterGame)(JNIEnv* env, jclass, jint id) {
  Forward(env, kNotification, "notificationEnterGame", id);
}

void BRAZELO_JNI(LoginManager_facebookLoginCallback)(JNIEnv* env, jclass, jint result) {
  Forward(env, kLogin, "facebookLoginCallback", result);
}

void BRAZELO_JNI(LoginManager_firebaseLoginCallback)(JNIEnv* env, jclass, jstring user, jstring name, jstring photo) {
  Forward(env, kLogin, "firebaseLoginCallback", user, name, photo);
}

// The jboolean becomes a real bool on the way, so the handler gets a text and a bool, not a text
// and a number.
void BRAZELO_JNI(LoginManager_firebaseVisitorLoginCallback)(JNIEnv* env, jclass, jstring user, jboolean fresh) {
  Forward(env, kLogin, "firebaseVisitorLoginCallback", user, fresh);
}

// The answer travels the other way here: CallNative yields a std::string and ToJava makes a local
// reference of it, which stays valid for the return to Java. It is null if the conversion threw.
jstring BRAZELO_JNI(LoginManager_getUsrPhotoPathCallback)(JNIEnv* env, jclass) {
  return ToJava(env, Forward<std::string>(env, kLogin, "getUsrPhotoPathCallback"));
}

void BRAZELO_JNI(DatabaseManager_CheckUserGroupComplete)(JNIEnv* env, jclass, jstring group) {
  Forward(env, kDatabase, "CheckUserGroupComplete", group);
}

void BRAZELO_JNI(DatabaseManager_FindValidGroupComplete)(JNIEnv* env, jclass, jstring group) {
  Forward(env, kDatabase, "FindValidGroupComplete", group);
}

void BRAZELO_JNI(DatabaseManager_CheckDatabaseConnectComplete)(JNIEnv* env, jclass, jboolean success) {
  Forward(env, kDatabase, "CheckDatabaseConnectComplete", success);
}

// The parameter type decides what CallNative is given: an int here, a bool in the neighbours that
// report success. Changing it changes the type on the native side too.
void BRAZELO_JNI(DatabaseManager_CheckUserComplete)(JNIEnv* env, jclass, jint result) {
  Forward(env, kDatabase, "CheckUserComplete", result);
}

void BRAZELO_JNI(DatabaseManager_RemoveUserDataComplete)(JNIEnv* env, jclass, jboolean success) {
  Forward(env, kDatabase, "RemoveUserDataComplete", success);
}

void BRAZELO_JNI(DatabaseManager_LoadUserDataComplete)(JNIEnv* env, jclass, jboolean success) {
  Forward(env, kDatabase, "LoadUserDataComplete", success);
}

void BRAZELO_JNI(DatabaseManager_SetUserDataComplete)(JNIEnv* env, jclass, jboolean success) {
  Forward(env, kDatabase, "SetUserDataComplete", success);
}

void BRAZELO_JNI(DatabaseManager_PushUserDataComplete)(JNIEnv* env, jclass, jboolean success) {
  Forward(env, kDatabase, "PushUserDataComplete", success);
}

void BRAZELO_JNI(DatabaseManager_HandleLoadUserStringDataValueSet)(JNIEnv* env, jclass, jstring value) {
  Forward(env, kDatabase, "HandleLoadUserStringDataValueSet", value);
}

void BRAZELO_JNI(DatabaseManager_HandleLoadUserIntDataValueSet)(JNIEnv* env, jclass, jint value) {
  Forward(env, kDatabase, "HandleLoadUserIntDataValueSet", value);
}

// Java waits for this answer, so the handler runs to its end on the calling thread before the
// method returns. The cast turns true into 1, which is JNI_TRUE.
jboolean BRAZELO_JNI(DatabaseManager_HandleLoadUserStringDataValueCheck)(JNIEnv* env, jclass, jstring value) {
  return static_cast<jboolean>(Forward<bool>(env, kDatabase, "HandleLoadUserStringDataValueCheck", value));
}

jboolean BRAZELO_JNI(DatabaseManager_HandleLoadUserIntDataValueCheck)(JNIEnv* env, jclass, jint value) {
  return static_cast<jboolean>(Forward<bool>(env, kDatabase, "HandleLoadUserIntDataValueCheck", value));
}

// The three jlong values stay 64 bits wide all the way, so a number such as 5000000000, which an
// int cannot hold, arrives whole.
jboolean BRAZELO_JNI(DatabaseManager_RankListGetPerInfo)(JNIEnv* env, jclass, jstring user, jstring name, jlong first,
                                                         jlong second, jlong third) {
  return static_cast<jboolean>(Forward<bool>(env, kDatabase, "RankListGetPerInfo", user, name, first, second, third));
}

void BRAZELO_JNI(DatabaseManager_RankListGetState)(JNIEnv* env, jclass, jint state) {
  Forward(env, kDatabase, "RankListGetState", state);
}

// A null user asks for the path of an empty name rather than failing, since FromJava runs before
// the handler is called.
jstring BRAZELO_JNI(DatabaseManager_RankListGetPhotoPath)(JNIEnv* env, jclass, jstring user) {
  return ToJava(env, Forward<std::string>(env, kDatabase, "RankListGetPhotoPath", user));
}

void BRAZELO_JNI(DatabaseManager_FetchRemoteConfigComplete)(JNIEnv* env, jclass, jboolean success) {
  Forward(env, kDatabase, "FetchRemoteConfigComplete", success);
}

}  // extern "C"
