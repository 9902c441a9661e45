#pragma once

namespace engine {

// The game, as its host sees it. The host makes one, launches it, steps the stage until that asks to quit,
// and destroys it before closing the stage.
class Application {
 public:
  virtual ~Application() = default;

  // False gives up.
  virtual bool OnLaunch() = 0;
  virtual void OnEnterBackground() = 0;
  virtual void OnEnterForeground() = 0;
};

}  // namespace engine
