/*
 * Runs the Facebook, Firebase and visitor logins through Java. Each login stores its continuation
 * before the call; the completion handler posts the answer, and the slot is emptied as it is used.
 * State queries and logouts return Java's answer directly. The photo path provider is different:
 * Java asks for it through a handler that answers at once, and it stays stored after the login.
 */
#include "Classes/Shared/Tools/Platform/JavaCall.h"
#include "Classes/Shared/Tools/Platform/JavaClasses.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Log.h"

using namespace engine;
using java_class::kLogin;

bool PlatformInterface::IsFacebookLoggedin() {
  return JavaCall(kLogin, "isFacebookLoggedin", "IsFacebookLoggedin").Ask<bool>();
}

void PlatformInterface::FacebookLogin(IntCallback done) {
  on_facebook_login_ = std::move(done);
  JavaCall(kLogin, "FacebookLogin").Run();
}

bool PlatformInterface::FacebookLogout() { return JavaCall(kLogin, "FacebookLogout").Ask<bool>(); }

bool PlatformInterface::CheckFirebaseLogin(AccountCallback done, PhotoPathProvider photo_path) {
  // Shares both slots with FirebaseLogin, so whichever of the two is called last decides who hears
  // the result. They are replaced even when this check returns false.
  on_account_login_ = std::move(done);
  photo_path_ = std::move(photo_path);
  return JavaCall(kLogin, "CheckFirebaseLogin").Ask<bool>();
}

void PlatformInterface::FirebaseLogin(AccountCallback done, PhotoPathProvider photo_path, bool was_visitor) {
  on_account_login_ = std::move(done);
  photo_path_ = std::move(photo_path);
  JavaCall(kLogin, "FirebaseLogin").Run(was_visitor);
}

bool PlatformInterface::FirebaseLogout() { return JavaCall(kLogin, "FirebaseLogout").Ask<bool>(); }

void PlatformInterface::VisitorLogin(VisitorCallback done) {
  on_visitor_login_ = std::move(done);
  JavaCall(kLogin, "VisitorLogin").Run();
}

void PlatformInterface::HandleFacebookLoginCompleteFunc(int result) {
  Post([=, this] {
    Log("----c++-----PlatformInterface::HandleFacebookLoginCompleteFunc----result: {}", result);
    CallOnce(on_facebook_login_, result);
  });
}

void PlatformInterface::HandleFirebaseLoginCompleteFunc(String user_id, String name, String photo_url) {
  // The closure copies the three texts, since the arguments may be gone by the time it runs.
  Post([=, this] {
    Log("----c++-----PlatformInterface::HandleFirebaseLoginCompleteFunc----result: {}", user_id);
    CallOnce(on_account_login_, user_id, name, photo_url);
  });
}

void PlatformInterface::HandleFirebaseVisitorLoginCompleteFunc(String user_id, bool is_new) {
  Post([=, this] {
    // Without a waiting continuation the answer is not even logged, unlike the two handlers above.
    if (!on_visitor_login_) return;
    Log("----c++-----PlatformInterface::HandleFirebaseVisitorLoginCompleteFunc----result: {}", user_id);
    CallOnce(on_visitor_login_, user_id, is_new);
  });
}

// Cannot be posted, because the caller needs the path as the return value. The test keeps an empty
// provider from being called, which would throw.
std::string PlatformInterface::HandleFirebaseLoginPhotoGotFunc() { return photo_path_ ? photo_path_() : ""; }
