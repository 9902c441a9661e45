/*
 * Binds the events of a tool to their handlers and carries out what each one does. The base
 * registers first, then a table pairs each event with a method, and later HandleFsmEvent calls
 * reach these methods. Many handlers act on another prop or monster whose id is a parameter of the
 * event, and leave quietly when it can't be found. Several run from inside touch, hit or collision
 * handling of this same prop, so they defer work or call the base version directly to avoid
 * entering that handling again.
 */
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Enums/EItemSoundType.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Classes/Implementary/GameObject/Monster/GameInvisibilityMonster.h"
#include "Classes/Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/AnimationTools.h"
#include "Classes/Implementary/Screen/Bound.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputListener.h"
#include "Engine/UI/ImageView.h"

using namespace engine;
using namespace field;
using enum EPropEvent;

namespace {

// Measured from the other prop's initial place, and used both as the start of coming in and as the
// end of going out.
constexpr Vec2 kWayOut = {500, 0};
// Unfolding starts at this scale and folding ends at it, so the two movements mirror each other.
constexpr float kFoldedScale = 0.2f;

// A direct hit wobbles the prop from this many degrees each way down to none.
constexpr int kWobbleDegrees = 7;
// A prop that hits when lifted first drops this far below its place.
constexpr float kDropDistance = 300;
// An adopted target draws over everything else of the prop.
constexpr int kAdoptedZOrder = 1000;

// The panel that some props unfold out of, and fold back into, another prop.
Node* PanelOf(const GameProp& prop) { return ViewLogic::GetChild(prop.node(), "Image_bg"); }

}  // namespace

bool GameLivelyProp::register_fsm() {
  if (!GameHandlerProp::register_fsm()) return false;
  using Self = GameLivelyProp;
  // Each handler takes the event number, though these handlers read their parameters by a fixed
  // event instead. That lets one handler call another directly. An event raised without an entry
  // here or in the base has no handler to run.
  const std::pair<EPropEvent, void (Self::*)(int)> kHandlers[] = {
      {kOtherSlidesIn, &Self::prop_touchbegin_cause_nodein},
      {kOtherSlidesOutOnLift, &Self::prop_touchend_cause_nodeout},
      {kOtherSlidesOutOnRelease, &Self::prop_oncollision_complete_cause_nodeout},
      {kLeaveCopy, &Self::prop_clone_one_keep_in_situ},
      {kDirectHit, &Self::prop_onidle_touchbegin_direct_hit},
      {kDirectTrigger, &Self::prop_onidle_touchbegin_direct_trigger},
      {kPutToSleep, &Self::prop_onidle_touchbegin_cause_prop_sleep},
      {kWakeUp, &Self::prop_onidle_touchbegin_cause_prop_awake},
      {kActivated, &Self::prop_onactive_refresh_role_ani},
      {kTriggered, &Self::prop_ontrigger_refresh_role_ani},
      {kVanishOnTrigger, &Self::prop_ontrigger_disappear_self},
      {kHitOnPress, &Self::prop_ontrigger_touchbegin_cause_hit},
      {kMoveOnTrigger, &Self::prop_ontrigger_touchmove_cause_hit},
      {kHitOnLift, &Self::prop_ontrigger_touchend_cause_hit},
      {kHitOnShake, &Self::prop_ontrigger_shake_device_cause_hit},
      {kWearTarget, &Self::prop_ontrigger_refresh_ani_bone},
      {kTriggerAgain, &Self::prop_ontrigger_cause_monster_trigger},
      {kHitBegan, &Self::prop_onhit_refresh_role_ani},
      {kVanishOnHit, &Self::prop_onhit_disappear_self},
      {kOtherComesIn, &Self::prop_onhitcomplete_cause_prop_in},
      {kOtherGoesOut, &Self::prop_onhitcomplete_cause_prop_out},
      {kAdoptTarget, &Self::prop_onhitmoment_add_target},
      {kOtherHitsOnMiss, &Self::prop_onhit_cause_prop_onhit},
      {kOtherDone, &Self::prop_ondone_cause_prop_ondone},
      {kPressHitsOrEnds, &Self::prop_touch_begin_cause_onhit_or_ondone},
      {kOtherTriggers, &Self::prop_ontrigger_cause_prop_ontrigger},
      {kOtherHitsOnTrigger, &Self::prop_ontrigger_cause_prop_onhit},
      {kOtherReleasedAfterHit, &Self::prop_onhitcomplete_cause_prop_onrelease},
      {kOtherReleasedWithThis, &Self::prop_onrelease_cause_prop_onrelease},
      {kStopOnLift, &Self::prop_ontrigger_touchend_cause_onrelease},
      {kFollowOthersTarget, &Self::prop_onhitani_refreshfrom_prop_onhitmonsterani},
      {kStopWhenOffTarget, &Self::prop_onhit_moveover_target_range},
      {kCarryWindow, &Self::prop_touchmove_update_monster_clipping_pos},
      {kHitAfterGlide, &Self::prop_ontriggercomplete_cause_onhit},
      {kHitAfterTrigger, &Self::prop_ontriggercomplete_cause_prop_onhit},
      {kShowOther, &Self::prop_ontrigger_cause_prop_show},
      {kHideIntoOther, &Self::prop_oncollision_complete_checkall_cause_prop_hide},
      {kOtherReleasedWhenClear, &Self::prop_oncollision_complete_checkall_cause_prop_onrelease},
      {kMonsterDoneWhenClear, &Self::prop_oncollision_complete_cause_monster_ondone},
      {kOtherFinishesWithTarget, &Self::prop_oncollision_complete_cause_prop_onrelease},
  };
  for (const auto& [event, handler] : kHandlers) Listen(event, handler);
  return true;
}

