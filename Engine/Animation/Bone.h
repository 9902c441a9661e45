#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/Sprite.h"

namespace engine {

struct BoneData;

// A joint of a rig, and the slot that shows one of its displays (a skeleton's attachments) or none. It is an
// ordinary node: its position, scale and rotation are the live pose, and its child bones and its display hang below it.
class Bone : public Node {
 public:
  // A picture that the bone can show, or an emitter that runs while it shows.
  struct Display {
    std::string name;
    RefPtr<Sprite> sprite;
    std::optional<Picture> own_picture;  // Set while the sprite draws a replacement texture.
    RefPtr<ParticleSystem> particles;    // In place of a sprite.
  };

  static constexpr int kNoDisplay = -1;

  explicit Bone(const BoneData& data);

  // The sprite that is showing; null when there is none, or when an emitter shows.
  Sprite* display() const;
  // Whatever is showing, sprite or emitter.
  Node* display_node() const;
  int display_index() const { return display_index_; }
  // Empty when nothing shows.
  const std::string& display_name() const;
  int display_count() const { return static_cast<int>(displays_.size()); }
  const Display* FindDisplay(std::string_view name) const;

  // An index that the bone does not have shows nothing.
  void ShowDisplay(int index);
  // An empty name shows nothing. False, and no change, for an unknown name.
  bool ShowDisplay(std::string_view name);
  // Replaces the display at the index, or appends one when the index is past the end. It does not switch to it.
  void SetDisplay(int index, Sprite* sprite, std::string name = {});

  // Shows the picture as a display named after the bone, placed like the picture that is showing, if one is.
  void ShowPicture(const Picture& picture);
  // Stretches the texture over the named display; null brings its own picture back. False, and no change, for an
  // unknown name or an emitter.
  bool SetDisplayTexture(std::string_view name, Texture* texture);

  // From 0 to 1.
  float alpha() const;
  void set_alpha(float alpha);

  // Whether the bone's box, in its present pose, holds the point. A bone without a box holds nothing.
  bool BoxContains(Vec2 world_point) const;

 private:
  int IndexOf(std::string_view name) const;
  bool Has(int index) const { return index >= 0 && index < display_count(); }

  std::vector<Display> displays_;
  std::vector<Vec2> box_;
  int display_index_ = kNoDisplay;
  int picture_index_ = kNoDisplay;
  Node* seat_ = nullptr;  // Holds the display that is showing.
  float alpha_ = 1;
};

}  // namespace engine
