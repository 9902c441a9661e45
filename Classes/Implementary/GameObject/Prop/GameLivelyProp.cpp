/*
 * Turns touches, animation frames and state changes of a tool into numbered events, which do
 * something where the prop's rows list them. A touch goes to the base handler first in most cases,
 * and the state the prop is then in decides which events follow. A hit runs through start, sign
 * and end, and PropOnHitComplete finishes it at the moment that the row picks. Contact with a
 * target comes back through CollisionTargetComplete, which may lift the prop, send it home or
 * return it to the trigger state. The shake listener lives from the trigger state until its exit
 * or Clear.
 */
#include "Classes/Implementary/GameObject/Prop/GameLivelyProp.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/PropInfo.h"
#include "Classes/Implementary/Data/Static/StaticProp.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Classes/Implementary/GameObject/Monster/GameInvisibilityMonster.h"
#include "Classes/Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Animation/EMovementEvent.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputListener.h"
#include "Engine/Scene/Node.h"

using namespace engine;
using namespace field;
using enum EPropEvent;
using ETime = EGamePropOnHitTimeType;

namespace {

// How long after a release the level would hear that the item has not ended, in seconds.
constexpr float kItemEndDelay = 0.5f;

}  // namespace

void GameLivelyProp::Ready() {
  GameHandlerProp::Ready();
  is_item_end_ = 0;
}

void GameLivelyProp::Clear() {
  // A level may end while the prop waits for a shake; its trigger state is then never left, and the accelerometer
  // would run on after it.
  StopListeningForShake();
  GameHandlerProp::Clear();
}

void GameLivelyProp::ResetSlotTarget() {
  GameHandlerProp::ResetSlotTarget();
  for (PropTargetInfo& target : targets_info()) {
    if (auto* slot = dynamic_cast<GameSpineSlotMonster*>(MonsterOf(target))) {
      // A slot monster that sleeps counts as cleared from the start, so AreAllTargetsClear need
      // not wait for it. The flag is read before Disappear, which could change the monster's
      // state.
      target.is_clear = slot->is_sleeping();
      slot->Disappear();
    }
  }
}

void GameLivelyProp::GoPos(Vec2 pos) {
  GameHandlerProp::GoPos(pos);
  // Kept in range before the window is carried: carried first, a window would be left past the edge where the prop
  // stopped.
  CheckMoveRange();
  HandleFsmEvent(kCarryWindow);
}

void GameLivelyProp::CheckMoveRange() {
  // The range applies only while the prop has the focus and its rows list kTouchBegin, so glides
  // started by code may pass outside it.
  if (!is_fcous() || !ExistFsmEvent(kTouchBegin) || !handler_row() || !node() || !node()->parent()) return;
  const Rect display = handler_row()->display_rect();
  // Moved by the shift rather than placed by its corner, so a tool anchored at its middle stays under the finger.
  const Vec2 shift = ShiftIntoRange({GetWorldPos() + display.origin, display.size});
  node()->set_position(node()->parent()->ConvertToNodeSpace(GetWorldPosAR() + shift));
}

GameInvisibilityMonster* GameLivelyProp::FindWindowOwner() const {
  if (!ExistFsmEvent(kCarryWindow)) return nullptr;
  return dynamic_cast<GameInvisibilityMonster*>(MonsterById(events().Param(kCarryWindow)));
}

void GameLivelyProp::TurnPos(Vec2 pos, const Callback& done) {
  GameHandlerProp::TurnPos(pos, done);
  GameInvisibilityMonster* owner = FindWindowOwner();
  if (!owner || !owner->node() || !node() || !node()->parent()) return;
  // The point arrives in the space of the prop's parent, while the stencil moves in the space of
  // its owner, so it goes through world space. The window thus glides along with the prop.
  owner->stencil_node().TurnPos(owner->node()->ConvertToNodeSpace(node()->parent()->ConvertToWorldSpace(pos)), {});
}

