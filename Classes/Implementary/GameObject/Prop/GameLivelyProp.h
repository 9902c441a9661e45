#pragma once

#include <functional>

#include "Classes/Implementary/GameObject/Prop/EGamePropOnHitTimeType.h"
#include "Classes/Implementary/GameObject/Prop/GameHandlerProp.h"
#include "Classes/Implementary/GameObject/Role/EGameRoleType.h"

class GameInvisibilityMonster;

// A tool that hits and triggers monsters. It raises numbered events at each point of its use, and each does something
// only when the prop's rows list it, so that this one class makes many different tools.
class GameLivelyProp : public GameHandlerProp {
 public:
  static GameLivelyProp* Create() { return engine::Make<GameLivelyProp>(); }

  void Ready() override;
  void Clear() override;
  void ResetSlotTarget() override;
  void GoPos(engine::Vec2 pos) override;
  void TurnPos(engine::Vec2 pos, const engine::Callback& done) override;
  // Keeps the shown area inside the row's range, while the prop holds the finger.
  void CheckMoveRange();
  // Glides until its area is centred on the target's; without a target `done` runs at once.
  void MoveTarget(const GameNegativeObject* target, const engine::Callback& done);
  void MoveTarget(const engine::Callback& done) { MoveTarget(current_target(), done); }
  // Onto the monster of that index, which must exist.
  void MoveTarget(EGameMonsterType type, const engine::Callback& done);

  bool UserTouchBegin(int touch_id, engine::Vec2 location) override;
  bool UserTouchMove(int touch_id, engine::Vec2 location) override;
  bool UserTouchEnd(int touch_id, engine::Vec2 location) override;
  bool OnTouchMoment() override;
  bool OnHitMoment() override;
  void OnHitEvent(const std::string& frame_name) override;
  void OnHitEvent() override;
  bool OnTriggerMoment() override;
  void OnTriggerEvent(const std::string& frame_name) override;
  void OnTriggerEvent() override;
  bool OnReleaseMoment() override;
  using GameHandlerProp::OnDoneEvent;
  void OnDoneEvent(engine::EMovementEvent event) override;
  bool CollisionTarget() override;
  void CollisionTargetComplete(GameNegativeObject* target) override;
  // The hit completes at the one time that the row names.
  void PropOnHitComplete(EGamePropOnHitTimeType time);

  bool register_fsm() override;
  void state_active_enter(BaseState* state) override;
  void state_on_trigger_enter(BaseState* state) override;
  void state_on_trigger_exit(BaseState* state) override;

  // 1 once the prop's item is finished, 0 from Ready until then.
  int is_item_end() const { return is_item_end_; }
  // A level would go on to its next item here; the props here end with their own completion and do nothing more.
  void NeedItemEnd(bool /*ended*/) const {}
  // Only while a shake may hit, on trigger.
  engine::InputListener* acc_listener() const { return acc_listener_.get(); }
  bool IsAwakeItemComplete() const override;
  bool IsSelectSkinProp() const { return ExistFsmEvent(EPropEvent::kSelectSkin); }
  // Appends to `ids`.
  void GetSkinSelectIds(std::vector<int>& ids) const;
  bool IsUesedByAssignedRole(EGameRoleType role) const;

  // No event is bound to these two: a level that wants them calls them.
  void prop_ontrigger_delay_cause_onhit();
  void prop_ontrigger_touchend_cause_reset_monster();

 private:
  void event_prop_complete_logic(int event) override;
  void StayPut();
  void StopListeningForShake();
  GameInvisibilityMonster* FindWindowOwner() const;
  // The prop that the event's first parameter names.
  GameProp* Other(EPropEvent event) const;
  // Each prop that an entry of the event names.
  void ForEveryOther(EPropEvent naming, const std::function<void(GameProp&)>& operation) const;
  GameNegativeObject* RequireTarget() const;
  bool IsTargetClear(const GameNegativeObject* target);
  void SlideOtherOut(EPropEvent event) const;
  void HitIfOnTrigger();

  void prop_onidle_touchbegin_direct_hit(int event);
  void prop_onidle_touchbegin_direct_trigger(int event);
  void prop_onidle_touchbegin_cause_prop_sleep(int event);
  void prop_onidle_touchbegin_cause_prop_awake(int event);
  void prop_clone_one_keep_in_situ(int event);
  // Signals for the roles of a level that reacts to them; the prop itself does nothing more.
  void prop_onactive_refresh_role_ani(int /*event*/) {}
  void prop_ontrigger_refresh_role_ani(int /*event*/) {}
  void prop_ontrigger_touchmove_cause_hit(int /*event*/) {}
  void prop_onhit_refresh_role_ani(int /*event*/) {}
  void prop_ontrigger_cause_monster_trigger(int event);
  void prop_ontrigger_disappear_self(int /*event*/) { JumpHomeAndRelease(); }
  void prop_ontriggercomplete_cause_onhit(int /*event*/) { HitIfOnTrigger(); }
  void prop_ontriggercomplete_cause_prop_onhit(int /*event*/) { HitIfOnTrigger(); }
  void prop_ontrigger_touchbegin_cause_hit(int event);
  void prop_ontrigger_touchend_cause_hit(int event);
  void prop_ontrigger_shake_device_cause_hit(int event);
  void prop_ontrigger_refresh_ani_bone(int event);
  void prop_onhit_disappear_self(int event);
  void prop_onhitcomplete_cause_prop_in(int event);
  void prop_onhitcomplete_cause_prop_out(int event);
  void prop_onhitmoment_add_target(int event);
  void prop_touchbegin_cause_nodein(int event);
  void prop_touchend_cause_nodeout(int /*event*/) { SlideOtherOut(EPropEvent::kOtherSlidesOutOnLift); }
  void prop_onhit_cause_prop_onhit(int event);
  void prop_ondone_cause_prop_ondone(int event);
  void prop_touch_begin_cause_onhit_or_ondone(int event);
  void prop_ontrigger_cause_prop_ontrigger(int event);
  void prop_onhit_moveover_target_range(int event);
  void prop_ontrigger_touchend_cause_onrelease(int event);
  void prop_ontrigger_cause_prop_onhit(int event);
  void prop_onhitcomplete_cause_prop_onrelease(int event);
  void prop_onrelease_cause_prop_onrelease(int event);
  void prop_onhitani_refreshfrom_prop_onhitmonsterani(int event);
  void prop_touchmove_update_monster_clipping_pos(int event);
  void prop_ontrigger_cause_prop_show(int event);
  void prop_oncollision_complete_checkall_cause_prop_hide(int event);
  void prop_oncollision_complete_checkall_cause_prop_onrelease(int event);
  void prop_oncollision_complete_cause_monster_ondone(int event);
  void prop_oncollision_complete_cause_prop_onrelease(int event);
  void prop_oncollision_complete_cause_nodeout(int /*event*/) { SlideOtherOut(EPropEvent::kOtherSlidesOutOnRelease); }

  int is_item_end_ = 0;
  engine::RefPtr<engine::InputListener> acc_listener_;
};
