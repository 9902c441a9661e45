/*
 * Draws nodes into a texture by making it the renderer's target for a while. Begin pushes the
 * target and End pops it, so the two must be paired; Clear and ReadBack do both themselves.
 * Colours are premultiplied in the texture and converted back when read.
 */
#include "Engine/Scene/RenderTexture.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Stage.h"

namespace engine {
namespace {

void DrawInto(Texture* texture) {
  Stage::Shared().renderer().PushTarget({texture, {0, 0, texture->width(), texture->height()}, texture->size()});
}

}  // namespace

RenderTexture* RenderTexture::Create(int width, int height) {
  if (width <= 0 || height <= 0) {
    LogError("A render texture cannot be {} x {}", width, height);
    return nullptr;
  }
  auto* node = Make<RenderTexture>();
  node->sprite_ = Sprite::CreateWithTexture(Texture::Create(width, height));
  // Undoes the bottom-first row order, so that the drawing shows upright.
  node->sprite_->set_flipped_y(true);
  node->AddPart(node->sprite_);
  return node;
}

void RenderTexture::Begin() { DrawInto(texture()); }

void RenderTexture::BeginWithClear(Color color) {
  Begin();
  Stage::Shared().renderer().Clear(Premultiplied(color));
}

// Starts from a default draw state, so the transforms and tints of the node's parents do not
// count.
void RenderTexture::Paint(Node& node) { node.Visit(Stage::Shared().renderer(), {}); }

void RenderTexture::End() { Stage::Shared().renderer().PopTarget(); }

void RenderTexture::Clear(Color color) {
  BeginWithClear(color);
  End();
}

Bitmap RenderTexture::ReadBack(bool upright) const {
  Renderer& renderer = Stage::Shared().renderer();
  DrawInto(texture());
  Bitmap bitmap = renderer.ReadPixels(texture()->width(), texture()->height());
  renderer.PopTarget();
  bitmap.Unpremultiply();
  if (upright) bitmap.FlipVertically();
  return bitmap;
}

bool RenderTexture::Save(const std::string& path) const { return ReadBack().Save(path); }

}  // namespace engine
