/*
 * Connects Java's calls into the game with the one shared bridge object. RegisterNativeCallbacks
 * lists a lambda for each answer with the engine's Java layer; when Java calls, the lambda fetches
 * the bridge, turns ints back into enumerations and runs the member. A member that must work on
 * the game thread passes its work to Post, which ties it to the bridge's lifetime, so work still
 * waiting after a purge is dropped.
 */
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"

#include "Classes/Shared/Tools/Platform/JavaClasses.h"
#include "Classes/Shared/Tools/SharedInstance.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Java/Java.h"

using namespace engine;

namespace {

SharedInstance<PlatformInterface> instance;

// Java has no enumerations to offer: they cross as ints.
template <class T>
using JavaType = std::conditional_t<std::is_enum_v<T>, int, T>;

// Result and Arguments are deduced from the member pointer, so the member's declaration decides
// what Java passes and gets back. HandleGiftCallback(EAdPlatformType, EAdResultCode), for example,
// is listed as taking two ints. Changing a parameter type in the header therefore changes the Java
// side's contract too.
template <class Result, class... Arguments>
void AddNative(const char* class_name, const char* name, Result (PlatformInterface::*answer)(Arguments...)) {
  // The lambda keeps the member pointer but no bridge pointer, so an entry never holds on to a
  // purged bridge.
  Java::natives().Add(class_name, name, [answer](JavaType<Arguments>... arguments) {
    return (PlatformInterface::SharedPlatformInterface().*answer)(static_cast<Arguments>(arguments)...);
  });
}

}  // namespace

PlatformInterface::PlatformInterface() {
  // A lifetime sets itself up on first use, which must not be left to two Java threads at once.
  lifetime_.Watch();
}

PlatformInterface& PlatformInterface::SharedPlatformInterface() { return instance.Get(); }

void PlatformInterface::PurgePlatformInterface() { instance.Purge(); }

// The continuation is looked up when `answer` runs, not when Java calls. `answer` must own copies
// of its arguments, because it outlives the call that brought them.
void PlatformInterface::Post(Callback answer) {
  Scheduler::Shared().RunOnGameThread(lifetime_.Guard(std::move(answer)));
}

// The quoted names are what Java calls and must match its native methods letter for letter, mixed
// capitals included. The C++ members can be renamed freely.
void PlatformInterface::RegisterNativeCallbacks() {
  using namespace java_class;
  using P = PlatformInterface;

  AddNative(kAds, "gameExitComplete", &P::HandleGameExitComplete);
  AddNative(kAds, "handleGiftAdCallback", &P::HandleGiftCallback);
  AddNative(kAds, "handlePopAdCallback", &P::HandlePopCallbackFunc);
  AddNative(kAds, "handleVideoAdCallback", &P::HandleVideoCallbackFunc);
  AddNative(kAds, "handleOfferComplete", &P::HandleOfferComplete);

  AddNative(kPurchase, "checkPurchaseItemPrice", &P::CheckPurchaseInfoCallback);
  AddNative(kPurchase, "checkPurchaseCurrencyComplete", &P::CheckPurchaseCurrencyCallback);
  AddNative(kPurchase, "purchaseItemComplete", &P::PurchaseItemCallback);
  AddNative(kPurchase, "checkMissingPurchaseComplete", &P::CheckMissingPurchaseForAndroidCallback);

  AddNative(kNotification, "notificationEnterGame", &P::NotificationEnterGame);

  AddNative(kLogin, "facebookLoginCallback", &P::HandleFacebookLoginCompleteFunc);
  AddNative(kLogin, "firebaseLoginCallback", &P::HandleFirebaseLoginCompleteFunc);
  AddNative(kLogin, "firebaseVisitorLoginCallback", &P::HandleFirebaseVisitorLoginCompleteFunc);
  // Java needs the returned path at once, so this answer cannot go through Post, which returns
  // nothing. The same holds for the two value checks, the rank row and the rank photo path below.
  AddNative(kLogin, "getUsrPhotoPathCallback", &P::HandleFirebaseLoginPhotoGotFunc);

  AddNative(kDatabase, "CheckUserGroupComplete", &P::HandleCheckUserGroupCallbackFunc);
  AddNative(kDatabase, "FindValidGroupComplete", &P::HandleFindValidGroupCallbackFunc);
  AddNative(kDatabase, "CheckDatabaseConnectComplete", &P::HandleCheckDatabaseConnectCallbackFunc);
  AddNative(kDatabase, "CheckUserComplete", &P::HandleCheckUserCallbackFunc);
  AddNative(kDatabase, "RemoveUserDataComplete", &P::HandleRemoveDiscardUserCallbackFunc);
  AddNative(kDatabase, "LoadUserDataComplete", &P::HandleLoadUserDataCompleteFunc);
  AddNative(kDatabase, "SetUserDataComplete", &P::HandleSetUserDataCompleteFunc);
  AddNative(kDatabase, "PushUserDataComplete", &P::HandlePushUserDataEndCompleteFunc);
  AddNative(kDatabase, "HandleLoadUserStringDataValueSet", &P::HandleLoadUserStringDataCallbackFunc);
  AddNative(kDatabase, "HandleLoadUserIntDataValueSet", &P::HandleLoadUserIntDataCallbackFunc);
  AddNative(kDatabase, "HandleLoadUserStringDataValueCheck", &P::CheckLoadUserStringDataCallbackFunc);
  AddNative(kDatabase, "HandleLoadUserIntDataValueCheck", &P::CheckLoadUserIntDataCallbackFunc);
  AddNative(kDatabase, "RankListGetPerInfo", &P::HandleCheckRankListGetCallback);
  AddNative(kDatabase, "RankListGetState", &P::HandleCheckRankListStateCallback);
  AddNative(kDatabase, "RankListGetPhotoPath", &P::HandleCheckRankListPhotoGotCallBack);
  AddNative(kDatabase, "FetchRemoteConfigComplete", &P::HandleFetchRemoteConfigCallbackFunc);
}