GameProp* GameLivelyProp::Other(EPropEvent event) const { return PropById(events().Param(event)); }

GameNegativeObject* GameLivelyProp::RequireTarget() const {
  Verify(current_target());
  return current_target();
}

// An object that is not among this prop's targets counts as not clear.
bool GameLivelyProp::IsTargetClear(const GameNegativeObject* target) {
  const PropTargetInfo* entry = FindTarget(target);
  return entry && entry->is_clear;
}

// Callers come here after a glide, a delay or other events, by which time the prop may have left
// the trigger state. It then must not hit.
void GameLivelyProp::HitIfOnTrigger() {
  if (IsOnTrigger()) OnHit();
}

void GameLivelyProp::SlideOtherOut(EPropEvent event) const {
  GameProp* other = Other(event);
  if (!other || !other->IsVisible()) return;
  // The distance is added to the initial x, whereas sliding in starts at the initial x minus its
  // own distance. With an initial x of 100 and 300 in both rows, the prop enters from -200 and
  // leaves towards 400. It is hidden only on arrival, so the slide is seen.
  other->TurnPos(other->initial_pos() + Vec2(events().Param(event, 2), 0),
                 other->Guard([other] { other->SetVisible(false); }));
}

void GameLivelyProp::prop_onidle_touchbegin_direct_hit(int /*event*/) {
  constexpr float kSwingSeconds = 0.1f;
  std::vector<Action*> swings;
  // The angles run 7, -7, 6, -6 and so on to 1, -1, and a last turn brings the prop upright. That
  // makes 15 turns of 0.1 seconds, or 1.5 seconds in all.
  for (int degrees = kWobbleDegrees; degrees > 0; --degrees) {
    for (const int side : {1, -1}) swings.push_back(act::RotateTo(kSwingSeconds, static_cast<float>(side * degrees)));
  }
  swings.push_back(act::RotateTo(kSwingSeconds, 0));
  // A second press during the wobble would otherwise leave two sequences turning the same node.
  if (node()) node()->StopAllActions();
  RunAction(act::Sequence(swings));
  // The targets are checked at once, while the wobble is still playing.
  prop_onidle_touchbegin_direct_trigger(static_cast<int>(kDirectTrigger));
}

void GameLivelyProp::prop_onidle_touchbegin_direct_trigger(int /*event*/) {
  // The loop walks a copy, so a check that changes the target list can't invalidate the iteration.
  for (const PropTargetInfo& target : std::vector(targets_info())) HandleCheckTarget(target);
}

void GameLivelyProp::ForEveryOther(EPropEvent naming, const std::function<void(GameProp&)>& operation) const {
  for (const int id : events().EveryParam(naming)) {
    if (GameProp* other = PropById(id)) operation(*other);
  }
}

void GameLivelyProp::prop_onidle_touchbegin_cause_prop_sleep(int /*event*/) {
  ForEveryOther(kPutToSleep, &GameProp::Sleep);
}

void GameLivelyProp::prop_onidle_touchbegin_cause_prop_awake(int /*event*/) {
  ForEveryOther(kWakeUp, &GameProp::Awake);
}