void GameLivelyProp::MoveTarget(const GameNegativeObject* target, const Callback& done) {
  if (target && node()) {
    // The node's position need not be the middle of its area, so the distance between the two
    // centres is added to it. With the node at (100, 50), its centre at (250, 180) and the
    // target's at (300, 200), the prop glides to (150, 70).
    TurnPos(node()->position() + target->GetObjAreaInWorld().center() - GetObjAreaInWorld().center(), done);
  } else {
    Call(done);
  }
}

void GameLivelyProp::MoveTarget(EGameMonsterType type, const Callback& done) {
  // Monster ids are one higher than the values of the type: value 0 finds the monster with id 1.
  MoveTarget(MonsterById(ToInt(type) + 1), done);
}

bool GameLivelyProp::UserTouchBegin(int touch_id, Vec2 location) {
  // Such a prop is worked by presses alone. The base never sees the touch, and the false result
  // refuses it, so no drag follows.
  if (ExistFsmEvent(kPressHitsOrEnds)) {
    HandleFsmEvent(kPressHitsOrEnds);
    return false;
  }
  if (!GameHandlerProp::UserTouchBegin(touch_id, location)) return false;
  if (IsOnControl()) {
    HandleFsmEvents({kDirectHit, kDirectTrigger, kPutToSleep, kWakeUp, kOtherSlidesIn});
  } else if (IsOnTrigger()) {
    HandleFsmEvent(kHitOnPress);
  }
  return true;
}

bool GameLivelyProp::UserTouchMove(int touch_id, Vec2 location) {
  if (!GameHandlerProp::UserTouchMove(touch_id, location)) return false;
  // Both events need the prop to remain where it lies, so a finger that moves can't drag it off,
  // on trigger or during a hit.
  const bool stays_on_target = ExistFsmEvent(kShowOther) || ExistFsmEvent(kHitOnPress);
  if (IsOnTrigger()) {
    // On trigger a drag is refused unless kMoveOnTrigger allows it, and kHitOnLift refuses it even
    // then.
    if (stays_on_target || ExistFsmEvent(kHitOnLift) || !ExistFsmEvent(kMoveOnTrigger)) return false;
    HandleFsmEvent(kMoveOnTrigger);
  } else if (IsOnHit()) {
    if (stays_on_target) return false;
    HandleCheckTarget();
    HandleFsmEvent(kStopWhenOffTarget);
  } else if (IsOnControl()) {
    HandleCheckTarget();
  }
  return true;
}

bool GameLivelyProp::UserTouchEnd(int touch_id, Vec2 location) {
  if (!GameHandlerProp::UserTouchEnd(touch_id, location)) return false;
  // A skin-select prop goes home by itself once its hit is complete.
  if (IsOnTrigger() && IsSelectSkinProp()) return false;
  // The base may have started the glide home: a prop that stays on its target calls that off and refuses the lift.
  if ((IsOnTrigger() && ExistFsmEvent(kShowOther)) || (IsOnHit() && ExistFsmEvent(kHitOnPress))) {
    StayPut();
    return false;
  }
  if (IsOnTrigger()) {
    if (ExistFsmEvent(kStopCollisionOnLift)) CollisionTargetStop();
    HandleFsmEvent(kHitOnLift);
  } else if (IsOnHit()) {
    // The glide that the base may have begun is stopped first, or it would go on moving the prop
    // against the jump.
    if (ExistFsmEvent(kJumpHomeAfterHit)) {
      StayPut();
      JumpHomeAndRelease();
    }
    HandleFsmEvent(kOtherSlidesOutOnLift);
  }
  HandleFsmEvent(kStopOnLift);
  return true;
}

// Calls off a glide, and with it the lock that only its arrival would have lifted.
void GameLivelyProp::StayPut() {
  if (node()) node()->StopAllActions();
  UnLock();
}

bool GameLivelyProp::OnTouchMoment() {
  if (!GameHandlerProp::OnTouchMoment()) return false;
  ShowPropTips();
  return true;
}

bool GameLivelyProp::OnHitMoment() {
  if (!GameHandlerProp::OnHitMoment()) return false;
  HandleFsmEvents({kHitBegan, kAdoptTarget});
  // A vanishing prop plays no hit animation to its end, so all moments of the hit are run here in
  // one go before it disappears. The false result tells the caller that nothing is left to play.
  if (!ExistFsmEvent(kVanishOnHit)) return true;
  OnHitEvent();
  HandleFsmEvent(kVanishOnHit);
  return false;
}

