#pragma once

#include "Classes/Implementary/GameObject/GamePhasedObject.h"

class GameNegativeObject;

// An active scene object: a tool that the player drags onto a passive one (its target) to trigger or hit it. When the
// finger lifts it flies home, plays its release and goes back to idling.
class GamePositiveObject : public GamePhasedObject {
 public:
  void CopyFrom(engine::Ref* other) override;
  void Ready() override;
  void Clear() override;
  bool UserTouchBegin(int touch_id, engine::Vec2 location) override;
  bool UserTouchMove(int touch_id, engine::Vec2 location) override;
  bool UserTouchEnd(int touch_id, engine::Vec2 location) override;
  bool UserTouchCancelled(int touch_id, engine::Vec2 location) override;

  // The node may be a bone animation; a bone name makes that bone the handle to drag it by.
  void InitPositiveObj(engine::Node* node, bool capture);
  void InitPositiveObj(engine::Armature* armature, const std::string& bone_name, bool capture);
  void InitPositiveObj(engine::Armature* armature, const std::string& bone_name, EAniId ani_id, bool capture);

  void OnTouch();
  void OnRelease();
  // A refusal by the moment hook forgets the target.
  bool OnHit(GameNegativeObject* target);
  bool OnHit() { return OnHit(current_target()); }
  bool OnTrigger(GameNegativeObject* target);
  bool OnTrigger() { return OnTrigger(current_target()); }
  void OnHitStop();
  void OnHitComplete();

  virtual EAniId on_touch_ani_id() const { return {}; }
  virtual EAniId on_release_ani_id() const { return {}; }
  virtual bool OnTouchMoment() { return Request(EState::kBusy); }
  virtual void OnTouchEvent(engine::EMovementEvent /*event*/) {}
  virtual void OnTouchEvent() {}
  bool OnHitMoment() override;
  virtual bool OnReleaseMoment();
  virtual void OnReleaseEvent(engine::EMovementEvent event);
  virtual void OnReleaseEvent();
  void OnDoneEvent(engine::EMovementEvent event) override;
  void OnDoneEvent() override { Request(EState::kDone); }

  virtual bool CollisionTarget();
  virtual void CollisionTargetStop();
  virtual void CollisionTargetComplete(GameNegativeObject* /*target*/) {}

  bool register_fsm() override;
  virtual void state_control_enter(BaseState* /*state*/) {}
  virtual void state_control_exit(BaseState* /*state*/) {}
  void state_done_enter(BaseState* /*state*/) override { OnIdle(); }
  bool IsOnControl() const { return IsIn(EState::kBusy); }

  GameNegativeObject* current_target() const { return current_target_.get(); }
  void set_current_target(GameNegativeObject* target);
  bool is_collision() const { return is_collision_; }
  void set_is_collision(bool armed) { is_collision_ = armed; }

 private:
  void ForgetTarget();
  bool is_in_hand() const { return IsOnControl() || IsOnHit() || IsOnDone(); }

  engine::WeakPtr<GameNegativeObject> current_target_;
  bool is_collision_ = false;
};