void GameLivelyProp::prop_clone_one_keep_in_situ(int /*event*/) {
  constexpr int kCopyTag = 70002;
  Node* parent = image_node() ? image_node()->parent() : nullptr;
  if (!parent) return;
  // The tag marks the copy, so it is made once and later calls only show it again. It stands at
  // the initial place, one layer below the prop, and marks where the prop came from.
  if (!parent->GetChildByTag(kCopyTag)) {
    ImageView* copy = image_node()->Clone();
    copy->set_position(initial_pos());
    copy->set_opacity(kOpaque);
    parent->AddChild(copy, node()->z_order() - 1, kCopyTag);
  }
  Node* copy = parent->GetChildByTag(kCopyTag);
  copy->set_visible(true);
  // The sign may have changed since the copy was made, so its visibility is carried over on each
  // call.
  if (const Node* sign = GetFulfilSign()) Bound<Node>(GetFulfilSign(copy)).SetVisible(sign->visible());
}

void GameLivelyProp::prop_ontrigger_cause_monster_trigger(int /*event*/) {
  if (RequireTarget()) OnTrigger();
}

void GameLivelyProp::prop_ontrigger_touchbegin_cause_hit(int /*event*/) {
  if (RequireTarget()) OnHit();
}

void GameLivelyProp::prop_ontrigger_touchend_cause_hit(int /*event*/) {
  if (!node()) return;
  // The drop keeps the x where the finger left the prop but counts y from the initial place: with
  // an initial y of 500 it ends at 200, however high the prop was held. The hit waits for the
  // arrival and needs a target by then.
  TurnPos({node()->position_x(), initial_pos().y - kDropDistance},
          Guard([this] { prop_ontrigger_touchbegin_cause_hit(static_cast<int>(kHitOnPress)); }));
}

void GameLivelyProp::prop_ontrigger_shake_device_cause_hit(int /*event*/) {
  // One listener is enough. A second call while it is active would replace the pointer and leave
  // the first one on the node, out of reach of StopListeningForShake.
  if (acc_listener_ || !node()) return;
  Input::Shared().set_accelerometer_enabled(true);
  acc_listener_ = InputListener::Create();
  acc_listener_->on_acceleration = Guard([this](const Acceleration& sample) {
    RuntimeInfo& runtime = RuntimeInfo::SharedRuntimeInfo();
    // The sample is handed to the runtime first, then tested for a shake. The listener stays until
    // the trigger state is left or the prop is cleared.
    runtime.use_acc(sample);
    if (runtime.is_shake(sample)) OnHit();
  });
  node()->AddListener(acc_listener_);
}

void GameLivelyProp::prop_ontrigger_refresh_ani_bone(int /*event*/) {
  if (const GameNegativeObject* target = RequireTarget()) {
    // The target's own image becomes the skin of the bone that the row names, so the prop appears
    // to wear what it hit.
    Common::SharedAnimationTools().ChangeBoneSkin(armature(), NameById(events().Param(kWearTarget)),
                                                  target->image_node());
  }
}

void GameLivelyProp::prop_onhit_disappear_self(int /*event*/) {
  // Touches are refused at once, but the release is queued as an action. This runs from within
  // OnHitMoment, and the state change is kept out of that call.
  set_touchable(false);
  RunAction(act::After(0, Guard([this] { JumpHomeAndRelease(); })));
}

void GameLivelyProp::prop_onhitcomplete_cause_prop_in(int /*event*/) {
  GameProp* other = Other(kOtherComesIn);
  if (!other) return;
  // Locked before it is moved out, so it can't be grabbed on its way in. From an initial place of
  // (200, 100) it starts at (700, 100).
  other->Lock();
  other->GoPos(other->initial_pos() + kWayOut);
  other->TurnInitialPos({});
}

void GameLivelyProp::prop_onhitcomplete_cause_prop_out(int /*event*/) {
  GameProp* other = Other(kOtherGoesOut);
  if (!other) return;
  // Placed at home first, so the way out has the same start wherever the prop was. The lock comes
  // on arrival.
  other->GoInitialPos();
  other->TurnPos(other->initial_pos() + kWayOut, other->Guard([other] { other->Lock(); }));
}

void GameLivelyProp::prop_onhitmoment_add_target(int /*event*/) {
  Node* body = current_target() ? current_target()->node() : nullptr;
  // Only a body that hangs nowhere is adopted. One that already has a parent, perhaps from an
  // earlier hit, stays where it is.
  if (!body || body->parent() || !node()) return;
  // Without a parent its position is a point of the world.
  body->set_position(node()->ConvertToNodeSpace(body->position()));
  node()->AddChild(body, kAdoptedZOrder);
}

