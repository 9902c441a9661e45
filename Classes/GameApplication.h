#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Application.h"

// What a host may choose about the build it starts.
struct BuildFlags {
  // Opens the developer menu and the editors.
  bool developer = false;
  // The Chinese build.
  bool regional = false;
  // Every map, level and booster open, with no adverts or prompts: for showing the game.
  bool business = false;
};

// The game as a whole. The launch starts everything else, and the destructor shuts it all down: the host must destroy
// it before `main` returns, while the singletons that it clears are still there.
class GameApplication : public engine::Application {
 public:
  explicit GameApplication(const BuildFlags& flags = {}) : flags_(flags) {}
  GameApplication(const GameApplication&) = delete;
  GameApplication& operator=(const GameApplication&) = delete;
  ~GameApplication() override;

  // Opens a window unless the host has one, and ends on the logo screen. Refuses a save that a newer version wrote,
  // before anything is written to it.
  bool OnLaunch() override;
  std::string refusal() const override { return refusal_; }
  void OnEnterBackground() override;
  void OnEnterForeground() override;

 private:
  BuildFlags flags_;
  std::string refusal_;
};

// The library's entry.
std::unique_ptr<engine::Application> CreateGameApplication(const BuildFlags& flags = {});
