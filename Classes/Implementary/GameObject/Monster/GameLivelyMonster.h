#pragma once

#include <functional>

#include "Classes/Implementary/GameObject/Monster/GameMonster.h"

// When a lively monster makes the monsters it names appear or disappear: the second parameter of those events.
enum class EGameMonsterCauseMonsterTriggerTimeType : int { kOnHit = 1, kOnTrigger = 2, kDone = 3 };

// A creature that props trigger and hit. It counts both, reports the named frames of its animations back to the prop
// that is acting, and sets other monsters and props going.
class GameLivelyMonster : public GameMonster {
 public:
  static GameLivelyMonster* Create() { return engine::Make<GameLivelyMonster>(); }

  void CopyFrom(engine::Ref* other) override;
  void Active() override;
  // A monster that counts triggers is made active only by the last of them.
  void GoActive() override;
  bool UserTouchBegin(int touch_id, engine::Vec2 location) override;

  bool OnCollision(GamePositiveObject* positive) override;
  void OnCollisionStop() override;
  void OnCollisionComplete() override;
  bool OnHitMoment() override;
  void OnHitEvent(const std::string& frame_name) override;
  void OnHitEvent() override;
  bool OnTriggerMoment() override;
  void OnTriggerEvent(const std::string& frame_name) override;
  void OnTriggerEvent() override;
  bool OnDoneMoment() override;
  void OnDoneEvent(engine::EMovementEvent event) override;
  void OnDoneEvent() override;

  bool IsMonsterCanHit() const;
  bool IsMonsterCanTrigger() const;
  bool IsMonsterCanTrigger(const GameProp* prop) const;
  bool IsMonsterCanCollision(const GameProp* prop) const override;
  bool IsMonsterStateComplete(const GameProp* prop) const override;
  bool IsMonsterLogicComplete(const GameProp* prop) const override;
  bool is_action_running() const { return is_action_running_; }
  void set_is_action_running(bool running) { is_action_running_ = running; }

  bool register_fsm() override;
  void state_active_enter(BaseState* state) override;
  void state_action_enter(BaseState* state) override;
  void state_on_trigger_enter(BaseState* state) override;
  void state_on_trigger_exit(BaseState* state) override;
  void state_on_hit_enter(BaseState* state) override;
  void state_done_enter(BaseState* state) override;

  // No event is bound to these three: a level that wants them calls them.
  void monster_event_on_hit_cause_prop_hit_monster();
  void monster_ontrigger_cause_monster_sleep();
  void monster_ontrigger_cause_monster_awake() {}

  // The two movements of the action phase. A monster stands still: a level that moves one overrides them.
  virtual void monster_action_move_straight() {}
  virtual void monster_action_move_circle(float /*dt*/) {}

 private:
  bool is_ani_idle() const { return !IsPlayAni() || IsPauseAni(); }
  bool is_awaiting_trigger() const { return IsOnReady() || (IsOnTrigger() && is_ani_idle()); }
  bool CountsTriggersOfProps() const;
  bool IsTriggerDone() const;
  void CauseMonsterTrigger(EGameMonsterCauseMonsterTriggerTimeType time);
  void OnHitAtStartFrame();
  void OnHitAtSignFrame();
  void OnHitAtEndFrame();
  void OnTriggerAtStartFrame();
  void OnTriggerAtSignFrame();
  void OnTriggerAtEndFrame();

  void monster_event_item_cause_appear(int /*event*/) { HandleFsmEvent(EMonsterEvent::kShowOtherPicture); }
  void monster_event_monster_cause_appear(int /*event*/) { HandleFsmEvent(EMonsterEvent::kShowOtherPicture); }
  // Signals for the roles (parameters: role, animation) and the interface of a level that reacts to them; the
  // monster itself does nothing more.
  void monster_event_monster_cause_disappear(int /*event*/) {}
  void monster_event_on_hit_hide_role_ani_bone(int /*event*/) {}
  void monster_ontrigger_show_ui(int /*event*/) {}
  void monster_ontrigger_start_cause_role_playani(int /*event*/) {}
  void monster_ontrigger_sign_cause_role_playani(int /*event*/) {}
  void monster_ontrigger_end_cause_role_playani(int /*event*/) {}
  void monster_onhit_sign_cause_role_playani(int /*event*/) {}
  void monster_delay_on_hit(int event);
  void monster_auto_hit() {}
  void monster_action_on_tick(float dt);
  void monster_event_cause_monster_appear(int /*event*/) {
    PassOn(EMonsterEvent::kMakeAppear, EMonsterEvent::kAppearByMonster, {__func__});
  }
  void monster_event_cause_monster_disappear(int /*event*/) {
    PassOn(EMonsterEvent::kMakeDisappear, EMonsterEvent::kDisappearByMonster, {__func__});
  }
  // Each monster that an entry of the event names.
  void ForEveryOther(EMonsterEvent naming, const std::function<void(GameMonster&)>& operation,
                     const field::Asker& asker) const;
  void PassOn(EMonsterEvent naming, EMonsterEvent event, const field::Asker& asker) const;
  void monster_onalive_loop_auto_onhit(int event);
  void monster_onactive_cause_onhit_throw_into_prop(int event);
  void monster_onactive_cause_onhit_throw_into_prop_callback(GameProp* prop);
  void monster_onactive_touch_begin_cause_onhit(int event);
  void monster_event_onhit_cause_prop_onhit(int event);
  void monster_event_onhitstop_cause_prop_onhitstop(int event);
  void mosnter_event_ondonecomplete_cause_reset(int event);
  void monster_on_alive_action(int event);
  void monster_event_sucked(int event);

  bool is_action_running_ = false;
};
