/*
 * Moves, scales, fades and locks one scene node, and can put it back as it was. InitObj binds the
 * node and, when capturing, records its geometry, opacity and parent; GoInitial writes them back
 * through virtual setters, so subclasses can step in. Ready and Active switch between hidden and
 * usable, and Clear lets the node go. The node is held weakly, so the setters test it on each
 * call.
 */
#include "Classes/Implementary/GameObject/GameObject.h"

#include <cmath>

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextAtlas.h"
#include "Engine/UI/Widget.h"

using namespace engine;

namespace {

constexpr float kTurnSeconds = 0.5f;
// Tolerance on each axis, since float positions seldom match exactly: an offset of 0.0005 counts
// as in place, 0.002 does not.
constexpr float kSamePlace = 0.001f;

}  // namespace

// The Ref base starts fresh rather than being copied from the other object.
GameObject::GameObject(const GameObject& other) : Ref() { *this = other; }

// lifetime_ is left out on purpose of ownership: callbacks guarded by this object end with its own
// clearing, not with the source's.
GameObject& GameObject::operator=(const GameObject& other) {
  obj_type_ = other.obj_type_;
  initial_ = other.initial_;
  is_lock_ = other.is_lock_;
  node_ = other.node_;
  return *this;
}

void GameObject::InitObj(Node* node, bool capture) {
  node_ = node;
  // A null node still replaces the old one, but the initial state stays as it was.
  if (!node || !capture) return;
  CaptureGeometry(*node);
  initial_.opacity = node->opacity();
  initial_.parent = node->parent();
}

void GameObject::Copy2Initial(const GameObject& other) {
  if (!other.node()) return;
  CaptureGeometry(*other.node());
  // Capturing in InitObj does not record the 3D rotation, so it is read separately here.
  initial_.rotate3d = other.node()->rotation3d();
}

void GameObject::CaptureGeometry(const Node& from) {
  initial_.pos = from.position();
  initial_.scale = from.scale_xy();
  initial_.rotate = from.rotation_xy();
  initial_.z_order = from.z_order();
  initial_.size = from.content_size();
}

void GameObject::set_initial_parent(Node* parent) { initial_.parent = parent; }

void GameObject::GoInitial() {
  // The parent goes first, because the position set next is relative to it.
  SetInitialParent();
  GoInitialPos();
  GoInitialOpacity();
  GoInitialRotate();
  GoInitialScale();
  GoInitialZOrder();
  GoInitialSize();
}

void GameObject::StopAll() {
  if (node_) node_->StopAllActions();
}

void GameObject::RunAction(Action* action) {
  if (node_) node_->RunAction(action);
}

bool GameObject::IsInitialPos() const {
  if (!node_) return false;
  const Vec2 offset = node_->position() - initial_.pos;
  return std::abs(offset.x) < kSamePlace && std::abs(offset.y) < kSamePlace;
}

void GameObject::GoPos(Vec2 pos) {
  if (node_) node_->set_position(pos);
}

void GameObject::GoPosForWorld(Vec2 world_pos) {
  // A node's position is in its parent's space, so without a parent there is nothing to convert
  // with and the node stays put.
  if (node_ && node_->parent()) node_->set_position(node_->parent()->ConvertToNodeSpace(world_pos));
}

void GameObject::TurnPos(Vec2 pos, const Callback& done) {
  // Without a node `done` is not called.
  if (!node_) return;
  Lock();
  // This also drops an earlier turn's pending unlock and `done`; the new sequence does its own
  // unlocking.
  node_->StopAllActions();
  // The sequence runs on the node, which may outlive this object, hence the guard on the unlock.
  // `done` comes last and finds the object unlocked.
  node_->RunAction(act::Sequence(act::MoveTo(kTurnSeconds, pos, ease::kExpoOut), act::Do(Guard([this] { UnLock(); })),
                                 act::Do(done)));
}

void GameObject::GoScale(Vec2 scale) {
  if (node_) node_->set_scale(scale);
}

void GameObject::GoSize(Size size) {
  // Setting a size would stop a widget from following its picture, so an unchanged one is left alone.
  if (node_ && node_->content_size() != size) node_->set_content_size(size);
}

void GameObject::GoRotate(Vec2 degrees) {
  if (node_) node_->set_rotation_xy(degrees);
}

void GameObject::GoRotate3D(glm::vec3 degrees) {
  if (node_) node_->set_rotation3d(degrees);
}

void GameObject::GoZOrder(int z_order) {
  if (node_) node_->set_z_order(z_order);
}

void GameObject::SetVisible(bool visible) {
  if (node_) node_->set_visible(visible);
}

