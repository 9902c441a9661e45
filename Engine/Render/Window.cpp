#include "Engine/Render/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <malloc.h>

#include "Engine/Base/Log.h"

namespace engine {
namespace {

// The software rasteriser frees and takes megabytes every frame; handing them back to the system each time costs
// it a third of its speed.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

// With no display SDL falls back on a driver that shows nothing; nobody could play that unless they asked for it.
bool IsSilentFallback() {
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
}

ContextAttributes& AskedAttributes() {
  static ContextAttributes attributes;
  return attributes;
}

// With the buffers that the application asked for. SDL keeps a window with an alpha channel opaque on the desktop.
void AskForGles2() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  const ContextAttributes& asked = AskedAttributes();
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, asked.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, asked.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, asked.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, asked.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, asked.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, asked.stencil);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  std::unique_ptr<Window> window(new Window(options));
  if (options.backend == EBackend::kWindow && !window->EnsureContext()) return nullptr;
  return window;
}

void Window::set_context_attributes(const ContextAttributes& attributes) { AskedAttributes() = attributes; }

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (handle_) SDL_DestroyWindow(handle_);
}

bool Window::EnsureContext() {
  if (context_) return true;
  if (failed_ || backend() == EBackend::kNull) return false;
  failed_ = !CreateContext();
  if (failed_) LogError("Cannot open a window with OpenGL ES 2: {}", SDL_GetError());
  return !failed_;
}

bool Window::CreateContext() {
  KeepFreedMemory();
  const bool on_screen = backend() == EBackend::kWindow;
  if (!on_screen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Video and the GL driver stay up until the process ends, as a window may open again. Unloading the driver
  // with the window would strand what it still holds, which the leak checker then reports on every run.
  SDL_GL_LoadLibrary(nullptr);
  if (on_screen && IsSilentFallback()) {
    SDL_SetError("there is no display");
    return false;
  }
  AskForGles2();
  handle_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, WindowFlags(on_screen));
  if (handle_) context_ = SDL_GL_CreateContext(handle_);
  if (!context_) return false;
  SDL_GL_SetSwapInterval(on_screen && options_.vsync ? 1 : 0);
  SDL_StopTextInput();
  return true;
}

uint32_t Window::WindowFlags(bool on_screen) const {
  uint32_t flags = SDL_WINDOW_OPENGL;
  if (on_screen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (on_screen && options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return flags;
}

Size Window::size() const {
  int width = options_.width;
  int height = options_.height;
  if (handle_) SDL_GetWindowSize(handle_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Size Window::pixel_size() const {
  int width = options_.width;
  int height = options_.height;
  if (handle_) SDL_GL_GetDrawableSize(handle_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::set_fullscreen(bool fullscreen) {
  options_.fullscreen = fullscreen;
  if (backend() == EBackend::kWindow) SDL_SetWindowFullscreen(handle_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Present() {
  if (!context_) return;
  SDL_GL_SwapWindow(handle_);
  // On a display the swap waits for the rasteriser. Off screen nothing does, and the commands of every frame would
  // pile up in the driver, some megabytes a frame, until pixels are next read; a flush alone does not free them.
  if (options_.backend == EBackend::kOffscreen) glFinish();
}

void Window::SetTextInput(bool active) {
  if (!handle_) return;
  if (active) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace engine
