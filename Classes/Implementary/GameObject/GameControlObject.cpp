/*
 * Turns engine touches on a widget, on the bones of an armature or on the slots of a skeleton into
 * calls of the callbacks registered for them. The Add methods put listeners on the nodes and keep
 * them, with their targets, in widget_touch_info_ or bone_skin_touch_infos_, from which Clear and
 * the destructor remove them. onTouchBegan decides whether a touch is taken and sets the focus;
 * the later phases are dropped unless is_following() holds. Report then picks the callback, and if
 * that answers true, OnTouchEvent moves the object along with the finger.
 */
#include "Classes/Implementary/GameObject/GameControlObject.h"

#include <algorithm>

#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/Bone.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/InputListener.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/Widget.h"

using namespace engine;

namespace {

// The listener is passed separately because a widget's info holds two of them for one target. An
// info without a target, such as a clone made by CopyFrom, only has its listener released.
void Unregister(const ObjTouchListenerInfo& info, RefPtr<InputListener>& listener) {
  if (listener && info.target) info.target->RemoveListener(listener);
  listener.reset();
}

// A widget scrolled partly out of a clipping parent still covers its full area, so a touch on the
// cut-off part has to be refused by checking each ancestor. The node's own clipping plays no part.
bool IsClippedAway(const Node& node, Vec2 location) {
  for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
    if (ancestor->clips_children() && !ancestor->ContainsWorldPoint(location)) return true;
  }
  return false;
}

}  // namespace

GameControlObject::~GameControlObject() {
  ClearWidgetTouchInfo();
  ClearBonesTouchInfo();
}

void GameControlObject::CopyFrom(Ref* other) {
  GameAniObject::CopyFrom(other);
  const auto* source = dynamic_cast<GameControlObject*>(other);
  // Copying from itself has to stop here, or the loop below would replace the registered listeners
  // with clones that have no target, and Unregister could no longer remove them.
  if (!source || source == this) return;
  touchable_ = source->touchable_;
  // This object's own listeners stay on their bones, and now hear touches for the copied callbacks. The clones are
  // registered nowhere.
  bone_skin_touch_infos_ = source->bone_skin_touch_infos_;
  for (auto& [name, info] : bone_skin_touch_infos_) {
    if (!info.touch_listener) continue;
    info.touch_listener = info.touch_listener->Clone();
    info.target = nullptr;
  }
}

// The listeners are removed through the targets stored with them, so this does not depend on what
// node() returns after the base has been cleared.
void GameControlObject::Clear() {
  GameAniObject::Clear();
  ClearWidgetTouchInfo();
  ClearBonesTouchInfo();
}

void GameControlObject::Lock() {
  GameAniObject::Lock();
  set_touchable(false);
}

// Makes the object touchable whatever it was before Lock; an earlier set_touchable(false) is not
// remembered.
void GameControlObject::UnLock() {
  GameAniObject::UnLock();
  set_touchable(true);
}

// Turning touches off also drops the focus of a touch in progress; turning them on again does not
// give it back.
void GameControlObject::set_touchable(bool touchable) {
  touchable_ = touchable;
  if (!touchable) is_fcous_ = false;
}

// The answer of the UserTouch method goes back to Report, where true lets the object follow the
// finger.
GameControlObject::TouchCallback GameControlObject::ForwardingCallback() {
  // A copy of this object may hold it (CopyFrom), so it answers nothing once this object is gone.
  return [self = WeakPtr(this)](Node*, ETouchPhase phase, const Touch& touch) {
    if (!self) return false;
    switch (phase) {
      case ETouchPhase::kBegan:
        return self->UserTouchBegin(touch.id, touch.location);
      case ETouchPhase::kMoved:
        return self->UserTouchMove(touch.id, touch.location);
      case ETouchPhase::kEnded:
        return self->UserTouchEnd(touch.id, touch.location);
      case ETouchPhase::kCancelled:
        return self->UserTouchCancelled(touch.id, touch.location);
    }
    return false;
  };
}

