/*
 * Moves a monster through its trigger, hit and done phases as props collide with it. OnCollision
 * picks a trigger or a hit, and the named animation frames that follow lead to steps that count it
 * in the monster's info and tell the acting prop. Those steps and the state entry methods raise
 * table events, which the handlers bound in register_fsm turn into effects on this monster, other
 * monsters or props. The row decides which events exist, so the same state can behave quite
 * differently from one monster to the next.
 */
#include "Classes/Implementary/GameObject/Monster/GameLivelyMonster.h"

#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/StaticProp.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Classes/Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Classes/Implementary/GameObject/Prop/PropCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Shared/FSM/Fsm.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Animation/EMovementEvent.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace field;
using enum EMonsterEvent;
using EMoment = EGameMonsterCauseMonsterTriggerTimeType;

namespace {

// A trigger without an animation fades the monster in over this.
constexpr float kFadeInSeconds = 0.4f;
// How often a monster that waits for a prop to be free tries to land in it again.
constexpr float kRetrySeconds = 0.1f;

}  // namespace

void GameLivelyMonster::CopyFrom(Ref* other) {
  GameMonster::CopyFrom(other);
  // The cast gives null for a model of another kind. CopyImageFrom ignores that, so only the
  // base's part is copied.
  CopyImageFrom(dynamic_cast<GameLivelyMonster*>(other));
}

void GameLivelyMonster::Active() {
  GameMonster::Active();
  // Only the first of these that the row has is raised: a row with a sign and an end event raises
  // the sign alone.
  for (const EMonsterEvent event : {kTriggerStart, kTriggerSign, kTriggerEnd}) {
    if (!ExistFsmEvent(event)) continue;
    HandleFsmEvent(event);
    break;
  }
}

void GameLivelyMonster::GoActive() {
  if (!fsm()) return;
  // A row with kTriggers sends the monster to its initial state instead, unless it is active
  // already. OnTriggerAtEndFrame calls the base method directly to get past this once the count is
  // full.
  if (!IsOnActive() && ExistFsmEvent(kTriggers)) {
    GoInitial();
  } else {
    GameMonster::GoActive();
  }
}

bool GameLivelyMonster::UserTouchBegin(int touch_id, Vec2 location) {
  if (!GameMonster::UserTouchBegin(touch_id, location)) return false;
  HandleFsmEvent(kHitByTouch);
  return true;
}

// A trigger is tried before a hit, so a monster open to both is triggered. Anything but a GameProp
// is refused, as is a monster without its info.
bool GameLivelyMonster::OnCollision(GamePositiveObject* positive) {
  if (!monster_info() || !dynamic_cast<GameProp*>(positive)) return false;
  if (IsMonsterCanTrigger()) return OnTrigger(positive);
  return IsMonsterCanHit() && OnHit(positive);
}

void GameLivelyMonster::OnCollisionStop() {
  GameMonster::OnCollisionStop();
  // Must come before GoActive, since the handler stops the prop only while this monster is still
  // in its hit state.
  HandleFsmEvent(kStopProp);
  if (ExistFsmEvent(kRestAfterCollision)) {
    EndAni();
    GoActive();
  }
  GamePositiveObject* prop = current_positive();
  // Without an acting prop the rest is skipped, including the notice to the prop collection.
  if (!prop) return;
  if (ExistFsmEvent(kTriggerWhileActive) && ExistFsmEvent(kTriggeredByProp)) {
    // The type is read before OnStopAni, which clears it. Going back to ready lets a later prop
    // trigger the monster again.
    if (cur_ani_type() == EMonsterAniType::kTrigger) {
      OnStopAni();
      GoReady();
    }
  } else if (ExistFsmEvent(kTriggeredByAnyProp)) {
    prop->TurnInitialPos(prop->Guard([prop] { prop->OnRelease(); }));
    GoActive();
  }
  RuntimeInfo::SharedPropCollection().NotifyMonsterOnTriggerEnd(this);
}

void GameLivelyMonster::OnCollisionComplete() {
  GameMonster::OnCollisionComplete();
  HandleFsmEvent(kCollisionComplete);
}

bool GameLivelyMonster::OnHitMoment() {
  if (!GameMonster::OnHitMoment()) return false;
  HandleFsmEvent(kHitMakesHit);
  // Puts the displays of the current skin on the rig again; OnDoneMoment does the same.
  RefreshAniResForEvent(cur_refresh_ani_skin_index());
  return true;
}

