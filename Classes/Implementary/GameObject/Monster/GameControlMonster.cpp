/*
 * Runs a monster that answers to the finger. A touch puts an active monster on trigger, moves test
 * whether it has reached its prop, and release sends it home before it becomes active again. In
 * locus mode the touch starts a blink on the monster and its partner, and the partner is hit once
 * the finger reaches it. A hit spreads further through the row's events: to the partner at once,
 * and to props when the hit animation reaches its sign frame.
 */
#include "Classes/Implementary/GameObject/Monster/GameControlMonster.h"

#include "Classes/Implementary/Data/Enums/EMonsterSoundType.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Classes/Implementary/GameObject/Prop/GameProp.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/ParticleSystem.h"

using namespace engine;
using namespace field;
using enum EMonsterEvent;

namespace {

// The blink is found and stopped by this tag, so no other action on the node may carry it.
constexpr int kBlinkTag = 495748;
// A blink dims the monster to this and rocks it by this many degrees each way.
constexpr std::uint8_t kBlinkOpacity = 200;
constexpr float kBlinkDegrees = 1;

bool IsBlinking(const GameMonster& monster) { return monster.node() && monster.node()->GetActionByTag(kBlinkTag); }

void StartBlink(GameMonster& monster) {
  using namespace act;
  constexpr float kSeconds = 0.1f;
  // A second blink on top of a running one is refused. Each half takes 0.1 seconds, so one full
  // rock lasts 0.2.
  if (IsBlinking(monster)) return;
  monster.RunAction(
      Tagged(kBlinkTag, Forever(Together(FadeTo(kSeconds, kBlinkOpacity), RotateTo(kSeconds, kBlinkDegrees)),
                                Together(FadeTo(kSeconds, GameObject::kOpaque), RotateTo(kSeconds, -kBlinkDegrees)))));
}

// The lean goes whether or not the blink still runs: a glide home stops every action, the blink's too, mid-lean.
void StopBlink(const GameMonster& monster) {
  if (!monster.node()) return;
  // A blink cut short would leave the partner dimmed to anywhere down to its blink's opacity, with nothing to bring it
  // back; only a blink that runs is undone, as a monster that starts transparent must stay so.
  if (IsBlinking(monster)) monster.node()->set_opacity(GameObject::kOpaque);
  // This has to come after the opacity test, since IsBlinking looks for the very action that is
  // stopped here.
  monster.node()->StopActionByTag(kBlinkTag);
  monster.node()->set_rotation(0);
}

// A partner in any other state, such as one already on hit, is not hit again.
bool CanBeHit(const GameMonster& monster) {
  return monster.IsOnActive() || monster.IsOnAction() || monster.IsOnTrigger();
}

void Follow(ParticleSystem& trail, Vec2 finger) { trail.set_position(trail.parent()->ConvertToNodeSpace(finger)); }

}  // namespace

// Binds the row's events to the callbacks below, so that HandleFsmEvent(kPartner), for one, ends
// in monster_onhit_cause_monster_onhit. The base must register first; if it fails, nothing is
// bound.
bool GameControlMonster::register_fsm() {
  if (!GameMonster::register_fsm()) return false;
  using Self = GameControlMonster;
  Listen(kThrowWhenOver, &Self::monster_on_hit_throw_into_prop);
  Listen(kPressHitsOrTriggers, &Self::monster_ontouch_cause_onhit_ontrigger_keep_opposite);
  Listen(kPropHitsMonster, &Self::monster_onhit_cause_prop_hit_monster);
  Listen(kPropTriggersMonster, &Self::monster_onhit_cause_prop_trigger_monster);
  Listen(kPartner, &Self::monster_onhit_cause_monster_onhit);
  return true;
}

// The base does its work, but its answer is dropped and the result is false in all cases.
bool GameControlMonster::OnActionMoment() {
  GameMonster::OnActionMoment();
  return false;
}

bool GameControlMonster::OnHitMoment() {
  GameMonster::OnHitMoment();
  HandleFsmEvent(kPartner);
  PlaySound(EMonsterSoundType::kHit);
  return true;
}

// With a current positive object the frames are left to FollowFinalHit. Without one, as when a
// press or a partner made the hit, the sign frame sets off the props, and the end frame either
// signals a repeatable monster or finishes the others.
void GameControlMonster::OnHitEvent(const std::string& frame_name) {
  if (current_positive()) {
    FollowFinalHit(frame_name);
  } else if (FrameId(frame_name) == EAniFramesEventId::kMonsterHitSign) {
    HandleFsmEvent(kPropHitsMonster);
    HandleFsmEvent(kPropTriggersMonster);
  } else if (FrameId(frame_name) == EAniFramesEventId::kMonsterHitEnd) {
    ExistFsmEvent(kRepeatable) ? HandleFsmEvent(kDoneLogic) : OnDone();
  }
}

bool GameControlMonster::UserTouchBegin(int touch_id, Vec2 location) {
  if (!GameMonster::UserTouchBegin(touch_id, location)) return false;
  PlaySound(EMonsterSoundType::kTrigger);
  // A monster that is pressed, not dragged, leaves here, so it is neither raised in z-order nor
  // made to blink.
  if (ExistFsmEvent(kPressHitsOrTriggers)) {
    HandleFsmEvent(kPressHitsOrTriggers);
    return true;
  }
  if (IsOnActive()) {
    Request(EState::kOnTrigger);
    OnTouchUpdateZOrder();
  }
  if (is_locus()) monster_locusmove_cause_blink(location);
  return !is_locus();
}