// Registering also makes the object touchable, even if touches had been turned off before.
InputListener* GameControlObject::Listen(Node* target) {
  InputListener* listener = InputListener::Create();
  // A listener that claimed a touch hears its end even after it was removed.
  listener->on_touch_began = [self = WeakPtr(this), target](const Touch& touch) {
    return self && self->onTouchBegan(touch, target);
  };
  listener->on_touch_moved = Guard([this, target](const Touch& touch) { onTouchMoved(touch, target); });
  listener->on_touch_ended = Guard([this, target](const Touch& touch) { onTouchEnded(touch, target); });
  listener->on_touch_cancelled = Guard([this, target](const Touch& touch) { onTouchCancelled(touch, target); });
  target->AddListener(listener);
  set_touchable(true);
  return listener;
}

// Removes all listeners from the skeleton, including those of AddSlotTouchListener, and adds a
// single one. One is enough, because onTouchBegan looks up the touched slot and Report takes the
// callback stored under its name.
void GameControlObject::RegisterSpineTouchListener() {
  Node* skeleton = spine_ani();
  if (!skeleton) return;
  while (!skeleton->listeners().empty()) skeleton->RemoveListener(skeleton->listeners().back());
  Listen(skeleton);
}

void GameControlObject::AddWidgetTouchListener(const TouchCallback& callback) {
  if (!widget_node()) return;
  // Has to run before the target is overwritten below, because the old listener is removed from
  // the old target.
  Unregister(widget_touch_info_, widget_touch_info_.touch_listener);
  widget_touch_info_.target = node();
  widget_touch_info_.touch_listener = Listen(node());
  widget_touch_info_.touch_callback = callback;
}

void GameControlObject::AddWidgetTouchesListener(const TouchCallback& callback) {
  Widget* widget = widget_node();
  if (!widget) return;
  Unregister(widget_touch_info_, widget_touch_info_.touches_listener);
  // Switches off the widget's own touch handling, since the listener below takes over.
  widget->set_touch_enabled(false);
  InputListener* listener = InputListener::Create();
  // The engine hands over one finger at a time.
  listener->on_any_touch = Guard([this, widget](ETouchPhase phase, const Touch& touch) {
    const std::vector<Touch> touches{touch};
    switch (phase) {
      case ETouchPhase::kBegan:
        return onTouchesBegan(touches, widget);
      case ETouchPhase::kMoved:
        return onTouchesMoved(touches, widget);
      case ETouchPhase::kEnded:
        return onTouchesEnded(touches, widget);
      case ETouchPhase::kCancelled:
        return onTouchesCancelled(touches, widget);
    }
  });
  widget->AddListener(listener);
  widget_touch_info_.target = widget;
  widget_touch_info_.touches_listener = listener;
  widget_touch_info_.touch_callback = callback;
  // This listener is built without Listen, so the object has to be made touchable here.
  set_touchable(true);
}

// A bone that shows nothing yet is accepted, because IsHit looks at its picture only when a touch
// arrives.
void GameControlObject::AddBoneTouchListener(const std::string& bone_name, const TouchCallback& callback) {
  if (!armature()) return;
  Bone* bone = armature()->FindBone(bone_name);
  if (!Verify(bone)) return;
  // An emitter has no picture to hit.
  if (bone->display() || !bone->display_node()) ListenOnPart(bone_name, bone, callback);
}

// The listener sits on the whole skeleton node. The slot name is not checked here and only matters
// once a touch is compared with the slot's box.
void GameControlObject::AddSlotTouchListener(const std::string& slot_name, const TouchCallback& callback) {
  if (spine_ani()) ListenOnPart(slot_name, node(), callback);
}

// The old listener has to go first: once the entry is overwritten, nothing here could remove it
// from its target.
void GameControlObject::ListenOnPart(const std::string& name, Node* target, const TouchCallback& callback) {
  RemoveBoneSkinTouchInfo(name);
  AddBoneSkinTouchInfo(name, {.target = target, .touch_listener = Listen(target), .touch_callback = callback});
}

