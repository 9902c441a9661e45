#pragma once

#include "Classes/Implementary/GameObject/Monster/GameMonster.h"

namespace engine {
class ParticleSystem;
}

// A monster that the player drags, and that is thrown into a prop when it passes over it. In locus mode it stays put
// and blinks with a partner, while the finger traces a path from one to the other.
class GameControlMonster : public GameMonster {
 public:
  static GameControlMonster* Create() { return engine::Make<GameControlMonster>(); }

  bool register_fsm() override;
  bool OnCollision(GamePositiveObject* positive) override { return OnHit(positive); }
  bool OnActionMoment() override;
  bool OnHitMoment() override;
  using GameMonster::OnHitEvent;
  void OnHitEvent(const std::string& frame_name) override;

  bool UserTouchBegin(int touch_id, engine::Vec2 location) override;
  bool UserTouchMove(int touch_id, engine::Vec2 location) override;
  bool UserTouchEnd(int touch_id, engine::Vec2 location) override;
  bool UserTouchCancelled(int touch_id, engine::Vec2 location) override;
  // A monster whose row asks for it draws over everything while it is held.
  void OnTouchUpdateZOrder();
  void OnReleaseUpdateZOrder();

 private:
  bool is_locus() const { return ExistFsmEvent(EMonsterEvent::kLocus); }
  GameMonster* FindPartner(const field::Asker& asker) const;
  engine::ParticleSystem* FindTrail(const field::Asker& asker) const;
  void LetPropHit(EMonsterEvent naming, const field::Asker& asker) const;

  void monster_on_hit_throw_into_prop();
  void monster_ontouch_cause_onhit_ontrigger_keep_opposite();
  void monster_onhit_cause_prop_hit_monster() { LetPropHit(EMonsterEvent::kPropHitsMonster, {__func__}); }
  void monster_onhit_cause_prop_trigger_monster() { LetPropHit(EMonsterEvent::kPropTriggersMonster, {__func__}); }
  void monster_onhit_cause_monster_onhit();
  void monster_locusmove_cause_blink(engine::Vec2 location);
  void monster_locusmove_replaceby_touchmove(engine::Vec2 location);
  void monster_locusmove_cause_blinkstop();
};
