#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Base/Geometry.h"

struct SDL_Window;

namespace engine {

enum class EBackend : int {
  kWindow,     // on the display
  kOffscreen,  // real pixels with no display; the context is made when something is first drawn
  kNull,       // counts draw calls and draws nothing
};

struct WindowOptions {
  std::string title;
  // In window units, which a high-density display shows with more pixels.
  int width = 1280;
  int height = 720;
  EBackend backend = EBackend::kWindow;
  bool fullscreen = false;
  bool vsync = true;
};

// The sizes in bits of the buffers that a GL context is asked for; 0 leaves a buffer to the driver.
struct ContextAttributes {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

// The surface that the stage draws on, with its OpenGL ES 2 context. The host reads its events from SDL.
class Window {
 public:
  // Null, with the reason logged, when there is no display or no GL context.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  // For every context made from now on. The application sets them before its host opens the window.
  static void set_context_attributes(const ContextAttributes& attributes);
  ~Window();

  EBackend backend() const { return options_.backend; }
  // In the units of mouse positions, and in pixels; they differ on a dense display.
  Size size() const;
  Size pixel_size() const;
  bool fullscreen() const { return options_.fullscreen; }
  void set_fullscreen(bool fullscreen);
  // Null unless there is a context.
  SDL_Window* handle() const { return handle_; }

  // Makes the context if it is not there yet; false when there can be none.
  bool EnsureContext();
  void Present();
  // Asks the system for typed text, and on a phone for its keyboard.
  void SetTextInput(bool active);

 private:
  explicit Window(WindowOptions options) : options_(std::move(options)) {}
  bool CreateContext();
  uint32_t WindowFlags(bool on_screen) const;

  WindowOptions options_;
  SDL_Window* handle_ = nullptr;
  void* context_ = nullptr;
  bool failed_ = false;
};

}  // namespace engine
