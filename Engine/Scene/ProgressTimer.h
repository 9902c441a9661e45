#pragma once

#include <array>

#include "Engine/Scene/Sprite.h"

namespace engine {

enum class EProgressType : int { kRadial, kBar };

// Shows a share of a sprite: a sector that sweeps clockwise from twelve o'clock, or a bar.
class ProgressTimer : public Node {
 public:
  static ProgressTimer* Create(Sprite* sprite);

  Sprite* sprite() const { return sprite_.get(); }
  // Takes the sprite's size and keeps the percentage.
  void set_sprite(Sprite* sprite);
  // From 0 to 100.
  float percentage() const { return percentage_; }
  void set_percentage(float percentage);
  EProgressType type() const { return type_; }
  void set_type(EProgressType type) { type_ = type; }
  // A reversed sector sweeps anticlockwise.
  bool reversed() const { return reversed_; }
  void set_reversed(bool reversed) { reversed_ = reversed; }
  // In shares of the size: the hub of the sector, or the point that the bar grows from.
  Vec2 midpoint() const { return midpoint_; }
  void set_midpoint(Vec2 midpoint) { midpoint_ = midpoint; }
  // How far the bar's width and height follow the percentage: (1, 0) is a horizontal bar.
  void set_bar_change_rate(Vec2 rate) { bar_change_rate_ = rate; }

 protected:
  void Draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Outline {
    std::array<Vec2, 7> points{};
    std::size_t count = 0;

    void Add(Vec2 point) { points[count++] = point; }
  };

  Outline SectorOutline() const;
  Outline BarOutline() const;

  RefPtr<Sprite> sprite_;
  float percentage_ = 0;
  EProgressType type_ = EProgressType::kRadial;
  bool reversed_ = false;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 bar_change_rate_{1, 1};
};

}  // namespace engine
