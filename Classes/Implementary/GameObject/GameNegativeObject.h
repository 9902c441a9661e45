#pragma once

#include "Classes/Implementary/GameObject/GamePhasedObject.h"

class GamePositiveObject;

// A passive scene object: it idles, acts, and is triggered or hit by an active one (GamePositiveObject).
class GameNegativeObject : public GamePhasedObject {
 public:
  void CopyFrom(engine::Ref* other) override;
  void Ready() override;
  void Clear() override;
  bool UserTouchBegin(int /*touch_id*/, engine::Vec2 /*location*/) override { return !is_lock(); }
  bool UserTouchMove(int /*touch_id*/, engine::Vec2 /*location*/) override { return !is_lock(); }
  bool UserTouchEnd(int /*touch_id*/, engine::Vec2 /*location*/) override { return !is_lock(); }
  bool UserTouchCancelled(int /*touch_id*/, engine::Vec2 /*location*/) override { return !is_lock(); }

  // The node may be a bone animation. The bone name is for subclasses: no touch area is registered here.
  void InitNegativeObj(engine::Node* node, bool capture);
  void InitNegativeObj(engine::Armature* armature, const std::string& bone_name, bool capture);
  void InitNegativeObj(engine::Armature* armature, const std::string& bone_name, EAniId ani_id, bool capture);

  virtual void Gone();
  virtual void GoGone();
  void OnAction();
  // Both resume their animation when it is paused, and return the moment hook's answer.
  bool OnHit(GamePositiveObject* positive);
  bool OnTrigger(GamePositiveObject* positive);

  virtual EAniId on_action_ani_id() const { return {}; }
  virtual bool OnCollision(GamePositiveObject* /*positive*/) { return true; }
  virtual void OnCollisionStop() { PauseAni(); }
  virtual void OnCollisionComplete();
  virtual bool OnActionMoment() { return Request(EState::kBusy); }
  virtual void OnActionEvent(engine::EMovementEvent /*event*/) {}
  virtual void OnActionEvent() {}
  void OnDoneEvent(engine::EMovementEvent event) override;
  void OnDoneEvent() override { GoGone(); }

  bool register_fsm() override;
  virtual void state_action_enter(BaseState* /*state*/) {}
  virtual void state_action_exit(BaseState* /*state*/) {}
  void state_done_enter(BaseState* state) override;
  bool IsOnAction() const { return IsIn(EState::kBusy); }
  // Returns the state that is current afterwards; null without a machine.
  BaseState* HandleFsmEvent(int event_id);

  GamePositiveObject* current_positive() const { return current_positive_.get(); }

 private:
  bool PlayOrResume(EAniId ani_id, const FrameEventCallback& on_frame);

  engine::WeakPtr<GamePositiveObject> current_positive_;
};
