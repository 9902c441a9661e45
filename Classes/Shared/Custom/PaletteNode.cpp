/*
 * Paints with a sprite into an offscreen layer, and lets each kind of node decide by blending and
 * clipping what the paint does. Each create function runs InitPalette first and gives up if it
 * fails, because the later steps use the brush, palette and layer without checking them. Clicks
 * and strokes both end in Stamp, which opens the layer, sets the brush's blend and calls
 * renderBrush for each point inside. EraserPaletteNode overrides that hook to switch between brush
 * and eraser.
 */
#include "Classes/Shared/Custom/PaletteNode.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/ClippingNode.h"

using namespace engine;
using enum EBlendFactor;

namespace {

// The alpha that the layer must pass for the picture to show: a brush shows it only where it has painted nearly
// opaque, and an inverted brush hides it only where it has taken nearly all away.
constexpr float kShownThreshold = 0.85f;
constexpr float kInvertedThreshold = 0.15f;

}  // namespace

void BasePaletteNode::ClearRenderTextureSlowly() {
  slow_clear_.Start(*this, painting::kSlowClearSeconds, [this](float dt) { ClearRenderScheduleCallback(dt); });
}

void BasePaletteNode::ClearRenderScheduleCallback(float dt) {
  slow_clear_.Step(*this, layer_, dt, layer_->size().width / 2);
}

void BasePaletteNode::setBrush(Sprite* brush) {
  const bool had_brush = Verify(brush_, "m_pBrush can not be null!");
  // Every click stamps the brush, so a null one is refused and the current one stays.
  if (!Verify(brush)) return;
  // The new brush takes over the old one's blend; Stamp sets it again before each stroke.
  if (had_brush) brush->set_blend(brush_->blend());
  brush_ = brush;
}

bool BasePaletteNode::InitPalette(Sprite* brush, Sprite* palette) {
  if (!Verify(brush, "pBrush can not be null") || !Verify(palette, "pPalette can not be null")) return false;
  brush_ = brush;
  palette_ = palette;
  layer_ = painting::CreateLayer(palette->content_size());
  if (!Verify(layer_, "m_pRenderTex can not be null")) return false;
  // Centred at half its size, the layer has its lower left corner on the node's origin, which is
  // what Stamp counts from.
  layer_->set_position(layer_->size().center());
  return true;
}

void BasePaletteNode::PaintPalette(Blend blend) {
  palette_->set_blend(blend);
  layer_->Begin();
  layer_->Paint(*palette_);
  layer_->End();
}

void BasePaletteNode::StampWith(Sprite& stamp, Vec2 point) {
  stamp.set_position(point);
  layer_->Paint(stamp);
}

void BasePaletteNode::Stamp(const std::vector<Vec2>& points) {
  // With the node at (100, 50) and a layer of 200 by 100, the point (150, 80) is stamped at (50,
  // 30), while (90, 80) is dropped, even if the stamp is wide enough to overlap the edge.
  const Rect area{position(), layer_->size()};
  layer_->Begin();
  renderBrushBefore();
  // Set on every stroke, so a blend function changed since the last one takes effect.
  brush_->set_blend(brush_blend_func());
  for (const Vec2 point : points) {
    if (area.Contains(point)) renderBrush(point - area.origin);
  }
  renderBrushAfter();
  layer_->End();
}

ColorPaletteNode* ColorPaletteNode::create(Sprite* brush, Sprite* palette) {
  auto* node = Autoreleased(new ColorPaletteNode);
  if (!node->InitPalette(brush, palette)) return nullptr;
  node->AddChild(node->layer_);
  // The palette has to be in the layer before any brush: the blend below scales colour by the
  // alpha already there, so an empty layer would take none.
  node->PaintPalette({kSrcAlpha, kOneMinusSrcAlpha});
  // Colour lands in proportion to the alpha that is there.
  node->setBrushBlendFunc({kDstAlpha, kOneMinusSrcAlpha});
  return node;
}

StencilPaletteNode* StencilPaletteNode::create(Sprite* brush, Sprite* palette) {
  auto* node = Autoreleased(new StencilPaletteNode);
  if (!node->InitPalette(brush, palette)) return nullptr;
  // The layer is not drawn itself but serves as the stencil; the palette, as the clipping node's
  // child, shows where the layer's alpha passes the threshold.
  node->clipping_node_ = ClippingNode::Create(node->layer_);
  node->clipping_node()->set_content_size(palette->content_size());
  node->clipping_node()->AddChild(palette);
  node->AddChild(node->clipping_node());
  // Needs the clipping node to be set, since it chooses the threshold as well as the blend.
  node->setBrushInverted(false);
  return node;
}

void StencilPaletteNode::setBrushInverted(bool inverted) {
  brush_inverted_ = inverted;
  // An inverted brush adds nothing and only scales down what is there. At alpha 0.5 it takes a
  // full layer to 0.5, 0.25 and 0.125, so the third stamp falls below 0.15 and hides the picture.
  setBrushBlendFunc({inverted ? kZero : kSrcAlpha, kOneMinusSrcAlpha});
  if (Verify(clipping_node(), "m_pClipStencil can not be null!"))
    clipping_node()->set_alpha_threshold(inverted ? kInvertedThreshold : kShownThreshold);
}

EraserPaletteNode* EraserPaletteNode::create(Sprite* brush, Sprite* palette, Sprite* eraser, bool drawPalette) {
  auto* node = Autoreleased(new EraserPaletteNode);
  if (!node->InitPalette(brush, palette) || !Verify(eraser, "pEraser can not be null")) return nullptr;
  node->eraser_ = eraser;
  // Set once here and handed on by setEraser, because Stamp sets the blend of the brush only.
  eraser->set_blend(kBlendErase);
  node->setBrushBlendFunc(kBlendAdditive);
  node->AddChild(node->layer_);
  if (drawPalette) node->PaintPalette(kBlendNormal);
  return node;
}

void EraserPaletteNode::setEraser(Sprite* eraser) {
  const bool had_eraser = Verify(eraser_);
  // Cleaning stamps the eraser, so a null one is refused and the current one stays.
  if (!Verify(eraser)) return;
  if (had_eraser) eraser->set_blend(eraser_->blend());
  eraser_ = eraser;
}

void EraserPaletteNode::renderBrush(Vec2 point) {
  if (!cleaning_) return StampWith(*getBrush(), point);
  // The eraser goes through the same stroke as the brush, with the same points, and differs only
  // in its sprite and blend.
  if (Verify(eraser_, "m_pEraser can not be null")) StampWith(*eraser_, point);
}

void EraserPaletteNode::GLMin(bool on) {
  // Passes the vertex colour through without reading the texture, so the picture's own shape and
  // transparency do not show.
  constexpr char kFlatColor[] = "varying vec4 v_fragmentColor;\nvoid main() { gl_FragColor = v_fragmentColor; }";
  palette_->set_material(on ? Material::Create({}, kFlatColor, "GLMin") : nullptr);
  CheckDeviceError();
}
