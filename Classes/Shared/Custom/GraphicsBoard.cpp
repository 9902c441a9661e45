/*
 * Lets a finger paint on a picture by stamping a brush sprite into an off-screen layer of the
 * picture's size. The layer's texture is bound to the picture's material, and the shader chosen by
 * the mode combines the two, so paint shows without touching the picture itself. Strokes arrive
 * through BrushClick, BrushMove or the queued BrushMoveIntelligent and all end in Stamp. Brush and
 * eraser share one stamp and differ in its blend. A board made empty can paint only after CopyFrom
 * has given it a layer and a stamp.
 */
#include "Classes/Shared/Custom/GraphicsBoard.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>

#include "Engine/Base/Log.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/ShapeNode.h"

using namespace engine;
using namespace painting;
using enum EGraphicsBoardMode;

namespace {

constexpr float kLongestSegment = 200;
constexpr Vec2 kFrameMargin{20, 20};
constexpr char kStrokeKey[] = "stroke";

void FillWhite(RenderTexture& layer, Node* on_top) {
  layer.BeginWithClear(Color::kWhite);
  if (on_top) layer.Paint(*on_top);
  layer.End();
}

Material* LoadShader(EGraphicsBoardMode mode) {
  struct ShaderFiles {
    const char* vertex;
    const char* fragment;
  };
  static const std::map<EGraphicsBoardMode, ShaderFiles> kFiles = {
      {kColor, {"Shaders/GraphicsBoard_Color.vsh", "Shaders/GraphicsBoard_Color.fsh"}},
      {kColorWithPalette, {"Shaders/GraphicsBoard_ColorWithPalette.vsh", "Shaders/GraphicsBoard_ColorWithPalette.fsh"}},
      {kColorWithStencil, {"Shaders/GraphicsBoard_ColorWithStencil.vsh", "Shaders/GraphicsBoard_ColorWithStencil.fsh"}},
      {kStencil, {"Shaders/GraphicsBoard_Stencil.vsh", "Shaders/GraphicsBoard_Stencil.fsh"}},
      {kEraserWithPalette,
       {"Shaders/GraphicsBoard_EraserWithPalette.vsh", "Shaders/GraphicsBoard_EraserWithPalette.fsh"}},
      {kColorAsBG, {"Shaders/GraphicsBoard_ColorAsBG.vsh", "Shaders/GraphicsBoard_ColorAsBG.fsh"}}};
  const auto files = kFiles.find(mode);
  // A mode without shaders, such as kNone, gives null, and SetShader then leaves the picture with
  // no material.
  return files == kFiles.end() ? nullptr : Material::Load(files->second.vertex, files->second.fragment);
}

}  // namespace

GraphicsBoard* GraphicsBoard::Create(const Rect& rect, const std::string& graphicsFile, bool withBackground,
                                     Color color) {
  RenderTexture* sheet = CreateLayer(rect.size);
  if (!sheet) return nullptr;
  FillWhite(*sheet, withBackground ? CreateBGDrawNode(sheet->size(), kFrameMargin) : nullptr);
  return Create(Sprite::CreateWithTexture(sheet->texture()), Sprite::Create(graphicsFile),
                withBackground ? kColorAsBG : kColor, color);
}

GraphicsBoard* GraphicsBoard::Create(const std::string& nativeFile, const std::string& graphicsFile,
                                     EGraphicsBoardMode mode, Color color) {
  return Create(LoadWholeSprite(nativeFile), Sprite::Create(graphicsFile), mode, color);
}

GraphicsBoard* GraphicsBoard::Create(Sprite* picture, Sprite* brush, EGraphicsBoardMode mode, Color color) {
  GraphicsBoard* board = Create();
  // InitWithFile refuses a null picture or brush, so the other overloads can pass on what they
  // loaded without checking it.
  return board->InitWithFile(picture, brush, mode, color) ? board : nullptr;
}

GraphicsBoard* GraphicsBoard::Create() { return Make<GraphicsBoard>(); }

Node* GraphicsBoard::CreateBGDrawNode(Size size, Vec2 margin) {
  ShapeNode* sheet = ShapeNode::Create();
  // The rectangle is laid out around the node's origin and then moved to the middle. For 400 x 300
  // with a margin of 20 it starts at (-180, -130) and measures 360 x 260, which leaves 20 free on
  // every side.
  sheet->AddRect({margin - size.center(), Size(size.vec() - 2.0f * margin)}, kPaper);
  sheet->set_position(size.center());
  return sheet;
}

