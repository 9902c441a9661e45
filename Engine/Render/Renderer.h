#pragma once

#include <algorithm>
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
inline Color Premultiplied(Color color) {
  return color.a == 255 ? color : Modulate(color, {color.a, color.a, color.a, 255});
}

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

    static Box Around(const Vec2 (&corners)[4]) {
      return {std::min(std::min(corners[0].x, corners[1].x), std::min(corners[2].x, corners[3].x)),
              std::min(std::min(corners[0].y, corners[1].y), std::min(corners[2].y, corners[3].y)),
              std::max(std::max(corners[0].x, corners[1].x), std::max(corners[2].x, corners[3].x)),
              std::max(std::max(corners[0].y, corners[1].y), std::max(corners[2].y, corners[3].y))};
    }
    Box Union(const Box& other) const {
      return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
              std::max(top, other.top)};
    }
    bool Overlaps(const Box& other) const {
      return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
  };
  // The quads of one brush, to be drawn in one call. Its vectors only grow, so that a frame like the last one
  // allocates nothing: the first `quads` boxes and four times as many vertices are in use.
  struct Batch {
    RefPtr<Texture> texture;
    RefPtr<Material> material;
    Blend blend;
    std::vector<Vertex> vertices;
    std::vector<Box> boxes;
    size_t quads = 0;
    // Around every box in use.
    Box bounds{};

    bool Takes(const Brush& brush) const {
      return texture.get() == brush.texture && blend == brush.blend &&
             (material.get() == brush.material || SameProgram(material, brush.material));
    }
    bool Overlaps(const Box& box) const;
    // Room for the four corners of a quad inside `box`.
    Vertex* Add(const Box& box) {
      if (quads == boxes.size()) Grow();
      bounds = quads == 0 ? box : bounds.Union(box);
      boxes[quads] = box;
      return &vertices[4 * quads++];
    }
    void Grow();
  };
  struct Pass {
    RenderTarget target;
    size_t first_scissor = 0;
    int masks = 0;
  };

  // Whether two materials, neither of them null, draw alike.
  static bool SameProgram(const Material* first, const Material* second);
  // The batch that a quad in `box` joins: the last one, mostly.
  Batch& BatchFor(const Brush& brush, const Box& box) {
    Batch* last = batch_count_ > 0 ? &batches_[batch_count_ - 1] : nullptr;
    return last && last->Takes(brush) ? *last : FindBatch(brush, box);
  }
  Batch& FindBatch(const Brush& brush, const Box& box);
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