// Both removals need the target, so the info is reset last.
void GameControlObject::ClearWidgetTouchInfo() {
  Unregister(widget_touch_info_, widget_touch_info_.touch_listener);
  Unregister(widget_touch_info_, widget_touch_info_.touches_listener);
  widget_touch_info_ = {};
}

void GameControlObject::ClearBonesTouchInfo() {
  for (auto& [name, info] : bone_skin_touch_infos_) Unregister(info, info.touch_listener);
  bone_skin_touch_infos_.clear();
}

void GameControlObject::AddBoneSkinTouchInfo(const std::string& name, const ObjTouchListenerInfo& info) {
  bone_skin_touch_infos_[name] = info;
}

// Only the listener is removed; the entry and its callback stay in the map until they are
// overwritten or cleared.
void GameControlObject::RemoveBoneSkinTouchInfo(const std::string& name) {
  const auto found = bone_skin_touch_infos_.find(name);
  if (found != bone_skin_touch_infos_.end()) Unregister(found->second, found->second.touch_listener);
}

// Says nothing about the node itself, which onTouchBegan checks through IsVisible(). A node
// without a parent counts as visible.
bool GameControlObject::IsAncestorsVisible(const Node* node) {
  return !node || !node->parent() || node->parent()->IsShown();
}

bool GameControlObject::IsConsist(Vec2 location, const Bone* /*bone*/, const Sprite& sprite) const {
  // Monsters and prop targets are hit anywhere in the object's area, not just on the touched
  // bone's picture.
  if (obj_type() == EGameObjectType::kMonster || obj_type() == EGameObjectType::kPropTarget) {
    return GetObjAreaInWorld().Contains(location);
  }
  // The box is centred on the sprite's world position and uses only the sprite's own scale. A 100
  // by 50 picture at scale 2 gives 200 by 100; at (300, 200) it spans x from 200 to 400 and y from
  // 150 to 250.
  const Size size(sprite.content_size().vec() * sprite.scale_xy());
  return Rect(sprite.WorldPosition() - size.center(), size).Contains(location);
}

bool GameControlObject::IsSlotConsit(Vec2 location, const std::string& slot_name) const {
  const Bone* slot = spine_ani() ? spine_ani()->FindBone(slot_name) : nullptr;
  return slot && slot->BoxContains(location);
}

// Null for bones and for skeleton objects, which is how the touch handlers tell a widget touch
// from the other two.
Widget* GameControlObject::AsWidgetTarget(Node* target) const {
  return spine_ani() || dynamic_cast<Bone*>(target) ? nullptr : dynamic_cast<Widget*>(target);
}

// For a skeleton this tests the slot in touch_slot_name_, so onTouchBegan has to choose the slot
// before calling it.
bool GameControlObject::IsHit(Vec2 location, Node* target) const {
  if (const auto* bone = dynamic_cast<Bone*>(target))
    return bone->display() && IsConsist(location, bone, *bone->display());
  if (spine_ani()) return IsSlotConsit(location, touch_slot_name_);
  const Widget* widget = AsWidgetTarget(target);
  return widget && widget->HitTest(location) && !IsClippedAway(*widget, location);
}

// Keeps the grabbed point under the finger. Under an unscaled parent at the world origin, an
// object at x 100 touched at 110 has an offset of 10, so a finger at 150 puts it at 140.
void GameControlObject::OnTouchEvent(const Touch& touch, ETouchPhase /*phase*/) {
  if (node() && node()->parent()) GoPos(node()->parent()->ConvertToNodeSpace(touch.location) - touch_offset_);
}

// Starts from the widget callback and replaces it for a bone or a slot. A bone's callback receives
// the picture as its target, and a bone without one reports nothing. A callback that destroys the
// object must answer false, because true goes on to move it.
void GameControlObject::Report(ETouchPhase phase, const Touch& touch, Node* target) {
  // A copy, because the callback may clear the object.
  TouchCallback callback = widget_touch_info_.touch_callback;
  if (const auto* bone = dynamic_cast<Bone*>(target)) {
    callback = GetBoneSkinTouchInfo(bone->name()).touch_callback;
    target = bone->display();
  } else if (spine_ani()) {
    callback = GetBoneSkinTouchInfo(touch_slot_name_).touch_callback;
  }
  if (target && callback && callback(target, phase, touch)) OnTouchEvent(touch, phase);
}

