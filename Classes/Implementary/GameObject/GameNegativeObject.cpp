/*
 * Takes a passive scene object through acting, being hit, being triggered and being done. OnHit
 * and OnTrigger store the active partner, ask a moment hook that moves the state machine, then
 * play or resume an animation whose frame events go to the matching event hook. The
 * InitNegativeObj overloads bind the node and register the machine. The partner is held weakly and
 * dropped on ready, clear and done.
 */
#include "Classes/Implementary/GameObject/GameNegativeObject.h"

#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/GameObject/GamePositiveObject.h"
#include "Classes/Shared/FSM/BaseState.h"
#include "Classes/Shared/FSM/Fsm.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/EMovementEvent.h"
#include "Engine/Scene/Node.h"

using namespace engine;

void GameNegativeObject::CopyFrom(Ref* other) {
  GamePhasedObject::CopyFrom(other);
  if (const auto* source = dynamic_cast<GameNegativeObject*>(other)) current_positive_ = source->current_positive_;
}

void GameNegativeObject::Ready() {
  GamePhasedObject::Ready();
  current_positive_ = nullptr;
}

void GameNegativeObject::Clear() {
  GamePhasedObject::Clear();
  current_positive_ = nullptr;
}

void GameNegativeObject::InitNegativeObj(Node* node, bool capture) {
  InitObj(node, capture);
  // On a repeated init register_fsm answers false, and the existing machine keeps its state and
  // handlers.
  register_fsm();
}

void GameNegativeObject::InitNegativeObj(Armature* armature, const std::string& /*bone_name*/, bool capture) {
  InitNegativeObj(armature, capture);
}

void GameNegativeObject::InitNegativeObj(Armature* armature, const std::string& /*bone_name*/, EAniId ani_id,
                                         bool capture) {
  InitAniObj(armature, ani_id, capture);
  register_fsm();
}

void GameNegativeObject::Gone() {
  StopAll();
  SetVisible(false);
}

void GameNegativeObject::GoGone() {
  // Done already, the object is put away here; otherwise Gone runs from state_done_enter at the
  // machine's next tick.
  if (IsOnDone()) Gone();
  Request(EState::kDone);
}

void GameNegativeObject::OnAction() {
  if (OnActionMoment()) PlayMovementPhase(on_action_ani_id(), [this](auto... event) { OnActionEvent(event...); });
}

bool GameNegativeObject::OnHit(GamePositiveObject* positive) {
  current_positive_ = positive;
  if (!OnHitMoment()) return false;
  SetVisible(true);
  if (!PlayOrResume(on_hit_ani_id(), [this](const std::string& event) { OnHitEvent(event); })) OnHitEvent();
  return true;
}

bool GameNegativeObject::OnTrigger(GamePositiveObject* positive) {
  current_positive_ = positive;
  // Runs before the moment hook, so the object is shown, put back and unlocked even when the hook
  // then refuses.
  Active();
  if (!OnTriggerMoment()) return false;
  if (!PlayOrResume(on_trigger_ani_id(), [this](const std::string& event) { OnTriggerEvent(event); })) OnTriggerEvent();
  return true;
}

bool GameNegativeObject::PlayOrResume(EAniId ani_id, const FrameEventCallback& on_frame) {
  return IsPauseAni(ani_id) ? ResumeFrameEventAni(ani_id, on_frame) : PlayFrameEventAni(ani_id, on_frame);
}

void GameNegativeObject::OnCollisionComplete() {
  if (current_positive_) current_positive_->CollisionTargetComplete(this);
}

void GameNegativeObject::OnDoneEvent(EMovementEvent event) {
  if (event == EMovementEvent::kComplete) GoGone();
}

bool GameNegativeObject::register_fsm() {
  if (!GamePhasedObject::register_fsm()) return false;
  // Needs the machine the base has just made; the base gives kBusy no handlers.
  AddStateHandlers(EState::kBusy, &GameNegativeObject::state_action_enter, &GameNegativeObject::state_action_exit);
  return true;
}

void GameNegativeObject::state_done_enter(BaseState* /*state*/) {
  // Gone comes first, so an override can still read the partner.
  Gone();
  current_positive_ = nullptr;
}

BaseState* GameNegativeObject::HandleFsmEvent(int event_id) {
  if (fsm()) fsm()->HandleEvent(event_id);
  return fsm() ? fsm()->GetCurrentState() : nullptr;
}
