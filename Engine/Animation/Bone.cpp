/*
 * Keeps a bone's displays and puts at most one of them, a sprite or an emitter, under the seat
 * node. The list holds on to the displays while they are out of the tree, so switching only moves
 * nodes in and out of the seat. Changes of display come down to ShowDisplay, which compares the
 * wanted node with the seated one; SetDisplay calls it too, so replacing the display on show takes
 * effect at once. Alpha and the hit box work apart from this.
 */
#include "Engine/Animation/Bone.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Animation/RigData.h"

namespace engine {
namespace {

void PlaceLike(Sprite& sprite, const Sprite& model) {
  sprite.set_anchor_point(model.anchor_point());
  sprite.set_position(model.position());
  sprite.set_scale(model.scale_xy());
  sprite.set_rotation(model.rotation());
  sprite.set_blend(model.blend());
}

}  // namespace

Bone::Bone(const BoneData& data) : box_(data.box) {
  set_name(data.name);
  set_position(data.rest.position);
  set_scale(data.rest.scale);
  set_rotation(data.rest.rotation);
  set_alpha(data.rest.alpha);
  // The seat goes in before any child bone, so that a display swapped in later keeps its place in the drawing order.
  seat_ = Node::Create();
  AddChild(seat_);
  for (const DisplayData& display : data.displays) {
    if (display.IsParticles()) {
      displays_.push_back({display.name, {}, {}, ParticleSystem::Create(display.picture)});
      continue;
    }
    Sprite* sprite = Sprite::Create();
    sprite->LoadPicture(display.picture);
    sprite->set_anchor_point(data.anchor);
    if (data.additive) sprite->set_blend(kBlendAdditive);
    // Appends, as the index is one past the end. display_index_ is still kNoDisplay here, so
    // nothing is seated until the loop is done.
    SetDisplay(display_count(), sprite, display.name);
  }
  ShowDisplay(data.starts_empty ? kNoDisplay : 0);
}

Sprite* Bone::display() const { return Has(display_index_) ? displays_[display_index_].sprite.get() : nullptr; }

Node* Bone::display_node() const {
  if (!Has(display_index_)) return nullptr;
  const Display& shown = displays_[display_index_];
  return shown.sprite ? static_cast<Node*>(shown.sprite.get()) : shown.particles.get();
}

const std::string& Bone::display_name() const {
  static const std::string kNone;
  return Has(display_index_) ? displays_[display_index_].name : kNone;
}

// The pointer leads into the list, so it does not outlast a SetDisplay that appends.
const Bone::Display* Bone::FindDisplay(std::string_view name) const {
  const int index = IndexOf(name);
  return Has(index) ? &displays_[index] : nullptr;
}

void Bone::ShowDisplay(int index) {
  display_index_ = Has(index) ? index : kNoDisplay;
  Node* shown = display_node();
  // Already seated, so leave it alone; going on would restart a running emitter.
  if (shown && shown->parent() == seat_) return;
  seat_->RemoveAllChildren(false);
  if (!shown) return;
  seat_->AddChild(shown);
  // An emitter starts afresh each time it comes on.
  if (auto* particles = dynamic_cast<ParticleSystem*>(shown)) particles->Restart();
}

bool Bone::ShowDisplay(std::string_view name) {
  const int index = IndexOf(name);
  // IndexOf gives kNoDisplay both for an empty name, which is a request to show nothing, and for
  // an unknown one, which is refused.
  if (index == kNoDisplay && !name.empty()) return false;
  ShowDisplay(index);
  return true;
}

void Bone::SetDisplay(int index, Sprite* sprite, std::string name) {
  if (!sprite || index < 0) return;
  (Has(index) ? displays_[index] : displays_.emplace_back()) = {std::move(name), sprite, {}};
  // Seats the new sprite if it replaced the one showing; otherwise the seated node is found in
  // place and nothing changes.
  ShowDisplay(display_index_);
}

void Bone::ShowPicture(const Picture& picture) {
  Sprite* sprite = Sprite::Create(picture);
  // Has to come before SetDisplay, which may replace the very sprite whose placing is copied.
  if (display()) PlaceLike(*sprite, *display());
  // The rig's own display of this name, if it has one, stays where it is.
  if (!Has(picture_index_)) picture_index_ = display_count();
  SetDisplay(picture_index_, sprite, name());
  ShowDisplay(picture_index_);
}

bool Bone::SetDisplayTexture(std::string_view name, Texture* texture) {
  const int index = IndexOf(name);
  if (!Has(index)) return false;
  Display& display = displays_[index];
  if (!display.sprite) return false;
  // The size is noted before the swap and set again after it, so the replacement fills the area of
  // the old picture.
  const Size size = display.sprite->content_size();
  if (texture) {
    // Saved only on the first replacement; a second one would otherwise store the first
    // replacement as the bone's own picture.
    if (!display.own_picture) display.own_picture = display.sprite->picture();
    display.sprite->set_texture(texture);
  } else if (display.own_picture) {
    // Emptying own_picture lets the next replacement save the picture anew.
    display.sprite->set_picture(*std::exchange(display.own_picture, std::nullopt));
  }
  display.sprite->set_content_size(size);
  return true;
}

float Bone::alpha() const {
  // The opacity is what draws, and clips write it; the exact value is kept only as long as the two agree.
  return std::lround(alpha_ * 255) == opacity() ? alpha_ : static_cast<float>(opacity()) / 255;
}

void Bone::set_alpha(float alpha) {
  alpha_ = alpha;
  Pose::Write(*this, EChannel::kAlpha, alpha);
}

bool Bone::BoxContains(Vec2 world_point) const {
  // Moving the point into the bone's own space makes the live pose count without transforming the
  // box.
  const Vec2 point = ConvertToNodeSpace(world_point);
  bool inside = false;
  for (size_t i = 0; i < box_.size(); ++i) {
    const Vec2 a = box_[i];
    const Vec2 b = box_[(i + 1) % box_.size()];
    const bool spans = (a.y > point.y) != (b.y > point.y);
    // Counts the edges to the right of the point, and an odd number means inside. In a square from
    // 0 to 10, the point (4, 5) has one such edge and (-3, 5) has two. `spans` rules out level
    // edges, so b.y - a.y is not 0, and it counts a corner shared by two edges correctly.
    if (spans && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  return inside;
}

int Bone::IndexOf(std::string_view name) const {
  const auto display = std::ranges::find(displays_, name, &Display::name);
  // The first match wins, so a rig display named like the bone is found before an added picture.
  // An empty name never matches, even if a display has no name.
  return name.empty() || display == displays_.end() ? kNoDisplay : static_cast<int>(display - displays_.begin());
}

}  // namespace engine