void GameLivelyMonster::OnHitEvent(const std::string& frame_name) {
  const EAniFramesEventId frame = FrameId(frame_name);
  if (frame == EAniFramesEventId::kMonsterHitStart) OnHitAtStartFrame();
  if (frame == EAniFramesEventId::kMonsterHitSign) OnHitAtSignFrame();
  if (frame == EAniFramesEventId::kMonsterHitEnd) OnHitAtEndFrame();
}

// A hit without an animation has no frames to wait for, so the three steps run at once, in the
// order the frames would have had.
void GameLivelyMonster::OnHitEvent() {
  OnHitAtStartFrame();
  OnHitAtSignFrame();
  OnHitAtEndFrame();
}

void GameLivelyMonster::OnHitAtStartFrame() { TellProp(EGamePropOnHitTimeType::kMonsterStart); }

void GameLivelyMonster::OnHitAtSignFrame() { CountHitAtSign(); }

// The count was raised at the sign frame, so it already includes this hit. The prop is told last,
// after the monster has been sent to done or idle.
void GameLivelyMonster::OnHitAtEndFrame() {
  IsHitDone() ? OnDone() : OnIdle();
  TellProp(EGamePropOnHitTimeType::kMonsterEnd);
}

bool GameLivelyMonster::OnTriggerMoment() {
  if (!GameMonster::OnTriggerMoment()) return false;
  HandleFsmEvent(kTriggerStart);
  return true;
}

void GameLivelyMonster::OnTriggerEvent(const std::string& frame_name) {
  const EAniFramesEventId frame = FrameId(frame_name);
  if (frame == EAniFramesEventId::kMonsterTriggerStart) OnTriggerAtStartFrame();
  if (frame == EAniFramesEventId::kMonsterTriggerSign) OnTriggerAtSignFrame();
  if (frame == EAniFramesEventId::kMonsterTriggerEnd) OnTriggerAtEndFrame();
}

// Unlike the hit without an animation, this runs none of the frame steps: no trigger is counted
// here and the prop is not told.
void GameLivelyMonster::OnTriggerEvent() {
  Common::SharedActionCollection().FadeInNode(widget_node(), true, kFadeInSeconds, {}, true);
}

void GameLivelyMonster::OnTriggerAtStartFrame() { TellProp(EGamePropOnHitTimeType::kMonsterStart); }

void GameLivelyMonster::OnTriggerAtSignFrame() {
  // Counted first, because the test below must include this trigger. If 3 are needed and the row
  // does not repeat, the first two also stop the collision and the third does not; all three
  // complete it.
  if (monster_info()) monster_info()->TriggerOnce();
  const bool repeats = ExistFsmEvent(kRepeatTrigger);
  if (!IsTriggerDone() && !repeats) OnCollisionStop();
  HandleFsmEvent(kTriggerSign);
  // A repeating row completes its collision on leaving the trigger state instead, in
  // state_on_trigger_exit.
  if (!repeats) OnCollisionComplete();
  TellProp(EGamePropOnHitTimeType::kMonsterSign);
}

void GameLivelyMonster::OnTriggerAtEndFrame() {
  if (IsTriggerDone()) {
    OnIdle();
    // The override of GoActive would send a monster with kTriggers back to its initial state.
    GameMonster::GoActive();
  } else {
    // The handler waits and then triggers again, which leads back here until the count is full.
    HandleFsmEvent(kRepeatTrigger);
  }
  HandleFsmEvent(kTriggerEnd);
  TellProp(EGamePropOnHitTimeType::kMonsterEnd);
}

bool GameLivelyMonster::OnDoneMoment() {
  if (!GameMonster::OnDoneMoment()) return false;
  RefreshAniResForEvent(cur_refresh_ani_skin_index());
  return true;
}

void GameLivelyMonster::OnDoneEvent(EMovementEvent event) {
  // Other movement events, such as the end of a loop, do not finish the done phase.
  if (event == EMovementEvent::kComplete) OnDoneEvent();
}

void GameLivelyMonster::OnDoneEvent() {
  GameMonster::OnDoneEvent();
  HandleFsmEvent(kResetAfterDone);
}

bool GameLivelyMonster::IsTriggerDone() const { return monster_info() && monster_info()->IsTriggerDone(); }

bool GameLivelyMonster::CountsTriggersOfProps() const {
  return ExistFsmEvent(kTriggers) && ExistFsmEvent(kTriggeredByProp);
}

