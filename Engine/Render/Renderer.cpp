/*
 * Turns rectangles and quads into world space vertices and gathers them into batches that Flush
 * hands to the device. Changes of target, scissor or mask flush first, so waiting quads are drawn
 * under the state they were issued in. ApplyScissor keeps window_, the visible part of the world,
 * and the draw methods drop what lies outside it. Scissors and masks belong to the target on top
 * of passes_, so one must be pushed before they are used.
 */
#include "Engine/Render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How many batches a quad may pass on its way back; it bounds the cost of the search.
constexpr size_t kLookBack = 12;
// The room that a batch first makes, in quads.
constexpr size_t kFirstQuads = 64;

// Adding 127 rounds to the nearest: 128 by 128 gives 16511 / 255 = 64. A factor of 255 leaves the
// value as it is.
std::uint8_t Scale(int value, int factor) { return static_cast<std::uint8_t>((value * factor + 127) / 255); }

}  // namespace

Color Modulate(Color first, Color second) {
  return {Scale(first.r, second.r), Scale(first.g, second.g), Scale(first.b, second.b), Scale(first.a, second.a)};
}

bool Renderer::SameProgram(const Material* first, const Material* second) {
  // Uniform values are not compared, so two materials that have any are kept apart even if their
  // programs are equal.
  return first && second && first->program_key() == second->program_key() && first->uniforms().empty() &&
         second->uniforms().empty();
}

bool Renderer::Batch::Overlaps(const Box& box) const {
  // The bounds settle most cases cheaply; the boxes matter when the new quad falls in a gap
  // between drawn ones.
  if (quads == 0 || !bounds.Overlaps(box)) return false;
  // Boxes past `quads` are left over from earlier frames and must not count.
  const std::span<const Box> drawn = std::span(boxes).first(quads);
  return std::any_of(drawn.rbegin(), drawn.rend(), [&](const Box& other) { return other.Overlaps(box); });
}

void Renderer::Batch::Grow() {
  // Goes from 0 to 64, 128, 256 quads. Growing may move the vertices, so a pointer from Add holds
  // only until the next Add.
  boxes.resize(std::max(kFirstQuads, 2 * quads));
  vertices.resize(4 * boxes.size());
}

Renderer::Renderer(std::unique_ptr<Device> device) : device_(std::move(device)) { Device::set_current(device_.get()); }

Renderer::~Renderer() {
  // Another renderer may have set its own device since, and that one has to stay current.
  if (&Device::Current() == device_.get()) Device::set_current(nullptr);
}

float Renderer::pixels_per_unit() const {
  if (passes_.empty()) return 1;
  const RenderTarget& target = passes_.back().target;
  // A viewport 720 pixels high that shows 360 units gives 2.
  return static_cast<float>(target.viewport.height) / target.world.height;
}

void Renderer::PushTarget(const RenderTarget& target) {
  Flush();
  // Scissors below this index belong to outer targets and do not clip this one.
  passes_.push_back({target, scissors_.size()});
  ApplyPass();
}

void Renderer::PopTarget() {
  if (passes_.empty()) return;
  Flush();
  passes_.pop_back();
  // The outer target gets back its own mask count and its innermost scissor.
  if (!passes_.empty()) ApplyPass();
}

void Renderer::ApplyPass() {
  device_->SetTarget(passes_.back().target);
  device_->UseMasks(passes_.back().masks);
  ApplyScissor();
}

void Renderer::Clear(Color color) {
  Flush();
  device_->Clear(color);
}

Bitmap Renderer::ReadPixels(int width, int height) {
  Flush();
  return device_->ReadPixels(width, height);
}

void Renderer::PushScissor(const Rect& world) {
  Flush();
  // Cutting with the present window means a nested scissor can only shrink what is seen.
  // Rectangles that do not meet leave left beyond right, which ApplyScissor turns into an empty
  // box.
  scissors_.push_back({std::max(window_.left, world.min_x()), std::max(window_.bottom, world.min_y()),
                       std::min(window_.right, world.max_x()), std::min(window_.top, world.max_y())});
  ApplyScissor();
}

void Renderer::PopScissor() {
  Flush();
  scissors_.pop_back();
  ApplyScissor();
}

void Renderer::ApplyScissor() {
  const RenderTarget& target = passes_.back().target;
  if (scissors_.size() == passes_.back().first_scissor) {
    window_ = {0, 0, target.world.width, target.world.height};
    return device_->SetScissor(std::nullopt);
  }
  window_ = scissors_.back();
  const auto pixels = [scale = pixels_per_unit()](float units) { return static_cast<int>(std::lround(units * scale)); };
  const int left = pixels(window_.left);
  const int bottom = pixels(window_.bottom);
  // Edges are rounded rather than sizes, so neighbours share an edge: at 1.5 pixels a unit, the
  // units 0 to 1 and 1 to 2 cover pixels 0 to 2 and 2 to 3.
  device_->SetScissor(PixelRect{target.viewport.x + left, target.viewport.y + bottom,
                                std::max(0, pixels(window_.right) - left), std::max(0, pixels(window_.top) - bottom)});
}