void GameLivelyProp::OnHitEvent(const std::string& frame_name) {
  const EAniFramesEventId frame = FrameId(frame_name);
  if (frame == EAniFramesEventId::kPropHitStart) {
    PropOnHitComplete(ETime::kPropStart);
  } else if (frame == EAniFramesEventId::kPropHitSign) {
    CollisionTarget();
    PropOnHitComplete(ETime::kPropSign);
  } else if (frame == EAniFramesEventId::kPropHitEnd) {
    PropOnHitComplete(ETime::kPropEnd);
  }
}

// Without frames to wait for, the moments follow in the order that an animation would raise them,
// with the collision between start and sign. A row may name any of the three as its hit time, so
// each is reported.
void GameLivelyProp::OnHitEvent() {
  PropOnHitComplete(ETime::kPropStart);
  CollisionTarget();
  PropOnHitComplete(ETime::kPropSign);
  PropOnHitComplete(ETime::kPropEnd);
}

void GameLivelyProp::PropOnHitComplete(ETime time) {
  // OnHitComplete runs only for the time in the row. If that is kPropSign, the call for kPropStart
  // passes by, the one for kPropSign completes the hit, and kPropEnd passes by again.
  if (events().Param(kHitTime) == static_cast<int>(time)) {
    OnHitComplete();
    if (IsOnActive()) HandleFsmEvent(kComplete);
    if (IsSelectSkinProp()) JumpHomeAndRelease();
  }
  // These three depend on the moment alone and are raised even when the hit completes at another
  // time.
  if (time == ETime::kPropStart) HandleFsmEvent(kFollowOthersTarget);
  if (time == ETime::kPropEnd) HandleFsmEvent(kOtherReleasedAfterHit);
  if (time == ETime::kMonsterEnd) HandleFsmEvent(kOtherFinishesWithTarget);
}

bool GameLivelyProp::OnTriggerMoment() {
  if (!GameHandlerProp::OnTriggerMoment()) return false;
  HandleFsmEvent(kVanishOnTrigger);
  // A skin is chosen for a monster, and only a monster.
  if (IsSelectSkinProp()) Verify(dynamic_cast<GameMonster*>(current_target()));
  return true;
}

void GameLivelyProp::OnTriggerEvent(const std::string& frame_name) {
  if (FrameId(frame_name) != EAniFramesEventId::kPropTrigger) return;
  // The target is required only when the event is listed, so a prop without kHideTarget may
  // trigger with no target.
  if (GameNegativeObject* target = ExistFsmEvent(kHideTarget) ? RequireTarget() : nullptr) target->SetVisible(false);
  OnTriggerEvent();
}

void GameLivelyProp::OnTriggerEvent() { HandleFsmEvents({kOtherHitsOnTrigger, kHitAfterTrigger}); }

bool GameLivelyProp::OnReleaseMoment() {
  if (!GameHandlerProp::OnReleaseMoment()) return false;
  HandleFsmEvents({kOtherReleasedWithThis, kOtherSlidesOutOnRelease});
  ViewLogic::DelayTimeFunc(kItemEndDelay, Guard([this] { NeedItemEnd(false); }));
  return true;
}

void GameLivelyProp::OnDoneEvent(EMovementEvent event) {
  GameHandlerProp::OnDoneEvent(event);
  if (event == EMovementEvent::kComplete) HandleFsmEvent(kOtherDone);
}

bool GameLivelyProp::CollisionTarget() {
  // A failed collision is a miss, which may still make another prop hit.
  if (!GameHandlerProp::CollisionTarget()) {
    HandleFsmEvent(kOtherHitsOnMiss);
    return false;
  }
  if (ExistFsmEvent(kUnlockOnContact)) set_is_lock(false);
  // A prop that hits when lifted has no finger left to bring it back, so contact sends it home.
  // With kHitOnPress it stays for further presses.
  if (!ExistFsmEvent(kHitOnPress) && ExistFsmEvent(kHitOnLift)) GlideHomeAndRelease();
  return true;
}