// During a hit a further one is accepted only when the animation is paused or not playing, so a
// hit in full swing cannot be restarted.
bool GameLivelyMonster::IsMonsterCanHit() const { return IsOnActive() || IsOnAction() || (IsOnHit() && is_ani_idle()); }

// The first event that the row has decides alone. With kTriggeredByProp, an active monster
// qualifies only if kTriggerWhileActive is there too. With kAppearByMonster the animation must be
// paused; merely not playing is not enough.
bool GameLivelyMonster::IsMonsterCanTrigger() const {
  if (ExistFsmEvent(kTriggeredByProp))
    return is_awaiting_trigger() || (IsOnActive() && ExistFsmEvent(kTriggerWhileActive));
  if (ExistFsmEvent(kAppearByMonster)) return (IsOnReady() || IsOnTrigger()) && IsPauseAni();
  return ExistFsmEvent(kTriggeredByAnyProp);
}

// Where triggers of props are counted, the row must name this prop and the monster must be
// waiting. Otherwise the prop makes no difference.
bool GameLivelyMonster::IsMonsterCanTrigger(const GameProp* prop) const {
  return CountsTriggersOfProps() ? IsPropCanTriggerMonster(prop) && is_awaiting_trigger() : IsMonsterCanTrigger();
}

bool GameLivelyMonster::IsMonsterCanCollision(const GameProp* prop) const {
  if (!GameMonster::IsMonsterCanCollision(prop)) return false;
  return IsMonsterCanTrigger(prop) || (ExistFsmEvent(kHits) && IsMonsterCanHit());
}

bool GameLivelyMonster::IsMonsterStateComplete(const GameProp* prop) const {
  const StaticProp* row = prop ? prop->static_prop() : nullptr;
  // For a prop of a class that the trigger event names, being active is the goal, not being done.
  if (row && events().Names(kTriggeredByProp, row->cls_id()))
    return ExistFsmEvent(kAlwaysComplete) || IsOnActive() || IsOnAction();
  // A monster that is reset after it is done does not stay in that state, so the hit count is
  // asked instead.
  if (!ExistFsmEvent(kTriggeredByProp) && ExistFsmEvent(kResetAfterDone)) return IsHitDone();
  return GameMonster::IsMonsterStateComplete(prop);
}

// A prop that triggers is measured by the trigger count, and other props by the hit count.
bool GameLivelyMonster::IsMonsterLogicComplete(const GameProp* prop) const {
  return CountsTriggersOfProps() && IsPropCanTriggerMonster(prop) ? IsTriggerDone() : IsHitDone();
}

void GameLivelyMonster::CauseMonsterTrigger(EMoment time) {
  for (const EMonsterEvent event : {kMakeAppear, kMakeDisappear}) {
    // The second parameter holds the moment: a row with kMakeAppear and a 2 there acts on entering
    // the trigger state, since kOnTrigger is 2.
    if (events().Param(event, 2) == static_cast<int>(time)) HandleFsmEvent(event);
  }
}

void GameLivelyMonster::state_active_enter(BaseState* state) {
  GameMonster::state_active_enter(state);
  HandleFsmEvent(kThrowWhenActive);
  // The handler and the tick of the action are attached to the busy state, so an active monster
  // with an action has to move on to it.
  if (ExistFsmEvent(kAction)) Request(EState::kBusy);
}

void GameLivelyMonster::state_action_enter(BaseState* /*state*/) { HandleFsmEvent(kAction); }

void GameLivelyMonster::state_on_trigger_enter(BaseState* /*state*/) {
  if (ExistFsmEvent(kTriggeredByProp) || ExistFsmEvent(kAppearByMonster)) {
    // The collection hears of this monster before the monsters it names are made to appear or
    // disappear.
    RuntimeInfo::SharedPropCollection().NotifyMonsterAppear(this);
    CauseMonsterTrigger(EMoment::kOnTrigger);
  }
  for (const EMonsterEvent event : {kTriggeredByAnyProp, kPutToSleep, kWakeOthers}) HandleFsmEvent(event);
}

void GameLivelyMonster::state_on_trigger_exit(BaseState* /*state*/) {
  if (ExistFsmEvent(kRepeatTrigger)) OnCollisionComplete();
}

void GameLivelyMonster::state_on_hit_enter(BaseState* /*state*/) {
  HandleFsmEvent(kSucked);
  CauseMonsterTrigger(EMoment::kOnHit);
}