bool GameObject::IsVisible() const { return node_ && node_->visible(); }

void GameObject::SetOpacity(std::uint8_t opacity) {
  if (node_) node_->set_opacity(opacity);
}

void GameObject::SetInitialParent() {
  // Skips re-adding under the same parent. The qualified call bypasses overrides of SetParent, and
  // a null initial parent leaves the node where it is.
  if (node_ && node_->parent() != initial_parent()) GameObject::SetParent(initial_parent());
}

void GameObject::SetParent(Node* parent) {
  if (node_ && parent) parent->AddChild(node_);
}

void GameObject::CopyFrom(Ref* other) {
  const auto* source = dynamic_cast<GameObject*>(other);
  if (!source) return;
  obj_type_ = source->obj_type_;
  node_ = source->node_;
  if (const Widget* widget = source->widget_node()) {
    // Both objects share the node by now, so it gets its own values back; the calls matter to
    // overrides of these setters.
    SetVisible(widget->visible());
    SetOpacity(widget->opacity());
  }
  // Unlike assignment, this leaves the initial opacity, z-order and parent as they were here.
  initial_.pos = source->initial_.pos;
  initial_.scale = source->initial_.scale;
  initial_.rotate = source->initial_.rotate;
  initial_.rotate3d = source->initial_.rotate3d;
  initial_.size = source->initial_.size;
  is_lock_ = source->is_lock_;
}

Vec2 GameObject::GetWorldPos() const { return node_ ? node_->ConvertToWorldSpace({0, 0}) : Vec2{0, 0}; }

Vec2 GameObject::GetWorldPosAR() const { return node_ ? node_->WorldPosition() : Vec2{0, 0}; }

// Needs a node, so callers check for a widget first. A 100 by 50 node scaled by (2, 0.5) gives 200
// by 25.
Size GameObject::GetScaledSize() const { return Size(node_->content_size().vec() * node_->scale_xy()); }

Vec2 GameObject::GetFlipShift() const {
  const Widget* widget = widget_node();
  const Size size = GetScaledSize();
  return {widget->flipped_x() ? size.width : 0, widget->flipped_y() ? size.height : 0};
}

Rect GameObject::GetObjArea() const { return widget_node() ? Rect(GetFlipShift(), GetScaledSize()) : Rect(); }

Rect GameObject::GetObjAreaInWorld() const {
  // For a widget 100 wide, flipped in x only, the shift is (100, 0): a world position of (300,
  // 200) gives an area starting at (200, 200).
  return widget_node() ? Rect(GetWorldPos() - GetFlipShift(), GetScaledSize()) : Rect();
}

void GameObject::Ready() {
  // Stopping first keeps a running turn from unlocking the object again after the Lock below.
  StopAll();
  SetVisible(false);
  SetOpacity(0);
  Lock();
}

void GameObject::Active() {
  SetVisible(true);
  SetOpacity(kOpaque);
  // GoInitial sets the opacity again, so an initial opacity of 128 wins over this one.
  GoInitial();
  UnLock();
}

void GameObject::Clear() {
  // Ended before anything else, so guarded callbacks are already dead while the node is being
  // released.
  lifetime_.End();
  GameObject::StopAll();
  node_ = nullptr;
  // Opacity and parent survive; the rest falls back to defaults, such as scale (1, 1) and position
  // (0, 0).
  initial_ = {.opacity = initial_.opacity, .parent = initial_.parent};
  is_lock_ = false;
}

void GameObject::Lock() {
  is_lock_ = true;
  // Only widgets can be disabled; for other nodes the flag alone marks the lock.
  if (Widget* widget = widget_node()) widget->set_enabled(false);
}

void GameObject::UnLock() {
  is_lock_ = false;
  if (Widget* widget = widget_node()) widget->set_enabled(true);
}

Widget* GameObject::widget_node() const { return dynamic_cast<Widget*>(node()); }
ImageView* GameObject::image_node() const { return dynamic_cast<ImageView*>(node()); }
Button* GameObject::btn_node() const { return dynamic_cast<Button*>(node()); }
Panel* GameObject::panel_node() const { return dynamic_cast<Panel*>(node()); }
ScrollView* GameObject::scroll_node() const { return dynamic_cast<ScrollView*>(node()); }
ListView* GameObject::list_node() const { return dynamic_cast<ListView*>(node()); }
TextAtlas* GameObject::bmf_node() const { return dynamic_cast<TextAtlas*>(node()); }
Text* GameObject::text_node() const { return dynamic_cast<Text*>(node()); }
CheckBox* GameObject::check_box_node() const { return dynamic_cast<CheckBox*>(node()); }
