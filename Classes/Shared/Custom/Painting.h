#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/RenderTexture.h"

// What the painting nodes have in common.
namespace painting {

// Sheets and masks are this grey.
inline constexpr engine::Color kPaper{230, 230, 230};

// How long the nodes that clear in one fixed time take to fade their paint away, in seconds.
inline constexpr float kSlowClearSeconds = 2;

// A transparent layer as large as the picture; null when that is empty.
engine::RenderTexture* CreateLayer(engine::Size size);
// Keeps a layer centred over where its holder's origin lies on screen, so that it can be shown in the holder's
// place.
void FollowHolder(engine::RenderTexture* layer, const engine::Node& holder);
// Writes the layer to "cc.png" in the writable folder.
bool SaveToWritableFolder(const engine::RenderTexture& layer);

// A sprite with a texture of its own, even when the picture lies in a sheet: the shaders read the picture and its
// layer at the same coordinates. Null when there is no such picture.
engine::Sprite* LoadWholeSprite(const std::string& path);
// Makes the stamp paint in the colour, whose alpha is its opacity.
void MakeBrush(engine::Sprite& stamp, engine::Color color);
// Draws the sprite in the middle of the layer, which must be open for drawing.
void PaintCentred(engine::RenderTexture& layer, engine::Sprite& sprite);

// Where a stroke is stamped: once for each whole unit of its length, from `from` up to but not including `to`.
// The stamps are one unit apart or, with `spread`, evenly over the whole length. None for a length of 1 or less.
std::vector<engine::Vec2> StrokePoints(engine::Vec2 from, engine::Vec2 to, bool spread);

// Fades a layer's paint, ever faster, inside a disc about its middle. The owner calls Step on every frame.
class SlowClear {
 public:
  // Schedules `step` on the owner, from full strength.
  void Start(engine::Node& owner, float seconds, std::function<void(float dt)> step);
  // Ends the schedule when nothing is left.
  void Step(engine::Node& owner, engine::RenderTexture* layer, float dt, float radius);

  // The fading factor, from 1 down to 0, and the seconds the whole fade takes.
  float clear_alpha() const { return clear_alpha_; }
  float clear_duration() const { return clear_duration_; }

 private:
  float clear_alpha_ = 1;
  float clear_duration_ = 0.5f;
};

}  // namespace painting