void GameLivelyMonster::state_done_enter(BaseState* state) {
  GameMonster::state_done_enter(state);
  CauseMonsterTrigger(EMoment::kDone);
  // A repeatable monster does not rest here: it is sent to ready and onward, and the collection is
  // told after that.
  if (ExistFsmEvent(kRepeatable)) {
    GoReady();
    GoActive();
    RuntimeInfo::SharedPropCollection().NotifyMonsterOnHitEnd(this);
  }
  HandleFsmEvent(kAlwaysShow);
}

bool GameLivelyMonster::register_fsm() {
  if (!GameMonster::register_fsm()) return false;
  using Self = GameLivelyMonster;
  const std::pair<EMonsterEvent, void (Self::*)(int)> kHandlers[] = {
      {kTriggeredByProp, &Self::monster_event_item_cause_appear},
      {kAppearByMonster, &Self::monster_event_monster_cause_appear},
      {kDisappearByMonster, &Self::monster_event_monster_cause_disappear},
      {kMakeAppear, &Self::monster_event_cause_monster_appear},
      {kMakeDisappear, &Self::monster_event_cause_monster_disappear},
      {kRepeatTrigger, &Self::monster_onalive_loop_auto_onhit},
      // Levels listen to the end of a collision three times over, so its handler runs three times an event.
      {kCollisionComplete, &Self::monster_event_on_hit_hide_role_ani_bone},
      {kCollisionComplete, &Self::monster_event_on_hit_hide_role_ani_bone},
      {kCollisionComplete, &Self::monster_event_on_hit_hide_role_ani_bone},
      {kTriggeredByAnyProp, &Self::monster_ontrigger_show_ui},
      {kThrowWhenActive, &Self::monster_onactive_cause_onhit_throw_into_prop},
      {kTriggerStart, &Self::monster_ontrigger_start_cause_role_playani},
      {kTriggerSign, &Self::monster_ontrigger_sign_cause_role_playani},
      {kTriggerEnd, &Self::monster_ontrigger_end_cause_role_playani},
      {kHitSign, &Self::monster_onhit_sign_cause_role_playani},
      {kHitByTouch, &Self::monster_onactive_touch_begin_cause_onhit},
      {kDelayedHit, &Self::monster_delay_on_hit},
      {kHitMakesHit, &Self::monster_event_onhit_cause_prop_onhit},
      {kStopProp, &Self::monster_event_onhitstop_cause_prop_onhitstop},
      {kResetAfterDone, &Self::mosnter_event_ondonecomplete_cause_reset},
  };
  for (const auto& [event, handler] : kHandlers) Listen(event, handler);
  NativeState* busy = fsm()->GetState(static_cast<int>(EState::kBusy));
  // Attached to the busy state, so the movement does not advance in other states.
  if (busy) busy->state_info().AddUpdateInfo(this, [this](float dt, BaseState*) { monster_action_on_tick(dt); });
  Listen(kAction, &Self::monster_on_alive_action, busy);
  Listen(kSucked, &Self::monster_event_sucked, fsm()->GetState(static_cast<int>(EState::kOnHit)));
  return true;
}

void GameLivelyMonster::ForEveryOther(EMonsterEvent naming, const std::function<void(GameMonster&)>& operation,
                                      const field::Asker& asker) const {
  // Ids that find no monster are passed over and the others are still served.
  for (const int id : events().EveryParam(naming)) {
    if (GameMonster* other = MonsterById(id, asker)) operation(*other);
  }
}

// The other monster reacts only if its own row has the passed event. For kMakeAppear here, its row
// must hold kAppearByMonster.
void GameLivelyMonster::PassOn(EMonsterEvent naming, EMonsterEvent event, const field::Asker& asker) const {
  ForEveryOther(
      naming, [event](GameMonster& other) { other.HandleFsmEvent(event); }, asker);
}

void GameLivelyMonster::monster_onalive_loop_auto_onhit(int /*event*/) {
  // The chain of repeats ends here, when the monster has left the trigger state or the number has
  // reached 0.
  if (!IsOnTrigger() || monster_info()->current_reverse_trigger_num() == 0) return;
  // The parameter is the wait in seconds. The old animation is stopped first, and the new trigger
  // comes from no prop.
  RunAction(act::After(static_cast<float>(events().Param(kRepeatTrigger)), Guard([this] {
                         StopAni();
                         OnTrigger(nullptr);
                       })));
}