void Renderer::BeginMask(bool inverted, float alpha_threshold) {
  Flush();
  // The count before the increment is the new mask's layer: the first is written as layer 0, and
  // ApplyMask then puts 1 mask to use.
  device_->WriteMask(passes_.back().masks, inverted, alpha_threshold);
}

void Renderer::ApplyMask() {
  // The quads still waiting are the mask's shape and must reach the device before it leaves mask
  // writing.
  Flush();
  device_->UseMasks(++passes_.back().masks);
}

void Renderer::PopMask() {
  Flush();
  device_->UseMasks(--passes_.back().masks);
}

void Renderer::DrawRect(const Brush& brush, const Transform& transform, const Rect& rect, const Rect& region,
                        Color color) {
  // Each corner is a x + c y + tx, b x + d y + ty; the products are shared between corners.
  const float ax0 = transform.a * rect.min_x(), ax1 = transform.a * rect.max_x();
  const float bx0 = transform.b * rect.min_x(), bx1 = transform.b * rect.max_x();
  const float cy0 = transform.c * rect.min_y(), cy1 = transform.c * rect.max_y();
  const float dy0 = transform.d * rect.min_y(), dy1 = transform.d * rect.max_y();
  // The order is min x min y, max x min y, max x max y, min x max y; the texture coordinates below
  // rely on it.
  const Vec2 corners[] = {{ax0 + cy0 + transform.tx, bx0 + dy0 + transform.ty},
                          {ax1 + cy0 + transform.tx, bx1 + dy0 + transform.ty},
                          {ax1 + cy1 + transform.tx, bx1 + dy1 + transform.ty},
                          {ax0 + cy1 + transform.tx, bx0 + dy1 + transform.ty}};
  const Box box = Box::Around(corners);
  if (!box.Overlaps(window_)) return;

  // Without a texture the division is by 1, which keeps the coordinates finite.
  const Size texels = brush.texture ? brush.texture->size() : Size{1, 1};
  const float left = region.min_x() / texels.width;
  const float right = region.max_x() / texels.width;
  const float top = region.min_y() / texels.height;
  const float bottom = region.max_y() / texels.height;
  const Color ink = Premultiplied(color);
  Vertex* vertex = BatchFor(brush, box).Add(box);
  // World y goes up while the region's y goes down from the top, so the corners at min y take the
  // region's max y.
  vertex[0] = {corners[0].x, corners[0].y, left, bottom, ink};
  vertex[1] = {corners[1].x, corners[1].y, right, bottom, ink};
  vertex[2] = {corners[2].x, corners[2].y, right, top, ink};
  vertex[3] = {corners[3].x, corners[3].y, left, top, ink};
}

void Renderer::DrawQuad(const Brush& brush, const Quad& quad) {
  const Vec2 corners[] = {
      {quad[0].x, quad[0].y}, {quad[1].x, quad[1].y}, {quad[2].x, quad[2].y}, {quad[3].x, quad[3].y}};
  const Box box = Box::Around(corners);
  if (!box.Overlaps(window_)) return;
  // The vertices are copied as they are, so their colours must be premultiplied already.
  std::ranges::copy(quad, BatchFor(brush, box).Add(box));
}

Renderer::Batch& Renderer::FindBatch(const Brush& brush, const Box& box) {
  // With 20 batches waiting, those from 19 down to 8 are tried.
  const size_t oldest = batch_count_ > kLookBack ? batch_count_ - kLookBack : 0;
  for (size_t i = batch_count_; i-- > oldest;) {
    // Joining comes before the overlap test, since a quad added to a batch is still drawn after
    // all that is in it. Only a batch that would be passed over has to be clear of the box.
    if (batches_[i].Takes(brush)) return batches_[i];
    if (batches_[i].Overlaps(box)) break;
  }
  if (batch_count_ == batches_.size()) batches_.emplace_back();
  // A reused slot has its vectors' memory from before and no quads, as Flush left it.
  Batch& batch = batches_[batch_count_++];
  batch.texture = brush.texture;
  batch.material = brush.material;
  batch.blend = brush.blend;
  return batch;
}

void Renderer::Flush() {
  for (Batch& batch : std::span(batches_).first(batch_count_)) {
    device_->DrawQuads({batch.texture, batch.material, batch.blend}, std::span(batch.vertices).first(4 * batch.quads));
    ++draw_calls_;
    batch.quads = 0;
    // Dropping the references matters to TextureCache, which takes a texture for unused when only
    // the cache holds it.
    batch.texture.reset();
    batch.material.reset();
  }
  batch_count_ = 0;
}

}  // namespace engine