void GameLivelyProp::prop_touchbegin_cause_nodein(int /*event*/) {
  // With every target clear there is no more use for the other prop, so it is not brought in.
  GameProp* other = AreAllTargetsClear() ? nullptr : Other(kOtherSlidesIn);
  if (!other) return;
  other->SetVisible(true);
  other->GoPos(other->initial_pos() - Vec2(events().Param(kOtherSlidesIn, 2), 0));
  other->TurnInitialPos({});
}

void GameLivelyProp::prop_onhit_cause_prop_onhit(int /*event*/) {
  GameProp* other = Other(kOtherHitsOnMiss);
  // A hit already under way is not started again.
  if (other && !other->IsOnHit()) other->OnHit(nullptr);
}

void GameLivelyProp::prop_ondone_cause_prop_ondone(int /*event*/) {
  if (GameProp* other = Other(kOtherDone)) other->OnDone();
}

void GameLivelyProp::prop_touch_begin_cause_onhit_or_ondone(int /*event*/) {
  // The first press hits. A press after the prop has come out of its hit ends it, so the same
  // event serves both.
  if (CameFrom(EState::kOnHit)) {
    OnDone();
  } else {
    OnHit(nullptr);
  }
}

void GameLivelyProp::prop_ontrigger_cause_prop_ontrigger(int /*event*/) {
  if (GameProp* other = Other(kOtherTriggers)) other->OnTrigger(nullptr);
}

void GameLivelyProp::prop_onhit_moveover_target_range(int /*event*/) {
  GameNegativeObject* target = current_target();
  if (!target || target->GetObjAreaInWorld().Intersects(GetObjAreaInWorld())) return;
  // The base version is called on purpose: the override here could simulate a lift or send the
  // prop home, while the finger is still dragging it.
  GameHandlerProp::CollisionTargetComplete(target);
  OnHitStop();
  // Asked only after the completion above, which may be what clears the target.
  GameProp* other = IsTargetClear(target) && ExistFsmEvent(kOtherSlidesIn) ? Other(kOtherSlidesIn) : nullptr;
  if (other) other->OnIdle();
}

void GameLivelyProp::prop_ontrigger_touchend_cause_onrelease(int /*event*/) {
  // UserTouchEnd raises this event, and the override of this method can call UserTouchEnd itself.
  // Going straight to the base keeps the lift from being handled twice.
  if (GameNegativeObject* target = current_target()) GameHandlerProp::CollisionTargetComplete(target);
  if (IsOnTrigger()) GlideHomeAndRelease();
  OnHitStop();
}

void GameLivelyProp::prop_ontrigger_cause_prop_onhit(int /*event*/) {
  GameProp* other = Other(kOtherHitsOnTrigger);
  // The other prop must be waiting on trigger and be of the kind that triggers on contact; in any
  // other state it is left alone.
  if (other && other->ExistFsmEvent(kTriggerOnContact) && other->IsOnTrigger()) other->OnHit();
}

void GameLivelyProp::prop_onhitcomplete_cause_prop_onrelease(int /*event*/) {
  GameProp* other = Other(kOtherReleasedAfterHit);
  if (!other) return;
  auto* lively = dynamic_cast<GameLivelyProp*>(other);
  // The other prop's hit is closed before it is sent home, but it completes only if its row names
  // kForced as the hit time.
  if (lively && lively->IsOnHit()) lively->PropOnHitComplete(EGamePropOnHitTimeType::kForced);
  other->GlideHomeAndRelease();
}

void GameLivelyProp::prop_onrelease_cause_prop_onrelease(int /*event*/) {
  GameProp* other = Other(kOtherReleasedWithThis);
  // A prop that is neither hitting nor triggered has nothing to be released from.
  if (!other || !(other->IsOnHit() || other->IsOnTrigger())) return;
  other->StopAll();
  other->OnRelease();
}

void GameLivelyProp::prop_onhitani_refreshfrom_prop_onhitmonsterani(int /*event*/) {
  const GameProp* other = Other(kFollowOthersTarget);
  const GameNegativeObject* target = other ? other->current_target() : nullptr;
  if (!target || !target->IsOnHit()) return;
  AnimationTools& tools = Common::SharedAnimationTools();
  const int frame = tools.GetAnimationCurrentIndex(target->armature());
  // The prop's hit animation joins at the frame the monster has reached, so both run in step. If
  // the monster's is at frame 12, this one starts from 12. Below 1 there is no frame to follow.
  if (frame >= 1) tools.GoToPlayAnimation(armature(), on_hit_ani_id(), frame);
}

