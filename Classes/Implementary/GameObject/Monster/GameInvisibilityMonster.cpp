/*
 * Builds a polygon window the size of a prop and shows the monster's picture only inside it, or
 * only outside it when inverted. Activation raises the window event, whose handler moves the
 * picture into a clipping node and binds the stencil shape to stencil_node_. UpdatePos then moves
 * that stencil while the picture stays put. Code that needs the picture goes through FindPicture,
 * because building the window puts it one level deeper in the tree.
 */
#include "Classes/Implementary/GameObject/Monster/GameInvisibilityMonster.h"

#include <cmath>
#include <numbers>

#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Classes/Implementary/GameObject/Prop/GameProp.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/ClippingNode.h"
#include "Engine/Scene/ShapeNode.h"
#include "Engine/UI/ImageView.h"

using namespace engine;
using namespace field;
using enum EMonsterEvent;

namespace {

// The parameters of the window event, and the values of its shape.
constexpr int kShapeParam = 2;
// The first parameter, read without an index, names the prop.
constexpr int kInvertedParam = 3;
enum EShape { kRectangle = 0, kOval = 1 };
constexpr int kOvalPoints = 200;

// A hit makes the monster leap over the prop and drop onto it.
constexpr float kLeapSeconds = 0.2f;
constexpr float kLeapHeight = 200;
constexpr float kPerchHeight = 40;

// Round the origin.
std::vector<Vec2> RectOutline(Size size) {
  // A size of 100 by 60 gives the corners (-50, -30), (50, -30), (50, 30) and (-50, 30), in order
  // round the edge.
  const Vec2 half = size.center();
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

// The loop stops before the full turn, so the first point is not repeated. With 4 points the
// outline is the right, top, left and bottom ends of the axes; with 0 it is empty.
std::vector<Vec2> OvalOutline(Size size, int points) {
  const Vec2 half = size.center();
  std::vector<Vec2> outline;
  for (int point = 0; point < points; ++point) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(point) / static_cast<float>(points);
    outline.push_back(half * Vec2(std::cos(angle), std::sin(angle)));
  }
  return outline;
}

}  // namespace

bool GameInvisibilityMonster::register_fsm() {
  if (!GameMonster::register_fsm()) return false;
  Listen(kWindow, &GameInvisibilityMonster::event_monster_init_invisibility_stencil);
  return true;
}

void GameInvisibilityMonster::Active() {
  GameMonster::Active();
  // The prop's area is measured during this call, so the prop must have its place and size by now.
  HandleFsmEvent(kWindow);
}

void GameInvisibilityMonster::Clear() {
  GameMonster::Clear();
  stencil_node_.Clear();
}

bool GameInvisibilityMonster::OnIdleMoment() {
  GameMonster::OnIdleMoment();
  return false;
}

bool GameInvisibilityMonster::OnActionMoment() {
  GameMonster::OnActionMoment();
  return false;
}

// The base's answer is dropped and the hit is accepted even without a prop to leap to.
bool GameInvisibilityMonster::OnHitMoment() {
  GameMonster::OnHitMoment();
  if (!current_positive() || !node() || !node()->parent()) return true;
  const Vec2 prop = current_positive()->GetWorldPosAR();
  // The first move is an offset and the second a place in the parent's space. From (200, 100) with
  // the prop at (500, 300) the offset is (300, 400), and the drop then ends 40 above the prop's
  // point.
  RunAction(
      act::Sequence(act::MoveBy(kLeapSeconds, prop - GetWorldPos() + Vec2(0, kLeapHeight)),
                    act::MoveTo(kLeapSeconds, node()->parent()->ConvertToNodeSpace(prop) + Vec2(0, kPerchHeight))));
  return true;
}

void GameInvisibilityMonster::OnHitEvent(const std::string& frame_name) {
  if (current_positive()) FollowFinalHit(frame_name);
}

// Once the window is built the picture lies inside its clipping: taken as the node's first child alone, a new picture
// would never reach it, and the monster would go on showing the old one.
Node* GameInvisibilityMonster::FindPicture() const {
  const auto first_child = [](const Node* parent) {
    return parent && parent->child_count() > 0 ? parent->children()[0].get() : nullptr;
  };
  Node* first = first_child(node());
  return dynamic_cast<ClippingNode*>(first) ? first_child(first) : first;
}

// An unknown id changes nothing. A known one makes the monster opaque again before the picture is
// loaded.
void GameInvisibilityMonster::RefreshImgRes(int res_id) {
  const StaticRes* picture = PictureById(res_id, {__func__});
  if (!picture) return;
  SetOpacity(kOpaque);
  if (auto* image = dynamic_cast<ImageView*>(FindPicture())) image->LoadPicture(picture->res_file());
}

void GameInvisibilityMonster::UpdatePos(Vec2 world_point) {
  if (!node()) return;
  // Each update shows the window again, so hiding it lasts only until the next one.
  SetStencilVisible(true);
  stencil_node_.GoPos(node()->ConvertToNodeSpace(world_point));
}

void GameInvisibilityMonster::event_monster_init_invisibility_stencil(int /*event*/) {
  // A later activation keeps the window it finds. Building another would wrap a picture that
  // already sits in a clipping node.
  if (!stencil_node_.is_node_null()) return;
  const GameProp* prop = PropById(events().Param(kWindow), {__func__});
  Node* picture = FindPicture();
  if (!prop || !picture) return;
  const Rect area = prop->GetObjAreaInWorld();
  const bool inverted = Utils::toBoolFromInt(events().Param(kWindow, kInvertedParam));
  // Any other shape value builds nothing and leaves the stencil unbound.
  const int shape = events().Param(kWindow, kShapeParam);
  if (shape == kRectangle) InitClippingNodeForRect(*picture, area, inverted);
  if (shape == kOval) InitClippingNodeForOval(*picture, area, kOvalPoints, inverted);
}

void GameInvisibilityMonster::InitClippingNodeForRect(Node& picture, const Rect& area, bool inverted) {
  InitClippingNode(picture, RectOutline(area.size), area.origin, inverted);
}

void GameInvisibilityMonster::InitClippingNodeForOval(Node& picture, const Rect& area, int points, bool inverted) {
  InitClippingNode(picture, OvalOutline(area.size, points), area.origin, inverted);
}

void GameInvisibilityMonster::InitClippingNode(Node& picture, const std::vector<Vec2>& outline, Vec2 place,
                                               bool inverted) {
  ShapeNode* window = ShapeNode::Create();
  window->AddPolygon(outline, Color::kYellow);
  window->set_position(place);

  ClippingNode* clip = ClippingNode::Create(window);
  // The clip matches the picture's size and is centred on it: for 200 by 100 it goes to (100, 50).
  clip->set_content_size(picture.content_size());
  clip->set_anchor_point({0.5f, 0.5f});
  clip->set_position(picture.content_size().center());
  clip->set_inverted(inverted);
  clip->AddChild(&picture);
  // In front of any debug outline in the list of children, where FindPicture looks.
  node()->AddChild(clip, -1);
  // Bound last, once the whole tree is joined, because a bound stencil is what tells the window
  // handler that the work is done.
  stencil_node_.InitObj(window, false);
}
