#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/Implementary/GameObject/GameAniObject.h"
#include "Engine/Input/Touch.h"

namespace engine {
class Bone;
class InputListener;
}  // namespace engine

// One way of touching an object: the listeners, the node they sit on, and what to call. A callback that answers true
// makes the object follow the finger.
struct ObjTouchListenerInfo {
  using Callback = std::function<bool(engine::Node*, engine::ETouchPhase, const engine::Touch&)>;

  engine::WeakPtr<engine::Node> target{};
  engine::RefPtr<engine::InputListener> touch_listener{};
  engine::RefPtr<engine::InputListener> touches_listener{};
  Callback touch_callback{};
};

// An animated object that can be touched and dragged: on its widget, on named bones of its bone animation, or on the
// boxes of named slots of its skeleton. A locked object takes no touches.
class GameControlObject : public GameAniObject {
 public:
  using TouchCallback = ObjTouchListenerInfo::Callback;

  GameControlObject() = default;
  GameControlObject(const GameControlObject&) = default;
  GameControlObject& operator=(const GameControlObject&) = default;
  ~GameControlObject() override;

  void CopyFrom(engine::Ref* other) override;
  void Clear() override;
  void Lock() override;
  void UnLock() override;

  // The touch id of a call that no finger made.
  static constexpr int kNoTouch = -1;

  // Where RegisterTouchListener sends the phases of a touch, in world coordinates.
  virtual bool UserTouchBegin(int /*touch_id*/, engine::Vec2 /*location*/) { return true; }
  virtual bool UserTouchMove(int /*touch_id*/, engine::Vec2 /*location*/) { return true; }
  virtual bool UserTouchEnd(int /*touch_id*/, engine::Vec2 /*location*/) { return true; }
  virtual bool UserTouchCancelled(int /*touch_id*/, engine::Vec2 /*location*/) { return true; }

  bool touchable() const { return touchable_; }
  // Switching it off also drops the touch in progress.
  void set_touchable(bool touchable);
  // A touch that began on the object is being followed.
  bool is_fcous() const { return is_fcous_; }

  void RegisterTouchListener() { AddWidgetTouchListener(ForwardingCallback()); }
  void RegisterTouchListener(const std::string& bone_name) { AddBoneTouchListener(bone_name, ForwardingCallback()); }
  // Replaces all listeners of the skeleton by one that serves every slot record.
  void RegisterSpineTouchListener();
  void AddWidgetTouchListener(const TouchCallback& callback);
  // Hears every finger, whoever else takes it.
  void AddWidgetTouchesListener(const TouchCallback& callback);
  void AddBoneTouchListener(const std::string& bone_name, const TouchCallback& callback);
  void AddSlotTouchListener(const std::string& slot_name, const TouchCallback& callback);
  void ClearWidgetTouchInfo();
  void ClearBonesTouchInfo();
  void AddBoneSkinTouchInfo(const std::string& name, const ObjTouchListenerInfo& info);
  void RemoveBoneSkinTouchInfo(const std::string& name);
  ObjTouchListenerInfo& GetBoneSkinTouchInfo(const std::string& name) { return bone_skin_touch_infos_[name]; }
  const ObjTouchListenerInfo& widget_touch_info() const { return widget_touch_info_; }
  // In name order: a touch where two slots overlap goes to the first.
  const std::map<std::string, ObjTouchListenerInfo>& bone_skin_touch_infos() const { return bone_skin_touch_infos_; }
  // Finger minus the object's reference point, from the start of the touch.
  engine::Vec2 touch_offset() const { return touch_offset_; }
  // The slot the last touch on the skeleton began on; it stays after the touch ends.
  const std::string& touch_slot_name() const { return touch_slot_name_; }

  static bool IsAncestorsVisible(const engine::Node* node);
  // The bone is hit where its sprite shows; a monster anywhere on its area.
  bool IsConsist(engine::Vec2 location, const engine::Bone* bone, const engine::Sprite& sprite) const;
  bool IsSlotConsit(engine::Vec2 location, const std::string& slot_name) const;
  // Moves the object along with the finger, whatever the phase.
  void OnTouchEvent(const engine::Touch& touch, engine::ETouchPhase phase);

  // `target` is the node whose listener heard the touch.
  bool onTouchBegan(const engine::Touch& touch, engine::Node* target);
  void onTouchMoved(const engine::Touch& touch, engine::Node* target);
  void onTouchEnded(const engine::Touch& touch, engine::Node* target);
  void onTouchCancelled(const engine::Touch& touch, engine::Node* target);
  // The multi-touch listener's handlers: each finger of the event goes through the single-touch handler.
  void onTouchesBegan(const std::vector<engine::Touch>& touches, engine::Node* target);
  void onTouchesMoved(const std::vector<engine::Touch>& touches, engine::Node* target);
  void onTouchesEnded(const std::vector<engine::Touch>& touches, engine::Node* target);
  void onTouchesCancelled(const std::vector<engine::Touch>& touches, engine::Node* target);

 private:
  TouchCallback ForwardingCallback();
  engine::InputListener* Listen(engine::Node* target);
  void ListenOnPart(const std::string& name, engine::Node* target, const TouchCallback& callback);
  bool is_following() const { return !is_lock() && touchable_ && is_fcous_; }
  // The target as a widget, when the touch is on the widget itself rather than on a bone or a slot.
  engine::Widget* AsWidgetTarget(engine::Node* target) const;
  bool IsHit(engine::Vec2 location, engine::Node* target) const;
  void Report(engine::ETouchPhase phase, const engine::Touch& touch, engine::Node* target);

  bool touchable_ = false;
  bool is_fcous_ = false;
  ObjTouchListenerInfo widget_touch_info_;
  std::map<std::string, ObjTouchListenerInfo> bone_skin_touch_infos_;
  engine::Vec2 touch_offset_{0, 0};
  std::string touch_slot_name_;
};
