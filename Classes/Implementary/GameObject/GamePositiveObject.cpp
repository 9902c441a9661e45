/*
 * Turns touches on a draggable object into state requests and animations. A press asks for kBusy
 * and plays the touch animation; a lift sends the object home with the release as a callback, and
 * the completed release unlocks the object and calls OnDone. A hit or trigger stores its target in
 * current_target_ before its moment hook runs. Together with the hit state, is_collision_ then
 * decides whether that target is told of a collision.
 */
#include "Classes/Implementary/GameObject/GamePositiveObject.h"

#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/GameObject/GameNegativeObject.h"
#include "Classes/Shared/FSM/Fsm.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/EMovementEvent.h"
#include "Engine/Scene/Node.h"

using namespace engine;

void GamePositiveObject::CopyFrom(Ref* other) {
  GamePhasedObject::CopyFrom(other);
  // The target is shared with the source, but is_collision_ is not copied. A source of another
  // type leaves this object's target as it was.
  if (const auto* source = dynamic_cast<GamePositiveObject*>(other)) current_target_ = source->current_target_;
}

void GamePositiveObject::Ready() {
  GamePhasedObject::Ready();
  ForgetTarget();
}

void GamePositiveObject::Clear() {
  GamePhasedObject::Clear();
  ForgetTarget();
}

void GamePositiveObject::ForgetTarget() {
  current_target_ = nullptr;
  is_collision_ = false;
}

void GamePositiveObject::set_current_target(GameNegativeObject* target) { current_target_ = target; }

bool GamePositiveObject::UserTouchBegin(int /*touch_id*/, Vec2 /*location*/) {
  if (is_lock()) return false;
  // An object in a trigger answers true although no new touch starts; only an active one goes on
  // to OnTouch.
  if (!IsOnActive()) return IsOnTrigger();
  OnTouch();
  return true;
}

bool GamePositiveObject::UserTouchMove(int /*touch_id*/, Vec2 /*location*/) {
  return !is_lock() && (is_in_hand() || IsOnTrigger());
}

bool GamePositiveObject::UserTouchEnd(int /*touch_id*/, Vec2 /*location*/) {
  if (is_lock()) return false;
  if (!is_in_hand()) return IsOnTrigger();
  // OnRelease is handed over as a callback, so the release belongs to the end of the trip home and
  // not to the moment the finger lifts.
  TurnInitialPos(Guard([this] { OnRelease(); }));
  return true;
}

bool GamePositiveObject::UserTouchCancelled(int touch_id, Vec2 location) {
  // The qualified call bypasses virtual dispatch: a subclass that overrides only UserTouchEnd does
  // not get its version run on a cancelled touch.
  return GamePositiveObject::UserTouchEnd(touch_id, location);
}

void GamePositiveObject::InitPositiveObj(Node* node, bool capture) {
  InitObj(node, capture);
  register_fsm();
}

void GamePositiveObject::InitPositiveObj(Armature* armature, const std::string& bone_name, bool capture) {
  InitAniEventObj(armature, bone_name, capture);
  register_fsm();
}

void GamePositiveObject::InitPositiveObj(Armature* armature, const std::string& bone_name, EAniId ani_id,
                                         bool capture) {
  InitAniEventObj(armature, bone_name, ani_id, capture);
  register_fsm();
}

void GamePositiveObject::OnTouch() {
  if (OnTouchMoment()) PlayMovementPhase(on_touch_ani_id(), [this](auto... event) { OnTouchEvent(event...); });
}

void GamePositiveObject::OnRelease() {
  if (OnReleaseMoment()) PlayMovementPhase(on_release_ani_id(), [this](auto... event) { OnReleaseEvent(event...); });
}

bool GamePositiveObject::OnHit(GameNegativeObject* target) {
  // Stored before the hook runs, so that an override of OnHitMoment can already read
  // current_target().
  current_target_ = target;
  if (!OnHitMoment()) {
    current_target_ = nullptr;
    return false;
  }
  SetVisible(true);
  // When PlayFrameEventAni returns false, the overload without an argument takes the place of the
  // frame event, so the hit still goes on.
  if (!PlayFrameEventAni(on_hit_ani_id(), [this](const std::string& event) { OnHitEvent(event); })) OnHitEvent();
  return true;
}

bool GamePositiveObject::OnTrigger(GameNegativeObject* target) {
  current_target_ = target;
  if (!OnTriggerMoment()) {
    current_target_ = nullptr;
    return false;
  }
  SetVisible(true);
  if (!PlayFrameEventAni(on_trigger_ani_id(), [this](const std::string& event) { OnTriggerEvent(event); }))
    OnTriggerEvent();
  return true;
}

void GamePositiveObject::OnHitStop() {
  StopAni();
  // Has to come before OnHitComplete, which forgets the target in several branches; after that
  // there would be nobody left to notify.
  CollisionTargetStop();
  OnHitComplete();
}

void GamePositiveObject::OnHitComplete() {
  if (!fsm()) return;
  // The state before the current one decides where the object goes: from kActive it idles, from
  // kBusy or kOnHit it returns to the hand, and from kOnTrigger it only disarms the collision and
  // keeps its target.
  switch (static_cast<EState>(fsm()->previous_state_id())) {
    case EState::kActive:
      OnIdle();
      ForgetTarget();
      break;
    case EState::kBusy:
    case EState::kOnHit:
      PlayGoToAniLastFrame(on_touch_ani_id());
      Request(EState::kBusy);
      ForgetTarget();
      break;
    case EState::kOnTrigger:
      PlayGoToAniLastFrame(on_touch_ani_id());
      is_collision_ = false;
      break;
    default:
      break;
  }
}

bool GamePositiveObject::OnHitMoment() {
  is_collision_ = true;
  return GamePhasedObject::OnHitMoment();
}

bool GamePositiveObject::OnReleaseMoment() {
  ForgetTarget();
  // Held until OnReleaseEvent() unlocks. Until then the touch handlers refuse everything, so an
  // override of either hook must keep the pair balanced.
  Lock();
  return true;
}

void GamePositiveObject::OnReleaseEvent(EMovementEvent event) {
  if (event == EMovementEvent::kComplete) GamePositiveObject::OnReleaseEvent();
}

void GamePositiveObject::OnReleaseEvent() {
  UnLock();
  OnDone();
}

void GamePositiveObject::OnDoneEvent(EMovementEvent event) {
  if (event == EMovementEvent::kComplete) Request(EState::kDone);
}

bool GamePositiveObject::CollisionTarget() {
  // The weak pointer is tested as well because the target may have been destroyed since the hit
  // began.
  return IsOnHit() && is_collision_ && current_target_ && current_target_->OnCollision(this);
}

void GamePositiveObject::CollisionTargetStop() {
  if (current_target_) current_target_->OnCollisionStop();
}

bool GamePositiveObject::register_fsm() {
  if (!GamePhasedObject::register_fsm()) return false;
  // Pointers to virtual members dispatch on the object's real type, so a subclass just overrides
  // the two hooks and need not register them again.
  AddStateHandlers(EState::kBusy, &GamePositiveObject::state_control_enter, &GamePositiveObject::state_control_exit);
  return true;
}
