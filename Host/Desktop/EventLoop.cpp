/*
 * Drives a launched game frame by frame and passes SDL's events on to it. Each turn of
 * RunEventLoop first empties the event queue, then plays one frame, then sleeps for what is left
 * of the frame's time. Window events move the game between foreground and background; in the
 * background, input is dropped and the loop waits for events instead of running at full pace.
 */
#include "Host/Desktop/EventLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"
#include "Host/Desktop/DesktopGame.h"

using namespace engine;

namespace {

using FrameClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// A stall, such as a load or a dialog, must not burn the food.
constexpr float kLongestFrame = 0.1f;
// Also the longest that a background game takes to notice a request to quit, since the loop tests
// for one between waits.
constexpr int kBackgroundWaitMilliseconds = 200;
constexpr float kShakeForce = 3;
// A little short of a frame, so that a display's own pace wins where there is one.
constexpr float kShareOfFrameAsleep = 0.95f;
constexpr double kMillisecondsPerSecond = 1000;

Vec2 WorldPoint(int x, int y) { return Stage::Shared().WindowToWorld({x, y}); }

void HandleKey(const SDL_KeyboardEvent& event) {
  Input& input = Input::Shared();
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_BACKSPACE) return input.PressKey(EKey::kBackspace);
  if (key == SDLK_F5) {
    // Each press turns the force round: -3 first, then 3. This stands before the test for repeats,
    // so holding F5 keeps shaking, just as holding backspace keeps deleting.
    static float direction = 1;
    direction = -direction;
    return input.Accelerate({.x = direction * kShakeForce,
                             .y = direction * kShakeForce,
                             .timestamp = event.timestamp / kMillisecondsPerSecond});
  }
  // From here on a held key counts once; otherwise holding F11 would switch full screen back and
  // forth.
  if (event.repeat != 0) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.PressKey(EKey::kBack);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.PressKey(EKey::kEnter);
  if (Window* window = Stage::Shared().window(); key == SDLK_F11 && window)
    window->set_fullscreen(!window->fullscreen());
}

void HandleWindow(const SDL_WindowEvent& event, DesktopGame& game) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      game.EnterBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      game.EnterForeground();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // In the foreground the next frame is due soon anyway, so only a background game is drawn
      // here.
      if (game.is_in_background()) Stage::Shared().Draw();
      break;
    default:
      break;
  }
}

// False when the window was closed. SIGINT and SIGTERM come by DesktopGame::wants_to_quit.
bool HandleEvents(DesktopGame& game) {
  // With a null event SDL only waits and leaves what arrives in the queue, for the loop below to
  // take.
  if (game.is_in_background()) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT) {
      HandleWindow(event.window, game);
    } else if (!game.is_in_background()) {
      // The state is tested anew for each event, so a focus change earlier in the queue decides
      // whether a later click counts.
      HandleInput(event);
    }
  }
  return true;
}

}  // namespace

void HandleInput(const SDL_Event& event) {
  Input& input = Input::Shared();
  // The event is a union, so this means something only in the two mouse button cases.
  const bool is_left = event.button.button == SDL_BUTTON_LEFT;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (is_left) input.TouchBegan(WorldPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (is_left) input.TouchEnded(WorldPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Moving without the left button held is no touch.
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0) input.TouchMoved(WorldPoint(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input.TurnWheel(WorldPoint(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      input.TypeText(event.text.text);
      break;
    default:
      break;
  }
}

void RunEventLoop(DesktopGame& game) {
  auto last_frame = FrameClock::now();
  while (HandleEvents(game) && !game.wants_to_quit()) {
    const auto now = FrameClock::now();
    game.Frame(std::min(Seconds(now - last_frame).count(), kLongestFrame), true);
    // The time is the one from before the frame, so the frame's work and the sleep both count
    // towards the next step.
    last_frame = now;
    // At 60 frames a second the target is about 15.8 ms; a frame that took 5 ms is followed by a
    // sleep of about 10.8 ms. A negative rest does not sleep at all.
    std::this_thread::sleep_for(Seconds(Stage::Shared().frame_interval() * kShareOfFrameAsleep) -
                                (FrameClock::now() - now));
  }
}
