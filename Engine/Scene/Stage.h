#pragma once

#include <memory>

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Window.h"
#include "Engine/Scene/Scene.h"

namespace engine {

class Renderer;

// Runs the frames: owns the window and the renderer, shows one scene, and fades from one to the next.
// The world is the design size, shown whole and centred in the window, with bars where the shapes differ.
class Stage {
 public:
  static Stage& Shared();

  // False, with the reason logged, when the window cannot be had. Until then the stage runs on the null back end.
  bool Open(const WindowOptions& options);
  // Leaves the scene, frees every texture and closes the window; the stage can be opened again.
  void Close();
  Window* window() const { return window_.get(); }
  Renderer& renderer();

  // The window's size in pixels.
  Size frame_size() const;
  // The frame size until it is set.
  Size design_size() const;
  void set_design_size(Size size) { design_size_ = size; }
  // Pixels per design unit.
  float view_scale() const;
  // Pixels per design unit across and up, as drawn. The drawn viewport is whole pixels, so the two can differ
  // a little from each other and from view_scale().
  Vec2 view_scales() const;
  // From a mouse position: window units from the top left corner.
  Vec2 WindowToWorld(Vec2 point) const;
  // Seconds per frame that the host should aim for.
  float frame_interval() const { return frame_interval_; }
  void set_frame_interval(float seconds) { frame_interval_ = seconds; }

  // Switches on the next frame. With a fade (through black) the new scene is entered when the fade starts
  // and the old one left when it ends. The touches under way are cancelled as the switch begins.
  void ShowScene(Scene* scene, float fade_seconds = 0);
  // The scene entered last.
  Scene* scene() const { return scene_.get(); }
  // From ShowScene to the end of the fade.
  bool switching() const { return next_scene_.get() || leaving_scene_.get(); }

  // One frame: the scene switch, actions, the scheduler, drawing and presenting if asked,
  // and last the auto-release pool.
  void Step(float dt, bool draw = true);
  // Draws and presents without letting time pass.
  void Draw();
  // Returns once the hardware has drawn everything asked of it; at once when nothing was ever drawn.
  void FinishDrawing();
  // Draws the present state; empty on the null back end.
  Bitmap Screenshot();
  // Of the last frame drawn.
  int draw_calls() const;
  long frame_count() const { return frame_count_; }

  // While paused, frames are drawn but no time passes.
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool paused() const { return paused_; }
  // While stopped, as in the background, a step does nothing at all.
  void StopAnimation() { animating_ = false; }
  void StartAnimation() { animating_ = true; }
  // Asks the host to end its loop.
  void Quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

 private:
  Stage();
  ~Stage();

  Rect Viewport() const;
  void BeginSwitch();
  void AdvanceFade(float dt);
  void FinishSwitch();
  void BeginFrame();
  void DropRenderer();

  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  Size design_size_{};
  float frame_interval_ = 1.0f / 60;

  RefPtr<Scene> scene_;
  RefPtr<Scene> next_scene_;
  RefPtr<Scene> leaving_scene_;
  float next_fade_seconds_ = 0;
  float fade_seconds_ = 0;
  float fade_elapsed_ = 0;

  double time_ = 0;
  long frame_count_ = 0;
  bool paused_ = false;
  bool animating_ = true;
  bool quit_requested_ = false;
};

}  // namespace engine
