#include "Engine/Render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How many batches a quad may pass on its way back; it bounds the cost of the search.
constexpr size_t kLookBack = 12;

std::uint8_t Scale(int value, int factor) { return static_cast<std::uint8_t>((value * factor + 127) / 255); }

bool SameProgram(const Material* first, const Material* second) {
  if (first == second) return true;
  return first && second && first->program_key() == second->program_key() && first->uniforms().empty() &&
         second->uniforms().empty();
}

}  // namespace

Color Modulate(Color first, Color second) {
  return {Scale(first.r, second.r), Scale(first.g, second.g), Scale(first.b, second.b), Scale(first.a, second.a)};
}

Color Premultiplied(Color color) { return color.a == 255 ? color : Modulate(color, {color.a, color.a, color.a, 255}); }

bool Renderer::Batch::Takes(const Brush& brush) const {
  return texture.get() == brush.texture && blend == brush.blend && SameProgram(material, brush.material);
}

bool Renderer::Batch::Overlaps(const Box& box) const {
  return std::any_of(boxes.rbegin(), boxes.rend(), [&](const Box& drawn) { return drawn.Overlaps(box); });
}

Renderer::Renderer(std::unique_ptr<Device> device) : device_(std::move(device)) { Device::set_current(device_.get()); }

Renderer::~Renderer() {
  if (&Device::Current() == device_.get()) Device::set_current(nullptr);
}

float Renderer::pixels_per_unit() const {
  if (passes_.empty()) return 1;
  const RenderTarget& target = passes_.back().target;
  return static_cast<float>(target.viewport.height) / target.world.height;
}

void Renderer::PushTarget(const RenderTarget& target) {
  Flush();
  passes_.push_back({target, scissors_.size()});
  ApplyPass();
}

void Renderer::PopTarget() {
  if (passes_.empty()) return;
  Flush();
  passes_.pop_back();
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
  device_->SetScissor(PixelRect{target.viewport.x + left, target.viewport.y + bottom,
                                std::max(0, pixels(window_.right) - left), std::max(0, pixels(window_.top) - bottom)});
}

void Renderer::BeginMask(bool inverted, float alpha_threshold) {
  Flush();
  device_->WriteMask(passes_.back().masks, inverted, alpha_threshold);
}

void Renderer::ApplyMask() {
  Flush();
  device_->UseMasks(++passes_.back().masks);
}

void Renderer::PopMask() {
  Flush();
  device_->UseMasks(--passes_.back().masks);
}

void Renderer::DrawRect(const Brush& brush, const Transform& transform, const Rect& rect, const Rect& region,
                        Color color) {
  const Size texels = brush.texture ? brush.texture->size() : Size{1, 1};
  const float left = region.min_x() / texels.width;
  const float right = region.max_x() / texels.width;
  const float top = region.min_y() / texels.height;
  const float bottom = region.max_y() / texels.height;
  const Color ink = Premultiplied(color);
  const auto corner = [&](float x, float y, float u, float v) {
    return Vertex{transform.a * x + transform.c * y + transform.tx, transform.b * x + transform.d * y + transform.ty, u,
                  v, ink};
  };
  DrawQuad(brush, {corner(rect.min_x(), rect.min_y(), left, bottom), corner(rect.max_x(), rect.min_y(), right, bottom),
                   corner(rect.max_x(), rect.max_y(), right, top), corner(rect.min_x(), rect.max_y(), left, top)});
}

void Renderer::DrawQuad(const Brush& brush, const Quad& quad) {
  Box box{quad[0].x, quad[0].y, quad[0].x, quad[0].y};
  for (const Vertex& vertex : quad) {
    box = {std::min(box.left, vertex.x), std::min(box.bottom, vertex.y), std::max(box.right, vertex.x),
           std::max(box.top, vertex.y)};
  }
  if (!box.Overlaps(window_)) return;
  Batch& batch = BatchFor(brush, box);
  batch.vertices.insert(batch.vertices.end(), quad.begin(), quad.end());
  batch.boxes.push_back(box);
}

Renderer::Batch& Renderer::BatchFor(const Brush& brush, const Box& box) {
  const size_t oldest = batch_count_ > kLookBack ? batch_count_ - kLookBack : 0;
  for (size_t i = batch_count_; i-- > oldest;) {
    if (batches_[i].Takes(brush)) return batches_[i];
    if (batches_[i].Overlaps(box)) break;
  }
  if (batch_count_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batch_count_++];
  batch.texture = brush.texture;
  batch.material = brush.material;
  batch.blend = brush.blend;
  return batch;
}

void Renderer::Flush() {
  for (Batch& batch : std::span(batches_).first(batch_count_)) {
    device_->DrawQuads({batch.texture, batch.material, batch.blend}, batch.vertices);
    ++draw_calls_;
    batch.vertices.clear();
    batch.boxes.clear();
    batch.texture.reset();
    batch.material.reset();
  }
  batch_count_ = 0;
}

}  // namespace engine
