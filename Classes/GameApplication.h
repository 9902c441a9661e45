#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Application.h"

// The three switches that a build is made with: CMake's options BRAZELO_DEVELOPER, BRAZELO_REGIONAL and
// BRAZELO_BUSINESS, all off unless a build asks for them. The launch puts them on the player model before anything
// reads them; nothing the player or a host does at run time changes them.
struct BuildFlags {
  // Opens the developer menu and the editors.
  bool developer = false;
  // The Chinese build.
  bool regional = false;
  // Every map, level and booster open, with no adverts or prompts: for showing the game.
  bool business = false;
};

// The switches of the build this is.
BuildFlags ThisBuild();

// The game as a whole. The launch starts everything else, and the destructor shuts it all down: the host must destroy
// it before `main` returns, while the singletons that it clears are still there.
class GameApplication : public engine::Application {
 public:
  // A test may stand in for another build with other flags.
  explicit GameApplication(const BuildFlags& flags = ThisBuild()) : flags_(flags) {}
  GameApplication(const GameApplication&) = delete;
  GameApplication& operator=(const GameApplication&) = delete;
  ~GameApplication() override;

  // Opens a window unless the host has one, and ends on the logo screen. Refuses a save that a newer version wrote,
  // before anything is written to it.
  bool OnLaunch() override;
  std::string refusal() const override { return refusal_; }
  void OnEnterBackground() override;
  void OnEnterForeground() override;
  // Eight bits a colour and alpha, a 24-bit depth buffer and an 8-bit stencil, which masks draw into.
  void SetContextAttributes() override;

 private:
  BuildFlags flags_;
  std::string refusal_;
};

// The library's entry.
std::unique_ptr<engine::Application> CreateGameApplication(const BuildFlags& flags = ThisBuild());
