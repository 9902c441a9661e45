/*
 * Answers the advert, store, login and database calls on a machine that has none of these. A
 * request that the game waits on makes its native callback from within the handler, with a
 * failure, so the game is not left waiting. Queries return a fixed value, and the remaining
 * methods do nothing. No handler keeps state, so the same call gets the same answer each time.
 */
#include "Host/Desktop/DesktopServices.h"
#include "Host/Desktop/HostAnswers.h"

using namespace engine;
using namespace java_class;

namespace {

using String = DesktopServices::String;

// A std::string and not a literal, so that the templates that pass it on deduce a text and not a
// char pointer.
const std::string kNothing;

void AddAdverts(DesktopServices& host) {
  host.Answer(false, kAds,
              {"hasMore", "hasGift", "canPlayVideo", "hasIconAD", "isNativeWithBanner", "isNativeWithPop", "hasOffer"});
  // Added apart from the queries above because it takes an int, and the handler's parameters have
  // to fit the call.
  host.Answer<int>(false, kAds, {"CanShowPop"});
  host.Ignore(kAds, {"more", "showBannerAD", "hideBannerAD", "hideIconAD", "iconAdClick", "hideNativeAd"});
  host.Ignore<int, int, int, int>(kAds, {"showIconAD", "showNativeAd"});
  host.Ignore<String>(kAds, {"setOfferName"});
  host.Ignore<float>(kAds, {"setOfferCurrency"});

  host.Add(kAds, "showGift", [] { AnswerAdvert("handleGiftAdCallback", EAdResultCode::kUnavailable); });
  host.Add(kAds, "showPopAD", [](int /*type*/) { AnswerAdvert("handlePopAdCallback", EAdResultCode::kUnavailable); });
  host.Add(kAds, "playVideoAD", [] { AnswerAdvert("handleVideoAdCallback", EAdResultCode::kUnavailable); });
  // Both requests end in the same callback.
  for (const char* name : {"showOffer", "checkOfferReward"}) {
    host.Add(kAds, name, [] { Java::CallNative(kAds, "handleOfferComplete", 0); });
  }
}

void AddStore(DesktopServices& host) {
  host.Add(kPurchase, "init", [](String /*in_app*/, String /*subscriptions*/) {
    Java::CallNative(kPurchase, "checkPurchaseCurrencyComplete", kNothing);
  });
  for (const char* name : {"purchaseItem", "purchaseSub"}) {
    // The sku goes back with the failure, so the answer names the item it belongs to.
    host.Add(kPurchase, name,
             [](String sku) { AnswerPurchase("purchaseItemComplete", EPurchaseResultCode::kFailed, sku, kNothing); });
  }
  // No purchase succeeds here, so there is nothing to consume.
  host.Ignore<String>(kPurchase, {"consumeAsync"});
  host.Ignore(kPurchase, {"checkMissingPurchase"});
}

void AddLogins(DesktopServices& host) {
  // A logout that answered true would wipe the save.
  host.Answer(false, kLogin, {"isFacebookLoggedin", "FacebookLogout", "CheckFirebaseLogin", "FirebaseLogout"});
  host.Add(kLogin, "FacebookLogin", [] { Java::CallNative(kLogin, "facebookLoginCallback", kLoginFailed); });
  host.Add(kLogin, "FirebaseLogin", [](bool /*was_visitor*/) {
    Java::CallNative(kLogin, "firebaseLoginCallback", kNothing, kNothing, kNothing);
  });
  host.Add(kLogin, "VisitorLogin", [] { Java::CallNative(kLogin, "firebaseVisitorLoginCallback", kNothing, false); });
}

// Drops a write whatever its value's type, and reports the failure only if the caller asked for an
// answer. AddDatabase registers it once each for texts, ints and bools.
template <class Value>
void RefuseWrite(String /*group*/, String /*user*/, String /*key*/, Value /*value*/, bool wants_answer) {
  if (wants_answer) AnswerDatabase("SetUserDataComplete", false);
}

void AddDatabase(DesktopServices& host) {
  host.Add(kDatabase, "CheckDatabaseConnect", [] { AnswerDatabase("CheckDatabaseConnectComplete", false); });
  host.Add(kDatabase, "CheckUserGroup", [](String /*user*/) { AnswerDatabase("CheckUserGroupComplete", kNothing); });
  host.Add(kDatabase, "FindValidGroup", [] { AnswerDatabase("FindValidGroupComplete", kNothing); });
  // The answer is a failed check and not an unknown user, since without a database nobody can tell
  // whether the user exists.
  host.Add(kDatabase, "CheckUser",
           [](String /*group*/, String /*user*/) { AnswerDatabase("CheckUserComplete", kUserCheckFailed); });
  host.Add(kDatabase, "LoadUserData",
           [](String /*group*/, String /*user*/) { AnswerDatabase("LoadUserDataComplete", false); });
  // Two requests that differ only in name and callback share one handler. It copies the callback's
  // pointer, since the loop variable is gone by the time the game calls.
  for (const auto& [name, callback] :
       {std::pair{"RemoveUserData", "RemoveUserDataComplete"}, {"PushUserDataEnd", "PushUserDataComplete"}}) {
    host.Add(kDatabase, name, [callback = callback](String /*group*/, String /*user*/, bool wants_answer) {
      if (wants_answer) AnswerDatabase(callback, false);
    });
  }
  host.Add(kDatabase, "SetUserStringData", RefuseWrite<String>);
  host.Add(kDatabase, "SetUserIntData", RefuseWrite<int>);
  host.Add(kDatabase, "SetUserBoolData", RefuseWrite<bool>);
  host.Add(kDatabase, "GetUserData", [](String /*group*/, String /*user*/, String /*key*/) { return kNothing; });
  // The list fails outright, with no start or end reported.
  host.Add(kDatabase, "CheckRankList", [](String /*address*/, String /*path*/, std::int64_t /*floor*/) {
    AnswerDatabase("RankListGetState", kRankListFailed);
  });

  // A value that was never loaded gets no answer: any answer would overwrite the player's own.
  host.Ignore<String>(kDatabase, {"HandleLoadUserStringData", "HandleLoadUserIntData"});
  // Matches the two loads above, which bring nothing: asked whether a value has arrived, the host
  // says no.
  host.Answer<String>(false, kDatabase, {"CheckLoadUserStringData", "CheckLoadUserIntData"});
  host.Ignore(kDatabase, {"PushUserDataStart"});
  // The child's value can be an int or a text, so the name is added here for the one and in the
  // next line for the other.
  host.Ignore<String, int>(kDatabase, {"PushUserDataChild"});
  host.Ignore<String, String>(kDatabase, {"PushUserDataChild", "SetUserGroup"});
  host.Ignore<String, String, String>(kDatabase, {"EraseUserData"});
  // The score is dropped without a callback.
  host.Ignore<String, String, String, String, String, std::int64_t>(kDatabase, {"UploadUserRankScore"});
}

}  // namespace

// No method here is also added by AddDeviceServices, which supplies exitAD and the remote
// configuration for the same Java classes, so both can fill one host in either order.
void AddOfflineServices(DesktopServices& services) {
  AddAdverts(services);
  AddStore(services);
  AddLogins(services);
  AddDatabase(services);
}
