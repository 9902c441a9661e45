/*
 * Carries logins and logouts between the platform bridge, the user's account state and the record
 * store. A Facebook login leads on to a Firebase one, and the start-up check turns to a visitor
 * login when the bridge declines it. The answers come back in callbacks passed through lifetime_.
 * A Firebase or visitor answer with an empty user id counts as a failure; one with an id tells the
 * listener first and then hands the id to the record store.
 */
#include "Classes/Implementary/Auth/AuthManager.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/SharedInstance.h"

using namespace engine;

namespace {

using String = PlatformInterface::String;

// What the bridge answers for a Facebook login that went through.
constexpr int kFacebookLoggedIn = 0;

SharedInstance<AuthManager> instance;

std::string PhotoPath() { return User().GetPlayerInfo().GetFacebookPhotoPath(); }

// The overlay is taken down first, so the message does not open while the overlay is still up.
void EndWaitingWith(EStringId message) {
  HideWaiting();
  MsgBoxView::Tell(message, nullptr, nullptr, false, true, true, true, EStringId::kNone);
}

}  // namespace

AuthManager& AuthManager::SharedAuthManager() { return instance.Get(); }

void AuthManager::PurgeAuthManager() { instance.Purge(); }

void AuthManager::FacebookLogin(const LoginListener& listener) {
  ShowWaiting();
  // Read before the request goes out, so the answer acts on what the player was when asking, not
  // on a state that changed in between.
  const bool is_visitor = User().IsVisitorUnLoginSuccess();
  Common::SharedPlatform().FacebookLogin(lifetime_.Guard([this, is_visitor, listener](int result) {
    if (result != kFacebookLoggedIn) {
      Call(listener, ELoginResultType::kFacebookFailed);
      EndWaitingWith(EStringId::kLoginFailed);
      return;
    }
    // The `&&` keeps the database of a player who was no visitor from being removed. `was_visitor`
    // is true only when the removal returned true as well.
    FirebaseLogin(is_visitor && Common::SharedRecord().RemoveUserDatabase(), listener);
  }));
}

void AuthManager::FirebaseLogin(bool was_visitor, const LoginListener& listener) {
  // Captures this call's own listener by value, so login_listener_ is neither called nor replaced
  // here.
  const auto answer = [listener](String user_id, String name, String photo_url) {
    const bool is_signed_in = !user_id.empty();
    Call(listener, is_signed_in ? ELoginResultType::kAccountSuccess : ELoginResultType::kAccountFailed);
    EndWaitingWith(is_signed_in ? EStringId::kLoginSucceeded : EStringId::kLoginFailed);
    if (is_signed_in) Common::SharedRecord().CheckUserDatabase(user_id, name, photo_url);
  };
  Common::SharedPlatform().FirebaseLogin(lifetime_.Guard(answer), PhotoPath, was_visitor);
}

bool AuthManager::FacebookLogout() {
  if (!Common::SharedPlatform().FacebookLogout() || !Common::SharedPlatform().FirebaseLogout()) return false;

  GameRecordManager& records = Common::SharedRecord();
  // Records are written while the account is still set and reset last. Resetting first would leave
  // nothing of the player's to write.
  records.WriteAllRecordCache(true, true);
  User().ForgetFirebaseAccount();
  User().GetPlayerInfo().DeleteFacebookPhoto();
  records.ResetAllRecord();
  return true;
}

void AuthManager::CheckFirebaseLogin(const LoginListener& listener) {
  login_listener_ = listener;
  const auto answer = [this](String user_id, String name, String photo_url) {
    if (user_id.empty()) return Call(login_listener_, ELoginResultType::kAccountFailed);
    // Stored before the listener runs, so a listener that reads the account finds the new one.
    User().SetFirebaseUserInfo(user_id, name, photo_url);
    Call(login_listener_, ELoginResultType::kAccountSuccess);
    Common::SharedRecord().CheckAuthDatabase(user_id, name, photo_url);
  };
  // Only a false returned at once leads to the visitor login. An empty id in a later answer ends
  // as kAccountFailed instead.
  if (!Common::SharedPlatform().CheckFirebaseLogin(lifetime_.Guard(answer), PhotoPath)) CheckVisitorLogin(listener);
}

void AuthManager::CheckVisitorLogin(const LoginListener& listener) {
  login_listener_ = listener;
  Common::SharedPlatform().VisitorLogin(lifetime_.Guard([this](String user_id, bool is_new) {
    if (user_id.empty()) {
      User().VisitorLoginFailed();
      Call(login_listener_, ELoginResultType::kVisitorFailed);
      return;
    }
    User().VisitorLoginSuccess();
    Call(login_listener_, ELoginResultType::kVisitorSuccess);
    Common::SharedRecord().CheckVisitorDatabase(user_id, is_new);
  }));
}

void AuthManager::LoginGameCentre(const GameCentreListener& listener) {
  game_centre_listener_ = listener;
  Common::SharedPlatform().LoginGameCentre(lifetime_.Guard([this](bool success) {
    // A failure leaves the flag alone: once true, it stays true for this instance.
    if (success) is_game_centre_login_ = true;
    Call(game_centre_listener_, success);
  }));
}
