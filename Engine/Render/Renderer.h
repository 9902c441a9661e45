#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Engine/Render/Device.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Picture.h"
#include "Engine/Render/Transform.h"

namespace engine {

// Multiplies two colours, channel by channel.
Color Modulate(Color first, Color second);
Color Premultiplied(Color color);

// Collects quads into batches and hands them to the device. A quad joins an earlier batch of its brush whenever it
// overlaps nothing drawn since, so the picture is that of drawing in order at a fraction of the draw calls.
class Renderer {
 public:
  using Quad = std::array<Vertex, 4>;

  explicit Renderer(std::unique_ptr<Device> device);
  ~Renderer();

  Device& device() const { return *device_; }
  // Counts up; the stage resets it for each frame.
  int draw_calls() const { return draw_calls_; }
  void ResetDrawCalls() { draw_calls_ = 0; }
  // Of the current target.
  float pixels_per_unit() const;

  // All drawing happens between these two. Targets nest, and each starts with no clipping.
  void PushTarget(const RenderTarget& target);
  void PopTarget();
  void Clear(Color color);
  Bitmap ReadPixels(int width, int height);

  void PushScissor(const Rect& world);
  void PopScissor();
  // What is drawn between BeginMask and ApplyMask shapes the mask that holds until PopMask.
  void BeginMask(bool inverted, float alpha_threshold);
  void ApplyMask();
  void PopMask();

  // Shows `region` of the brush's texture (in pixels from its top left corner) on `rect`.
  void DrawRect(const Brush& brush, const Transform& transform, const Rect& rect, const Rect& region, Color color);
  void FillRect(const Transform& transform, const Rect& rect, Color color) { DrawRect({}, transform, rect, {}, color); }
  void DrawTriangle(const Brush& brush, const Vertex& a, const Vertex& b, const Vertex& c) {
    DrawQuad(brush, {a, b, c, c});
  }
  void DrawQuad(const Brush& brush, const Quad& quad);

 private:
  struct Box {
    float left, bottom, right, top;

    bool Overlaps(const Box& other) const {
      return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
  };
  struct Batch {
    RefPtr<Texture> texture;
    RefPtr<Material> material;
    Blend blend;
    std::vector<Vertex> vertices;
    std::vector<Box> boxes;

    bool Takes(const Brush& brush) const;
    bool Overlaps(const Box& box) const;
  };
  struct Pass {
    RenderTarget target;
    size_t first_scissor = 0;
    int masks = 0;
  };

  Batch& BatchFor(const Brush& brush, const Box& box);
  void Flush();
  void ApplyPass();
  void ApplyScissor();

  std::unique_ptr<Device> device_;
  // The first `batch_count_` are waiting to be drawn; the rest keep their memory for the next frame.
  std::vector<Batch> batches_;
  size_t batch_count_ = 0;
  std::vector<Pass> passes_;
  std::vector<Box> scissors_;
  // What can be seen of the world at present.
  Box window_{};
  int draw_calls_ = 0;
};

}  // namespace engine