bool GraphicsBoard::InitWithFile(Sprite* picture, Sprite* brush, EGraphicsBoardMode mode, Color color) {
  if (!picture || !brush) return false;
  layer_ = CreateLayer(picture->content_size());
  if (!layer_) return false;
  picture_ = picture;
  picture->set_blend(kBlendNormal);
  AddChild(picture);
  SetBrush(brush, color);
  // The mode has to be known before the clear, which draws a framed sheet for kColorAsBG and
  // leaves the layer transparent for the others.
  SetShader(mode);
  ClearRenderTexture();
  return true;
}

// Nothing to copy from, or an empty board, would be read through null, and copying itself would clear the very paint
// it is about to copy: each leaves the board as it is, and the first two are told.
void GraphicsBoard::CopyFrom(const GraphicsBoard* other) {
  if (!Verify(other) || other == this || !Verify(other->layer_ && other->stamp_)) return;
  if (!picture_) AddChild(picture_ = Sprite::Create());
  picture_->set_picture(other->picture_->picture());
  picture_->set_anchor_point(other->picture_->anchor_point());
  if (!stamp_) SetBrush(Sprite::Create(), Color::kWhite);
  // Only the picture of the stamp is taken over; its colour and blend stay this board's own.
  stamp_->set_picture(other->stamp_->picture());
  if (!layer_) layer_ = CreateLayer(picture_->content_size());
  ClearRenderTexture();

  // The paint is drawn across into this board's own layer, so later strokes on either board do not
  // show on the other.
  Sprite* paint = Sprite::CreateWithTexture(other->layer_->texture());
  paint->set_flipped_y(true);
  layer_->Begin();
  PaintCentred(*layer_, *paint);
  layer_->End();
  SetShader(other->mode_);
}

void GraphicsBoard::SetShader(EGraphicsBoardMode mode) {
  // The mode is kept even while there is nothing to shade, because ClearRenderTexture reads it
  // too.
  mode_ = mode;
  if (!picture_ || !layer_) return;
  Material* material = LoadShader(mode);
  CheckDeviceError();
  picture_->set_material(material);
  CheckDeviceError();
  if (!material) return;
  // The material holds on to this one texture, so a board that gets a new layer needs SetShader
  // again, as CopyFrom does at its end.
  material->SetTexture("u_texture1", layer_->texture());
  if (mode == kColorAsBG) material->SetVec4("filter_color", 1, 1, 1, 1);
  CheckDeviceError();
}

void GraphicsBoard::SetBrush(Sprite* stamp, Color color) {
  // Null means that the present stamp stays and only its colour and blend are set anew.
  if (stamp) stamp_ = stamp;
  if (stamp_) MakeBrush(*stamp_, color);
}

void GraphicsBoard::SetEraser(Sprite* stamp, bool fillBlack) {
  if (stamp) stamp_ = stamp;
  // The eraser is the same stamp with another blend, so it stays in force until SetBrush is
  // called.
  if (stamp_) stamp_->set_blend(kBlendErase);
  if (fillBlack) ClearRenderTexture(Color::kBlack);
}

// No flag records the tool: it is read from the stamp's blend, and changing that blend elsewhere
// changes the answer.
bool GraphicsBoard::IsBrushOrEraser() const { return stamp_ && stamp_->blend().source == EBlendFactor::kOne; }

// Painting needs both the layer and a stamp, and each one missing is told: a board made empty for a copy is told twice.
void GraphicsBoard::BrushClick(Vec2 point) {
  const bool has_layer = Verify(layer_);
  if (Verify(stamp_) && has_layer) Stamp({point});
}

void GraphicsBoard::BrushMove(Vec2 from, Vec2 to) {
  const bool has_layer = Verify(layer_);
  if (Verify(stamp_) && has_layer) Stamp(StrokePoints(from, to, true));
}

// A board without paint still queues the stroke: each segment is told again when its frame comes, and one that waits
// for a copy is drawn once the copy has given the board its paint.
void GraphicsBoard::BrushMoveIntelligent(Vec2 from, Vec2 to) {
  Verify(layer_);
  Verify(stamp_);
  float length = glm::distance(from, to);
  if (length < 1) return;
  // A short stroke is drawn at once only when nothing waits; otherwise it would overtake the
  // earlier segments.
  if (pending_strokes().empty() && length <= kLongestSegment) return BrushMove(from, to);
  // Cuts the stroke into pieces of 200, with length always the distance still to go. From (0, 0)
  // to (500, 0) it queues 0 to 200 and 200 to 400 here, and the last 100 after the loop.
  while (length > kLongestSegment) {
    const Vec2 end = from + (to - from) * (kLongestSegment / length);
    pending_strokes_.push_back({from, end});
    from = end;
    length -= kLongestSegment;
  }
  pending_strokes_.push_back({from, to});
  // The callback is not stopped when the queue runs empty, so a later stroke usually finds it in
  // place and must not schedule it twice.
  if (!IsScheduled(kStrokeKey)) Schedule(kStrokeKey, [this](float dt) { BrushMoveIntelligentUpdate(dt); });
}

