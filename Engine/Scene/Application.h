#pragma once

#include <string>

namespace engine {

// The game, as its host sees it. The host makes one, lets it set the context's buffers and opens the window, launches
// it, steps the stage until that asks to quit, and destroys it before closing the stage.
class Application {
 public:
  virtual ~Application() = default;

  // False gives up.
  virtual bool OnLaunch() = 0;
  // Why the launch gave up, in words for the player; empty when only the log says.
  virtual std::string refusal() const { return {}; }
  virtual void OnEnterBackground() = 0;
  virtual void OnEnterForeground() = 0;
  // Called before the window is opened, to set the buffers of its GL context (`Window::set_context_attributes`).
  // Without it the driver chooses them.
  virtual void SetContextAttributes() {}
};

}  // namespace engine