void GameLivelyProp::CollisionTargetComplete(GameNegativeObject* target) {
  GameHandlerProp::CollisionTargetComplete(target);
  // Once the last target is clear, a lift is simulated under kNoTouch, so the prop takes the same
  // way out as when the finger leaves. Events below are raised after that lift.
  if (!ExistFsmEvent(kOtherFinishesWithTarget) && AreAllTargetsClear()) UserTouchEnd(kNoTouch, {0, 0});
  const auto* monster = dynamic_cast<GameMonster*>(target);
  // A monster may need several presses. Until its hit is done the prop returns to the trigger
  // state, where the next UserTouchBegin raises kHitOnPress again.
  if (monster && ExistFsmEvent(kHitOnPress)) {
    if (monster->IsHitDone()) {
      GlideHomeAndRelease();
    } else {
      Request(EState::kOnTrigger);
    }
  }
  HandleFsmEvents({kHideIntoOther, kOtherReleasedWhenClear, kMonsterDoneWhenClear});
}

void GameLivelyProp::state_active_enter(BaseState* state) {
  GameHandlerProp::state_active_enter(state);
  HandleFsmEvent(kActivated);
}

void GameLivelyProp::state_on_trigger_enter(BaseState* /*state*/) {
  const Callback follow_up = Guard([this] {
    HandleFsmEvents({kHitOnShake, kWearTarget, kTriggered, kTriggerAgain, kOtherTriggers, kHitAfterDelay,
                     kHitAfterGlide, kShowOther});
  });
  // A prop that waits for the lift stays under the finger, so there is no glide onto the target
  // and the follow-up runs at once.
  if (ExistFsmEvent(kHitOnLift)) {
    follow_up();
    return;
  }
  MoveTarget(follow_up);
  // The glide has only just begun and still holds the lock. It is lifted early so that a lift of
  // the finger can stop the prop.
  if (ExistFsmEvent(kStopOnLift)) UnLock();
}

void GameLivelyProp::state_on_trigger_exit(BaseState* /*state*/) {
  if (!ExistFsmEvent(kHitOnShake)) return;
  StopListeningForShake();
  // The target of a shake prop is hidden on every exit from the trigger state, not only after a
  // shake.
  if (current_target()) current_target()->SetVisible(false);
}

void GameLivelyProp::StopListeningForShake() {
  // Both Clear and the trigger exit come here, and the second call finds no listener and does
  // nothing.
  if (!acc_listener_) return;
  RuntimeInfo::SharedRuntimeInfo().stop_acc();
  Input::Shared().set_accelerometer_enabled(false);
  if (node()) node()->RemoveListener(acc_listener_);
  acc_listener_.reset();
}

void GameLivelyProp::event_prop_complete_logic(int event) {
  GameHandlerProp::event_prop_complete_logic(event);
  // Completion can be reported more than once, but the item ends once until Ready sets the flag
  // back to 0.
  if (is_item_end_ == 1) return;
  if (AreAllTargetsClear() || ExistFsmEvent(kEndsAtOnce) || (IsSelectSkinProp() && IsClearMonsterComplete())) {
    is_item_end_ = 1;
    NeedItemEnd(true);
  }
}

bool GameLivelyProp::IsAwakeItemComplete() const {
  // An id without a prop counts as complete, and so does an empty list. A prop that exists but has
  // no info counts as unfinished.
  return std::ranges::all_of(events().EveryParam(kWakeUp), [](int id) {
    const GameProp* prop = PropById(id);
    return !prop || (prop->prop_info() && prop->prop_info()->is_used_complete());
  });
}

void GameLivelyProp::GetSkinSelectIds(std::vector<int>& ids) const {
  std::ranges::copy(events().Params(kSelectSkin), std::back_inserter(ids));
}

bool GameLivelyProp::IsUesedByAssignedRole(EGameRoleType role) const {
  // A row that names no roles leaves the prop open to all of them.
  return !ExistFsmEvent(kRoles) || events().Names(kRoles, RoleIdOf(role));
}
