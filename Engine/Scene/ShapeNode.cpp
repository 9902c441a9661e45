/*
 * Turns each shape into coloured triangles as it is added, in the node's own coordinates. Dots,
 * lines and rectangles all go through AddPolygon; Draw applies the transform and tint anew each
 * time, in the order of adding.
 */
#include "Engine/Scene/ShapeNode.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "Engine/Render/Renderer.h"

namespace engine {

ShapeNode* ShapeNode::Create() { return Make<ShapeNode>(); }

void ShapeNode::AddDot(Vec2 centre, float radius, Color color) {
  constexpr int kSides = 48;
  std::vector<Vec2> corners;
  for (int i = 0; i < kSides; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
    corners.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  AddPolygon(corners, color);
}

void ShapeNode::AddLine(Vec2 from, Vec2 to, float width, Color color) {
  // A line without length has no direction to normalize.
  if (from == to) return;
  const Vec2 along = glm::normalize(to - from) * (width / 2);
  // A quarter turn of the half width: (0, 0) to (10, 0) at width 2 gives corners from y -1 to 1.
  const Vec2 across(-along.y, along.x);
  AddPolygon({from - across, to - across, to + across, from + across}, color);
}

void ShapeNode::AddRect(const Rect& rect, Color color) {
  AddPolygon({rect.origin, {rect.max_x(), rect.min_y()}, {rect.max_x(), rect.max_y()}, {rect.min_x(), rect.max_y()}},
             color);
}

void ShapeNode::AddPolygon(const std::vector<Vec2>& corners, Color fill, float border_width, Color border) {
  // A fan from the first corner; fewer than three corners fill nothing.
  for (size_t i = 2; i < corners.size(); ++i) {
    corners_.insert(corners_.end(), {{corners[0], fill}, {corners[i - 1], fill}, {corners[i], fill}});
  }
  // Borders come after the fill and so cover it. AddLine calls back here with no border, which
  // ends the recursion.
  for (size_t i = 0; border_width > 0 && i < corners.size(); ++i) {
    AddLine(corners[i], corners[(i + 1) % corners.size()], border_width, border);
  }
}

void ShapeNode::Draw(Renderer& renderer, const DrawState& state) {
  const auto vertex = [&](size_t index) {
    const Vec2 point = state.transform.Apply(corners_[index].point);
    return Vertex{point.x, point.y, 0, 0, Premultiplied(Modulate(corners_[index].color, state.tint))};
  };
  for (size_t i = 0; i < corners_.size(); i += 3) {
    renderer.DrawTriangle({nullptr, material(), blend_}, vertex(i), vertex(i + 1), vertex(i + 2));
  }
}

}  // namespace engine
