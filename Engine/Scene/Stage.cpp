/*
 * Runs one scene at a time through its enter and leave calls, advances time and draws once per
 * step, and converts between window pixels and design units. ShowScene only records a request; a
 * later Step turns it into scene_ and, while a fade runs, keeps the old scene in leaving_scene_.
 * Drawing picks between those two by the fade's progress. The renderer is made on first use and
 * dropped before the window it draws to.
 */
#include "Engine/Scene/Stage.h"

#include <algorithm>
#include <cmath>

#include "Engine/Actions/ActionManager.h"
#include "Engine/Base/Dispatch.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/GlDevice.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextureCache.h"

namespace engine {
namespace {

// The viewport as the hardware takes it, in whole pixels.
PixelRect ToPixels(const Rect& view) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(view.origin.x), round(view.origin.y), round(view.size.width), round(view.size.height)};
}

void Leave(const RefPtr<Scene>& scene) {
  if (!scene) return;
  scene->OnExit();
  scene->Cleanup();
}

}  // namespace

Stage::Stage() = default;
Stage::~Stage() = default;

Stage& Stage::Shared() {
  static auto* const instance = new Stage;
  return *instance;
}

bool Stage::Open(const WindowOptions& options) {
  DropRenderer();
  window_.reset();
  window_ = Window::Open(options);
  if (!window_ || options.backend != EBackend::kWindow) return window_ != nullptr;
  // A player should wait for pictures on the loading screen, not when they first show.
  renderer();
  TextureCache::Shared().set_uploads_at_once(true);
  return true;
}

void Stage::Close() {
  Input::Shared().CancelTouches();
  Leave(std::exchange(leaving_scene_, nullptr));
  Leave(scene_);
  scene_.reset();
  next_scene_.reset();
  ActionManager::Shared().Clear();
  // Scenes, actions and pooled objects let go of what they hold before the textures are cleared,
  // and the textures go while the renderer and window still exist.
  DrainAutoreleasePool();
  TextureCache::Shared().Clear();
  DropRenderer();
  window_.reset();
  design_size_ = {};
  paused_ = quit_requested_ = false;
  animating_ = true;
}

void Stage::DropRenderer() {
  TextureCache::Shared().set_uploads_at_once(false);
  Font::Shared().Clear();
  renderer_.reset();
}

Renderer& Stage::renderer() {
  if (!renderer_) {
    // The choice of device lasts until DropRenderer, so Open drops a renderer that was made before
    // there was a window.
    const bool has_context = window_ && window_->EnsureContext();
    renderer_ = std::make_unique<Renderer>(has_context ? std::make_unique<GlDevice>() : std::make_unique<Device>());
  }
  return *renderer_;
}

Size Stage::frame_size() const {
  if (window_) return window_->pixel_size();
  const WindowOptions defaults;
  return Size(Vec2(defaults.width, defaults.height));
}

Size Stage::design_size() const {
  return design_size_.width > 0 && design_size_.height > 0 ? design_size_ : frame_size();
}

float Stage::view_scale() const {
  const Vec2 scale = frame_size().vec() / design_size().vec();
  // The smaller scale keeps the whole design in view. A 960 by 640 design in a 1920 by 1080 frame
  // gives 2 and 1.6875, so 1.6875: the viewport is 1620 by 1080 and starts at x = 150.
  return std::min(scale.x, scale.y);
}

Vec2 Stage::view_scales() const {
  // For a 960 by 640 design in a 1000 by 700 frame, the height of 666.67 rounds to 667, so the
  // scale up is 1.0422 against 1.0417 across.
  const PixelRect pixels = ToPixels(Viewport());
  return Vec2(static_cast<float>(pixels.width), static_cast<float>(pixels.height)) / design_size().vec();
}

Rect Stage::Viewport() const {
  const Size size = design_size() * view_scale();
  return {frame_size().center() - size.center(), size};
}

Vec2 Stage::WindowToWorld(Vec2 point) const {
  const Size frame = frame_size();
  const Vec2 pixel = window_ ? point * (frame.vec() / window_->size().vec()) : point;
  // Window y runs down and world y runs up, hence the flip before the bar's offset is taken off.
  return (Vec2(pixel.x, frame.height - pixel.y) - Viewport().origin) / view_scale();
}