void GraphicsBoard::BrushMoveIntelligentUpdate(float /*dt*/) {
  // Each call draws one segment, which spreads a long stroke over several frames: the 500 above
  // takes three.
  if (pending_strokes().empty()) return;
  BrushMove(pending_strokes().front().from, pending_strokes().front().to);
  pending_strokes_.pop_front();
}

void GraphicsBoard::ClearRenderTexture() {
  // Without a layer this falls through to the overload below, which checks for it.
  if (layer_ && mode_ == kColorAsBG) return FillWhite(*layer_, CreateBGDrawNode(layer_->size(), kFrameMargin));
  ClearRenderTexture(Color::kTransparent);
}

void GraphicsBoard::ClearRenderTexture(Color color) {
  if (layer_) layer_->Clear(color);
}

void GraphicsBoard::ClearRenderTextureWithNode(Node& node) {
  if (layer_) FillWhite(*layer_, &node);
}

void GraphicsBoard::ClearRenderTextureSlowly(float seconds) {
  if (layer_) slow_clear_.Start(*this, seconds, [this](float dt) { ClearRenderScheduleCallback(dt); });
}

void GraphicsBoard::ClearRenderScheduleCallback(float dt) {
  const Size size = layer_ ? layer_->size() : Size();
  // The last argument is half the layer's longer side: 300 for a layer of 600 x 400, and 0 without
  // a layer.
  slow_clear_.Step(*this, layer_, dt, std::max(size.width, size.height) / 2);
}

void GraphicsBoard::ReplaceDisplay(Sprite& sprite) {
  if (!Verify(layer_)) return;
  // Onto a clear layer in every mode: this blend would add the sprite to a framed sheet and turn it all white.
  sprite.set_blend({EBlendFactor::kOne, EBlendFactor::kSrcAlpha});
  layer_->BeginWithClear(Color::kTransparent);
  PaintCentred(*layer_, sprite);
  layer_->End();
}

bool GraphicsBoard::SaveBlendTex() const { return layer_ && SaveToWritableFolder(*layer_); }

void GraphicsBoard::set_position(Vec2 position) {
  Node::set_position(position);
  painting::FollowHolder(layer_, *this);
}

void GraphicsBoard::set_anchor_point(Vec2 anchor) {
  Node::set_anchor_point(anchor);
  // The picture has to share the board's anchor, or it would be drawn away from where CornerWithin
  // places it.
  if (picture_) picture_->set_anchor_point(anchor);
}

Size GraphicsBoard::graphics_board_size() const { return Verify(layer_) ? layer_->size() : Size(); }

Vec2 GraphicsBoard::CornerWithin(const Node& holder) const {
  // The position and anchor come from the holder but the size from this board's picture, so the
  // result is right only if the picture is placed by that same anchor. With anchor (0, 0) it is
  // the holder's position itself.
  return holder.position() - (picture_ ? picture_->content_size() : Size()).vec() * holder.anchor_point();
}

void GraphicsBoard::Stamp(const std::vector<Vec2>& points) {
  // A copy does the stamping, so that the caller's sprite stays where it is.
  Sprite* copy = Sprite::Create(stamp_->picture());
  copy->set_color(stamp_->color());
  copy->set_opacity(stamp_->opacity());
  copy->set_blend(stamp_->blend());
  copy->set_scale(stamp_->scale_xy());
  // All points of a stroke are painted between one Begin and one End.
  layer_->Begin();
  renderBrushBefore();
  // Points count from the same origin as the board's position, so a board at (30, 0) paints a
  // point at (100, 50) at (70, 50) of its layer.
  for (const Vec2 point : points) renderBrush(*copy, point - position());
  renderBrushAfter();
  layer_->End();
}

void GraphicsBoard::renderBrush(Sprite& sprite, Vec2 point) {
  // The layer counts y from the opposite edge: in one 300 high, a point at y 50 is painted at 250.
  // The stamp is flipped to go with it, or it would show upside down.
  sprite.set_position(point.x, layer_->size().height - point.y);
  sprite.set_flipped_y(true);
  layer_->Paint(sprite);
}