void GameLivelyMonster::monster_onactive_cause_onhit_throw_into_prop(int /*event*/) {
  if (GameProp* prop = PropById(events().Param(kThrowWhenActive), {__func__})) {
    ThrowInto(*prop, [this, prop] { monster_onactive_cause_onhit_throw_into_prop_callback(prop); });
  }
}

// Called on arrival, and again every tenth of a second while the prop is in a hit or holds a
// target. kTriggerEnd waits until the monster has landed.
void GameLivelyMonster::monster_onactive_cause_onhit_throw_into_prop_callback(GameProp* prop) {
  if (prop->IsOnHit() || prop->current_target()) {
    const Callback again = [this, prop] { monster_onactive_cause_onhit_throw_into_prop_callback(prop); };
    RunAction(act::After(kRetrySeconds, Guard(prop->Guard(again))));
    return;
  }
  LandIn(*prop);
  HandleFsmEvent(kTriggerEnd);
}

void GameLivelyMonster::monster_onactive_touch_begin_cause_onhit(int /*event*/) {
  if (IsOnActive()) OnHit(nullptr);
}

void GameLivelyMonster::monster_event_onhit_cause_prop_onhit(int /*event*/) {
  if (GameProp* prop = PropById(events().Param(kHitMakesHit), {__func__})) prop->OnHit();
}

void GameLivelyMonster::monster_event_onhitstop_cause_prop_onhitstop(int /*event*/) {
  if (GameProp* prop = IsOnHit() ? PropById(events().Param(kStopProp), {__func__}) : nullptr) prop->StopAni();
}

void GameLivelyMonster::mosnter_event_ondonecomplete_cause_reset(int /*event*/) {
  if (!IsOnDone()) return;
  // A missing prop does not prevent the reset: the monster still goes idle and its counts start
  // over.
  if (GameProp* prop = PropById(events().Param(kResetAfterDone), {__func__})) {
    prop->ResetTargetInfo(EGameObjectType::kMonster, id());
    prop->HideFuulfilSign();
  }
  OnIdle();
  monster_info()->Reset();
}

void GameLivelyMonster::monster_delay_on_hit(int /*event*/) {
  RunAction(act::After(static_cast<float>(events().Param(kDelayedHit)), Guard([this] { monster_auto_hit(); })));
}

void GameLivelyMonster::monster_action_on_tick(float dt) {
  if (is_action_running_) monster_action_move_circle(dt);
}

void GameLivelyMonster::monster_on_alive_action(int /*event*/) {
  constexpr int kCircle = 1;
  constexpr int kStraight = 2;
  const int movement = events().Param(kAction);
  // Zero elapsed time sets the start of the circle; the ticks bring the real steps.
  if (movement == kCircle) monster_action_move_circle(0);
  if (movement == kStraight) monster_action_move_straight();
  is_action_running_ = true;
  // kNone means that the action has no animation and the current one goes on.
  if (on_action_ani_id() != EAniId::kNone) PlayAni(on_action_ani_id());
}

void GameLivelyMonster::monster_event_sucked(int /*event*/) {
  constexpr int kSuckTag = 10000;
  constexpr float kSeconds = 0.25f;
  const Node* parent = node() ? node()->parent() : nullptr;
  if (!current_positive() || !parent) return;
  const Rect nozzle = current_positive()->GetObjAreaInWorld();
  const Vec2 target = GetWorldPos() + Vec2(nozzle.max_x(), nozzle.center().y);
  const Vec2 place = parent->ConvertToNodeSpace(target) - parent->content_size().vec() * parent->anchor_point();
  // The monster shrinks to nothing while it moves, both over the same quarter of a second, so it
  // vanishes on arrival.
  RunAction(act::Tagged(kSuckTag, act::Together(act::MoveTo(kSeconds, place), act::ScaleTo(kSeconds, 0))));
}

void GameLivelyMonster::monster_event_on_hit_cause_prop_hit_monster() {
  if (!ExistFsmEvent(kHitByProp)) return;
  // Only a GameLivelyProp can be handed a monster to hit here, so a prop of another kind is passed
  // over.
  if (auto* prop = dynamic_cast<GameLivelyProp*>(PropById(events().Param(kHitByProp), {__func__}))) prop->OnHit(this);
}

void GameLivelyMonster::monster_ontrigger_cause_monster_sleep() {
  ForEveryOther(kPutToSleep, &GameMonster::Sleep, {__func__});
}
