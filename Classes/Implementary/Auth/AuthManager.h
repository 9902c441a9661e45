#pragma once

#include <functional>

#include "Classes/Implementary/Auth/ELoginResultType.h"
#include "Engine/Base/Callback.h"

// Obtains and drops the remote account under which the record store uploads the player's records:
// silently at start-up (the account on the device, else a visitor), or from the settings panel.
class AuthManager {
 public:
  using LoginListener = std::function<void(const ELoginResultType&)>;
  using GameCentreListener = std::function<void(bool)>;

  static AuthManager& SharedAuthManager();
  static void PurgeAuthManager();

  // These two show the waiting overlay and a message, and keep their listener to themselves.
  void FacebookLogin(const LoginListener& listener);
  void FirebaseLogin(bool was_visitor, const LoginListener& listener);
  // Uploads the records and then wipes them from the device. False, with nothing changed, when refused.
  bool FacebookLogout();

  // These two answer whichever listener is set when the answer arrives.
  void CheckFirebaseLogin(const LoginListener& listener);
  void CheckVisitorLogin(const LoginListener& listener);
  void SetLoginResultListener(const LoginListener& listener) { login_listener_ = listener; }

  void LoginGameCentre(const GameCentreListener& listener);
  void SetLoginGameCentreListener(const GameCentreListener& listener) { game_centre_listener_ = listener; }
  bool is_game_centre_login() const { return is_game_centre_login_; }

 private:
  bool is_game_centre_login_ = false;
  LoginListener login_listener_;
  GameCentreListener game_centre_listener_;
  engine::Lifetime lifetime_;
};