bool GameControlObject::onTouchBegan(const Touch& touch, Node* target) {
  if (is_lock() || !touchable_ || !IsVisible() || !IsAncestorsVisible(node())) return false;
  if (spine_ani()) {
    // If slots overlap, the first match in the map's order wins. A miss replaces the slot left
    // over from the previous touch.
    const auto hit = std::ranges::find_if(bone_skin_touch_infos_,
                                          [&](const auto& entry) { return IsSlotConsit(touch.location, entry.first); });
    touch_slot_name_ = hit == bone_skin_touch_infos_.end() ? "" : hit->first;
  }
  if (!IsHit(touch.location, target)) return false;
  is_fcous_ = true;
  if (auto* widget = AsWidgetTarget(target)) {
    widget->set_pressed(true);
    widget->PropagateTouch(ETouchPhase::kBegan, touch);
  }
  // Must be set before Report, because a callback that answers true to the first phase already
  // moves the object by this offset.
  touch_offset_ = touch.location - (widget_node() ? GetWorldPosAR() : GetWorldPos());
  Report(ETouchPhase::kBegan, touch, target);
  // The touch is taken whatever the callback answered; that answer only decides whether the object
  // follows.
  return true;
}

// There is no hit test here, so a drag goes on after the finger has left the target.
void GameControlObject::onTouchMoved(const Touch& touch, Node* target) {
  if (!is_following()) return;
  if (auto* widget = AsWidgetTarget(target)) widget->PropagateTouch(ETouchPhase::kMoved, touch);
  Report(ETouchPhase::kMoved, touch, target);
}

void GameControlObject::onTouchEnded(const Touch& touch, Node* target) {
  if (!is_following()) return;
  if (auto* widget = AsWidgetTarget(target)) {
    // Cleared before the widget and the callback are told, so nothing has to be written to the
    // object after Report.
    is_fcous_ = false;
    widget->PropagateTouch(ETouchPhase::kEnded, touch);
    // A widget whose highlight went out during the touch hears nothing of its end.
    if (widget->pressed()) Report(ETouchPhase::kEnded, touch, target);
    return;
  }
  // A bone or a slot keeps the focus while its last phase is heard and followed; the callback may destroy the object.
  const WeakPtr<GameControlObject> self(this);
  // Letting go outside the bone or slot is reported as a cancel, so a callback can treat kEnded as
  // a completed tap.
  Report(IsHit(touch.location, target) ? ETouchPhase::kEnded : ETouchPhase::kCancelled, touch, target);
  if (self) is_fcous_ = false;
}

// Unlike the end of a touch, a cancel is reported to a widget's callback even if its highlight has
// gone out.
void GameControlObject::onTouchCancelled(const Touch& touch, Node* target) {
  if (!is_following()) return;
  const WeakPtr<GameControlObject> self(this);
  if (auto* widget = AsWidgetTarget(target)) {
    is_fcous_ = false;
    widget->PropagateTouch(ETouchPhase::kCancelled, touch);
  }
  Report(ETouchPhase::kCancelled, touch, target);
  if (self) is_fcous_ = false;
}

// The answer of onTouchBegan is dropped, as this path has no touch to claim; is_following() alone
// decides whether the later phases are handled.
void GameControlObject::onTouchesBegan(const std::vector<Touch>& touches, Node* target) {
  for (const Touch& touch : touches) onTouchBegan(touch, target);
}

void GameControlObject::onTouchesMoved(const std::vector<Touch>& touches, Node* target) {
  for (const Touch& touch : touches) onTouchMoved(touch, target);
}

void GameControlObject::onTouchesEnded(const std::vector<Touch>& touches, Node* target) {
  for (const Touch& touch : touches) onTouchEnded(touch, target);
}

void GameControlObject::onTouchesCancelled(const std::vector<Touch>& touches, Node* target) {
  for (const Touch& touch : touches) onTouchCancelled(touch, target);
}