void Stage::ShowScene(Scene* scene, float fade_seconds) {
  next_scene_ = scene;
  next_fade_seconds_ = fade_seconds;
}

void Stage::BeginSwitch() {
  // A fade still under way is cut short, so its scene gets OnEnterFinished before it starts to
  // leave in turn.
  if (leaving_scene_) FinishSwitch();
  const RefPtr<Scene> next = std::exchange(next_scene_, nullptr);
  if (next == scene_) return;
  // The touches under way belong to the scene that goes. They end here, while it and what it shows are whole: a
  // finger held on would go on moving, or tap, what the scene's leaving takes away, or what goes with it at once.
  Input::Shared().CancelTouches();
  fade_seconds_ = next_fade_seconds_;
  fade_elapsed_ = 0;
  if (fade_seconds_ > 0) {
    // With no scene before, this stays null even when a fade was asked for, and the new scene
    // finishes entering at once.
    leaving_scene_ = scene_;
  } else {
    Leave(scene_);
  }
  // Holds the old scene until the new one has entered; scene() already gives the new one during
  // OnEnter.
  const RefPtr<Scene> previous = std::exchange(scene_, next);
  next->OnEnter();
  if (!leaving_scene_) next->OnEnterFinished();
}

void Stage::AdvanceFade(float dt) {
  fade_elapsed_ += dt;
  if (fade_elapsed_ >= fade_seconds_) FinishSwitch();
}

void Stage::FinishSwitch() {
  // The member is emptied before the scene's own calls run, so a fade is left only once.
  Leave(std::exchange(leaving_scene_, nullptr));
  scene_->OnEnterFinished();
}

void Stage::Step(float dt, bool draw) {
  if (!animating_) return;
  ++frame_count_;
  Dispatch::NextFrame();
  Dispatch::Next();
  // A ShowScene made by an action or the scheduler comes after this point and waits for the next
  // step.
  if (next_scene_) BeginSwitch();
  if (!paused_) {
    time_ += dt;
    ActionManager::Shared().Tick(dt);
    Scheduler::Shared().Tick(dt);
    if (leaving_scene_) AdvanceFade(dt);
  }
  if (draw) Draw();
  DrainAutoreleasePool();
}

void Stage::FinishDrawing() {
  if (renderer_) renderer_->device().Finish();
}

void Stage::Draw() {
  BeginFrame();
  renderer_->PopTarget();
  if (window_) window_->Present();
}

// Draws the frame and leaves the window as the renderer's target.
void Stage::BeginFrame() {
  Renderer& painter = renderer();
  Font::Shared().Trim();
  painter.ResetDrawCalls();
  painter.device().SetTime(static_cast<float>(time_));
  painter.PushTarget({nullptr, ToPixels(Viewport()), design_size()});
  painter.Clear(Color::kBlack);

  // A leaving scene is kept only for a fade longer than zero, so the division has a positive
  // divisor. A quarter through, the old scene shows under a darkness of 127; at half, the new one
  // takes over under full black.
  const float fade = leaving_scene_ ? fade_elapsed_ / fade_seconds_ : 1;
  if (Scene* shown = fade < 0.5f ? leaving_scene_ : scene_) shown->Visit(painter, {});
  const auto darkness = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * fade - 1)));
  if (darkness > 0) painter.FillRect({}, {{0, 0}, design_size()}, {0, 0, 0, darkness});
}

Bitmap Stage::Screenshot() {
  if (!window_ || !window_->EnsureContext()) return {};
  BeginFrame();
  const Size frame = frame_size();
  Bitmap bitmap = renderer_->ReadPixels(static_cast<int>(frame.width), static_cast<int>(frame.height));
  renderer_->PopTarget();
  bitmap.FlipVertically();
  bitmap.MakeOpaque();
  return bitmap;
}

int Stage::draw_calls() const { return renderer_ ? renderer_->draw_calls() : 0; }

}  // namespace engine
