#pragma once

#include <vector>

#include "Engine/Render/Blend.h"
#include "Engine/Scene/Node.h"

namespace engine {

// Filled shapes without a picture. They add up until Clear.
class ShapeNode : public Node {
 public:
  static ShapeNode* Create();

  void AddDot(Vec2 centre, float radius, Color color);
  void AddLine(Vec2 from, Vec2 to, float width, Color color);
  void AddRect(const Rect& rect, Color color);
  // The polygon must be convex.
  void AddPolygon(const std::vector<Vec2>& corners, Color fill, float border_width = 0, Color border = {});
  void Clear() { corners_.clear(); }

  Blend blend() const { return blend_; }
  void set_blend(Blend blend) { blend_ = blend; }

 protected:
  void Draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Corner {
    Vec2 point;
    Color color;
  };

  // Three to a triangle.
  std::vector<Corner> corners_;
  Blend blend_;
};

}  // namespace engine
