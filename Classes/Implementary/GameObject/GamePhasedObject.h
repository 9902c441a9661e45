#pragma once

#include <functional>
#include <string>

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/GameObject/MarkerFsm.h"

class BaseState;

// What the passive and the active scene objects share: a machine of six states, and phases that each play one
// animation. A phase first asks its moment hook, which may refuse and which moves the state; its event hook then hears
// from the animation, or is called at once, without arguments, when there is none.
//
// A requested state is current at once, but its enter handler runs at the machine's next tick.
class GamePhasedObject : public GameAniEventObject {
 public:
  void Clear() override;

  // In the state already, these call Ready or Active directly.
  virtual void GoReady();
  virtual void GoActive();

  void OnIdle();
  void OnDone();

  // Id 0 is no animation.
  virtual EAniId on_idle_ani_id() const { return {}; }
  virtual EAniId on_trigger_ani_id() const { return {}; }
  virtual EAniId on_hit_ani_id() const { return {}; }
  virtual EAniId on_done_ani_id() const { return {}; }

  virtual bool OnIdleMoment();
  virtual void OnIdleEvent(engine::EMovementEvent /*event*/) {}
  virtual void OnIdleEvent() {}
  virtual bool OnHitMoment() { return Request(EState::kOnHit); }
  virtual void OnHitEvent(const std::string& /*frame_event*/) {}
  virtual void OnHitEvent() {}
  virtual bool OnTriggerMoment() { return Request(EState::kOnTrigger); }
  virtual void OnTriggerEvent(const std::string& /*frame_event*/) {}
  virtual void OnTriggerEvent() {}
  virtual bool OnDoneMoment() { return true; }
  virtual void OnDoneEvent(engine::EMovementEvent event) = 0;
  virtual void OnDoneEvent() = 0;

  // False when there is a machine already.
  virtual bool register_fsm();
  void dispose_fsm() { fsm_.Dispose(); }
  Fsm* fsm() const { return fsm_.fsm(); }

  virtual void state_ready_enter(BaseState* /*state*/) { Ready(); }
  virtual void state_ready_exit(BaseState* /*state*/) {}
  virtual void state_active_enter(BaseState* /*state*/) { Active(); }
  virtual void state_active_exit(BaseState* /*state*/) {}
  virtual void state_on_trigger_enter(BaseState* /*state*/) {}
  virtual void state_on_trigger_exit(BaseState* /*state*/) {}
  virtual void state_on_hit_enter(BaseState* /*state*/) {}
  virtual void state_on_hit_exit(BaseState* /*state*/) {}
  virtual void state_done_enter(BaseState* state) = 0;
  virtual void state_done_exit(BaseState* /*state*/) {}

  bool IsOnReady() const { return fsm_.Is(EState::kReady); }
  bool IsOnActive() const { return fsm_.Is(EState::kActive); }
  bool IsOnTrigger() const { return fsm_.Is(EState::kOnTrigger); }
  bool IsOnHit() const { return fsm_.Is(EState::kOnHit); }
  bool IsOnDone() const { return fsm_.Is(EState::kDone); }

 protected:
  // kBusy is the passive object's action and the active object's drag.
  enum class EState { kReady, kActive, kBusy, kOnTrigger, kOnHit, kDone, kCount };
  using StateHandler = std::function<void(BaseState*)>;

  bool IsIn(EState state) const { return fsm_.Is(state); }
  // Always true, for the moment hooks to return.
  bool Request(EState state);

  template <typename Self>
  void AddStateHandlers(EState state, void (Self::*on_enter)(BaseState*), void (Self::*on_exit)(BaseState*)) {
    auto* self = static_cast<Self*>(this);
    AddStateCallbacks(state, std::bind_front(on_enter, self), std::bind_front(on_exit, self));
  }

  // `hook` is called with the movement event, or with nothing when no animation played.
  template <typename Hook>
  void PlayMovementPhase(EAniId ani_id, Hook hook) {
    SetVisible(true);
    if (!PlayMovementEventAni(ani_id, hook)) hook();
  }

 private:
  void AddStateCallbacks(EState state, const StateHandler& on_enter, const StateHandler& on_exit);

  MarkerFsm fsm_;
};