bool GameControlMonster::UserTouchMove(int touch_id, Vec2 location) {
  if (!GameMonster::UserTouchMove(touch_id, location)) return false;
  if (is_locus()) {
    monster_locusmove_replaceby_touchmove(location);
    return false;
  }
  if (IsOnTrigger()) HandleFsmEvent(kThrowWhenOver);
  return true;
}

bool GameControlMonster::UserTouchEnd(int touch_id, Vec2 location) {
  if (!GameMonster::UserTouchEnd(touch_id, location)) return false;
  if (IsOnTrigger()) {
    // The state and the z-order change only when the glide is over. Until then the monster stays
    // on trigger, and a new touch does not request the trigger again.
    TurnInitialPos(Guard([this] {
      Request(EState::kActive);
      OnReleaseUpdateZOrder();
    }));
  }
  monster_locusmove_cause_blinkstop();
  return !is_locus();
}

bool GameControlMonster::UserTouchCancelled(int /*touch_id*/, Vec2 /*location*/) {
  if (!ExistFsmEvent(kTouchEnd)) return false;
  monster_locusmove_cause_blinkstop();
  return !is_locus();
}

// The event is tested first because a row without a partner is normal and must not log an
// assertion; one that names a missing monster does.
GameMonster* GameControlMonster::FindPartner(const field::Asker& asker) const {
  return ExistFsmEvent(kPartner) ? MonsterById(events().Param(kPartner), asker) : nullptr;
}

// The trail is a sibling found by name under the node's parent. A row that names none gives null
// quietly, while a name that matches no particle system is logged.
ParticleSystem* GameControlMonster::FindTrail(const field::Asker& asker) const {
  if (!ExistFsmEvent(kLocusParticle) || !node() || !node()->parent()) return nullptr;
  auto* trail = node()->parent()->GetChild<ParticleSystem>(NameById(events().Param(kLocusParticle), asker));
  Verify(trail, asker.said, asker.where);
  return trail;
}

// Serves both prop events: parameter 1 is the prop and parameter 2 the monster it strikes. An
// entry of 403, 5, 8 lets prop 5 hit monster 8.
void GameControlMonster::LetPropHit(EMonsterEvent naming, const field::Asker& asker) const {
  GameProp* prop = PropById(events().Param(naming), asker);
  GameMonster* victim = MonsterById(events().Param(naming, 2), asker);
  if (prop && victim) prop->OnHit(victim);
}

void GameControlMonster::monster_on_hit_throw_into_prop() {
  GameProp* prop = PropById(events().Param(kThrowWhenOver), {__func__});
  // The trigger rectangle is relative to the monster. At world position (100, 50), an origin of
  // (-20, -10) and a size of 40 by 20 reach from (80, 40) to (120, 60).
  const Rect reach(GetWorldPos() + trigger_rect().origin, trigger_rect().size);
  if (prop && prop->GetObjAreaInWorld().Intersects(reach)) ThrowInto(*prop, [this, prop] { LandIn(*prop); });
}

// Presses alternate: a monster on hit is triggered, and one in any other state is hit.
void GameControlMonster::monster_ontouch_cause_onhit_ontrigger_keep_opposite() {
  IsOnHit() ? OnTrigger(nullptr) : OnHit(nullptr);
}

void GameControlMonster::monster_onhit_cause_monster_onhit() {
  GameMonster* partner = FindPartner({__func__});
  if (partner && CanBeHit(*partner)) partner->OnHit(nullptr);
}

void GameControlMonster::monster_locusmove_cause_blink(Vec2 location) {
  GameMonster* partner = GetObjAreaInWorld().Contains(location) ? FindPartner({__func__}) : nullptr;
  if (!partner) return;
  StartBlink(*this);
  StartBlink(*partner);
  if (ParticleSystem* trail = FindTrail({__func__})) {
    trail->set_visible(true);
    trail->Restart();
    Follow(*trail, location);
  }
}

void GameControlMonster::monster_locusmove_replaceby_touchmove(Vec2 location) {
  if (ParticleSystem* trail = FindTrail({__func__})) Follow(*trail, location);
  // The blink doubles as the mark that the trace began on this monster; without it, the finger
  // passing over the partner does nothing.
  GameMonster* partner = IsBlinking(*this) ? FindPartner({__func__}) : nullptr;
  if (!partner || !partner->GetObjAreaInWorld().Contains(location) || !CanBeHit(*partner)) return;
  // Ending the blink first clears the partner's dimming and lean before its hit, and keeps the
  // next move from hitting it again.
  monster_locusmove_cause_blinkstop();
  partner->OnHit(nullptr);
}

void GameControlMonster::monster_locusmove_cause_blinkstop() {
  // Release calls this for dragged monsters too, which have no blink or trail to end.
  if (!is_locus()) return;
  if (const GameMonster* partner = FindPartner({__func__})) {
    StopBlink(*this);
    StopBlink(*partner);
  }
  if (ParticleSystem* trail = FindTrail({__func__})) {
    trail->Stop();
    trail->set_visible(false);
  }
}

void GameControlMonster::OnTouchUpdateZOrder() {
  if (ExistFsmEvent(kOnTopWhileHeld)) GoZOrder(kTopZOrder);
}

void GameControlMonster::OnReleaseUpdateZOrder() {
  if (ExistFsmEvent(kOnTopWhileHeld)) GoInitialZOrder();
}