void GameLivelyProp::prop_touchmove_update_monster_clipping_pos(int /*event*/) {
  if (GameInvisibilityMonster* owner = FindWindowOwner()) owner->UpdatePos(GetWorldPos());
}

void GameLivelyProp::prop_ontrigger_cause_prop_show(int /*event*/) {
  GameProp* other = Other(kShowOther);
  if (!other) return;
  const Callback unfold = [this, other] {
    constexpr float kSeconds = 0.4f;
    other->PlaySound(EItemSoundType::kTouch);
    other->SetVisible(true);
    Node* panel = PanelOf(*other);
    if (!panel) return;
    // A panel that was folded into a prop was hidden there: left hidden, it would unfold unseen.
    panel->set_visible(true);
    panel->set_scale(kFoldedScale);
    // The panel starts small at the place of this prop and grows towards the middle of the other
    // one, as if it came out of the tool.
    panel->set_position(other->node()->ConvertToNodeSpace(GetWorldPos()));
    panel->RunAction(act::Together(act::MoveTo(kSeconds, other->node()->content_size().center(), ease::kExpoOut),
                                   act::ScaleTo(kSeconds, 1, ease::kBackOut)));
  };
  // The delay is the whole number in the row. Both props are guarded, as the callback uses both
  // after the wait.
  other->RunAction(act::After(static_cast<float>(events().Param(kShowOther, 2)), Guard(other->Guard(unfold))));
}

void GameLivelyProp::prop_oncollision_complete_checkall_cause_prop_hide(int /*event*/) {
  constexpr float kSeconds = 0.36f;
  // Here this prop owns the panel and the other one receives it, the reverse of showing. Nothing
  // folds until all targets are clear.
  const GameProp* other = AreAllTargetsClear() ? Other(kHideIntoOther) : nullptr;
  Node* panel = other ? PanelOf(*this) : nullptr;
  if (!panel) return;
  PlaySound(EItemSoundType::kRelease);
  // The panel may still be growing when the last target clears, so folding starts from full size.
  panel->set_scale(1);
  panel->RunAction(act::Sequence(
      act::Together(act::MoveTo(kSeconds, node()->ConvertToNodeSpace(other->GetWorldPos()), ease::kExpoIn),
                    act::ScaleTo(kSeconds, kFoldedScale, ease::kBackIn)),
      act::Hide(), act::Do(Guard([this] { SetVisible(false); }))));
}

void GameLivelyProp::prop_oncollision_complete_checkall_cause_prop_onrelease(int /*event*/) {
  if (GameProp* other = AreAllTargetsClear() ? Other(kOtherReleasedWhenClear) : nullptr) other->GlideHomeAndRelease();
}

void GameLivelyProp::prop_oncollision_complete_cause_monster_ondone(int /*event*/) {
  if (GameMonster* monster = AreAllTargetsClear() ? MonsterById(events().Param(kMonsterDoneWhenClear)) : nullptr)
    monster->OnDone();
}

void GameLivelyProp::prop_oncollision_complete_cause_prop_onrelease(int /*event*/) {
  // This one target being clear is enough, unlike the handlers above that wait for all of them.
  GameProp* other = IsTargetClear(current_target()) ? Other(kOtherFinishesWithTarget) : nullptr;
  if (!other) return;
  // The other prop completes its hit while it still has its target. The target is dropped before
  // the glide, so the prop goes home with none.
  other->OnHitComplete();
  other->set_current_target(nullptr);
  other->GlideHomeAndRelease();
}

void GameLivelyProp::prop_ontrigger_delay_cause_onhit() {
  if (!ExistFsmEvent(kHitAfterDelay)) return;
  // The state is tested when the delay is over, not now, because the prop may have been released
  // in between.
  RunAction(act::After(static_cast<float>(events().Param(kHitAfterDelay)), Guard([this] { HitIfOnTrigger(); })));
}

void GameLivelyProp::prop_ontrigger_touchend_cause_reset_monster() {
  // Shows again what OnTriggerEvent hid under kHideTarget. A target is demanded only when the row
  // lists this event.
  if (GameNegativeObject* target = ExistFsmEvent(kShowTargetAgain) ? RequireTarget() : nullptr)
    target->SetVisible(true);
}
