/*
 * Ties a monster's node to its table row and its counters, and carries out the row's events on the
 * picture, the rig and other monsters. InitMonster or CopyFrom supplies monster_info_, from which
 * events, animations, sounds and the trigger area are read; Clear drops it again. register_fsm
 * binds the handlers, and Ready, Active and the done state raise their events. Animations go
 * through StartAni and EndAni, which share is_ani_playing_ to choose between playing, resuming and
 * stopping. Hits are counted at the sign frame and each stage is reported to the acting prop.
 */
#include "Classes/Implementary/GameObject/Monster/GameMonster.h"

#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Enums/EMonsterSoundType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/StaticMonsterTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Classes/Implementary/GameObject/Monster/GameGraphicsMonster.h"
#include "Classes/Implementary/GameObject/Monster/GameLivelyMonster.h"
#include "Classes/Implementary/GameObject/Monster/GameSkinMonster.h"
#include "Classes/Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/FSM/Fsm.h"
#include "Classes/Shared/FSM/StateInfo.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/Bone.h"
#include "Engine/Animation/EMovementEvent.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ImageView.h"

using namespace engine;
using namespace field;
using enum EMonsterEvent;

namespace {

// A thrown monster arcs, over this long, to this far above the prop.
constexpr float kThrowSeconds = 0.25f;
constexpr float kThrowHeight = 200;
// How long a caught monster takes to settle into the prop.
constexpr float kLandSeconds = 0.3f;

// The places that the fix-bones event pins its bone, and the left ray of the rig beside it, to.
constexpr Vec2 kFixedBonePlace = {150, 150};
constexpr Vec2 kRayBonePlace = {300, 150};
constexpr const char* kRayBone = "ray_line_left";

// A skin-displays entry is the event id, the bone, then a display index for each skin.
constexpr int kFirstSkinDisplay = 2;

// A reversed animation goes on from a frame that is a multiple of this.
constexpr int kReverseStep = 10;

// How long the completion logic waits after the monster is done, in seconds.
constexpr float kDoneLogicDelay = 0.5f;

}  // namespace

GameMonster::GameMonster() { set_obj_type(EGameObjectType::kMonster); }

void GameMonster::InitMonster(EGameMonsterType type, Node* node, bool capture) {
  InitNegativeObj(node, capture);
  monster_type_ = type;
  // Looked up by type in the user's list, so progress is kept there and not in this object.
  monster_info_ = User().GetMonsterList().monster(type);
  Verify(monster_info_, "InitMonster");
}

void GameMonster::CopyFrom(Ref* other) {
  GameNegativeObject::CopyFrom(other);
  const auto* source = dynamic_cast<GameMonster*>(other);
  if (!source) return;
  monster_type_ = source->monster_type_;
  // Both monsters now point to the same info, so a hit counted on one counts for the other.
  monster_info_ = source->monster_info_;
  is_sleeping_ = source->is_sleeping_;
}

void GameMonster::CopyImageFrom(const GameMonster* other) {
  const ImageView* source = other ? other->image_node() : nullptr;
  // Both sides need a picture; otherwise visibility and opacity stay as they were too.
  if (!source || !image_node()) return;
  image_node()->set_picture(source->sprite().picture());
  SetVisible(source->visible());
  SetOpacity(source->opacity());
}

void GameMonster::Ready() {
  GameNegativeObject::Ready();
  // Makes the next StartAni play from the beginning instead of resuming an animation of the
  // previous round.
  is_ani_playing_ = false;
  if (monster_info_) monster_info_->Reset();
  HandleFsmEvent(kInitialBoneDisplay);
  HandleFsmEvent(kExtraDisplays);
}

void GameMonster::Active() {
  GameNegativeObject::Active();
  // Started before kFixBones is raised, so that the bones are pinned with the animation already
  // running. OnIdleEvent pins them again after each loop.
  StartAni(EMonsterAniType::kIdle, false);
  for (const EMonsterEvent event : {kTouchOnBone, kStartTransparent, kFixBones}) HandleFsmEvent(event);
  MonsterDebug();
}

void GameMonster::MonsterDebug() { AddDebugArea(*this, Color::kRed); }

void GameMonster::Clear() {
  GameNegativeObject::Clear();
  monster_info_ = nullptr;
  monster_type_ = EGameMonsterType::kNone;
}

GameLivelyMonster* GameMonster::cast_lively_monster() { return dynamic_cast<GameLivelyMonster*>(this); }

GameGraphicsMonster* GameMonster::cast_graphics_monster() { return dynamic_cast<GameGraphicsMonster*>(this); }

GameSkinMonster* GameMonster::cast_skin_monster() { return dynamic_cast<GameSkinMonster*>(this); }

EventList<EMonsterEvent> GameMonster::events() const {
  // Null is passed on when there is no info, so callers can ask for events without checking first.
  return EventList<EMonsterEvent>(monster_info_ ? &monster_info_->static_monster() : nullptr);
}

EAniId GameMonster::ani_id(EMonsterAniType type) const {
  return monster_info_ ? monster_info_->static_monster().ani_id(type) : EAniId::kNone;
}

void GameMonster::PlaySound(EMonsterSoundType type) const {
  if (monster_info_) Common::SharedAudio().PlayEffect(monster_info_->static_monster().sound_id(type));
}

Rect GameMonster::trigger_rect() const {
  return monster_info_ ? monster_info_->static_monster().trigger_rect() : Rect();
}

// The row gives the trigger area relative to the anchor and unscaled. With the anchor at (400,
// 300), an origin of (-50, -20), a size of 100 by 40 and a scale of 0.5, the area starts at (375,
// 290) and measures 50 by 20.
Rect GameMonster::TriggerAreaAt(Vec2 anchor) const {
  const Rect trigger = trigger_rect();
  return {anchor + trigger.origin * initial_scale(), Size(trigger.size.vec() * initial_scale())};
}

Rect GameMonster::GetObjAreaInWorld() const {
  // An empty rectangle means that the row sets no trigger area, so the node's own area is used.
  return trigger_rect() == Rect() ? GameNegativeObject::GetObjAreaInWorld() : TriggerAreaAt(GetWorldPosAR());
}

bool GameMonster::register_fsm() {
  if (!GameNegativeObject::register_fsm()) return false;
  Listen(kTouchOnBone, &GameMonster::event_monster_ani_on_touch);
  Listen(kHide, &GameMonster::event_monster_initial_hide);
  Listen(kStartTransparent, &GameMonster::event_monster_initial_transparent);
  Listen(kAlwaysShow, &GameMonster::event_monster_always_show);
  Listen(kCopyLook, &GameMonster::event_monster_copy_from_monster);
  Listen(kShowOtherPicture, &GameMonster::event_monster_refresh_monster_img);
  Listen(kInitialBoneDisplay, &GameMonster::event_monster_initial_refresh_ani);
  Listen(kDoneLogic, &GameMonster::event_monster_execute_monster_donelogic);
  Listen(kFixBones, &GameMonster::event_monster_adjust_bone_pos);
  Listen(kExtraDisplays, &GameMonster::event_monster_replace_bone_res);
  return true;
}

// Without a state the handler belongs to the whole machine. The row is asked when the event
// arrives, not when the handler is added, so events can be raised freely: a row without the event
// does nothing, and info taken over by CopyFrom counts at once.
void GameMonster::AddEventHandler(EMonsterEvent event, std::function<void(int)> handler, NativeState* state) {
  (state ? state : fsm())->state_info().AddEventInfo(static_cast<int>(event), this, [=, this](int id) {
    if (ExistFsmEvent(event)) handler(id);
  });
}

void GameMonster::event_monster_execute_monster_donelogic() {
  Common::SharedActionCollection().DelayTimeFunc(ScreenManager::SharedSceneManager().current_scene(), kDoneLogicDelay,
                                                 [] {});
}

void GameMonster::state_done_enter(BaseState* state) {
  GameNegativeObject::state_done_enter(state);
  HandleFsmEvent(kDoneLogic);
}

// The row decides whether a touch is taken. The lively monster goes on to its own touch event only
// when this is true.
bool GameMonster::UserTouchBegin(int /*touch_id*/, Vec2 /*location*/) { return ExistFsmEvent(kTouchBegin); }

bool GameMonster::UserTouchMove(int /*touch_id*/, Vec2 /*location*/) { return ExistFsmEvent(kTouchMove); }

bool GameMonster::UserTouchEnd(int /*touch_id*/, Vec2 /*location*/) { return ExistFsmEvent(kTouchEnd); }

bool GameMonster::UserTouchCancelled(int /*touch_id*/, Vec2 /*location*/) { return false; }

bool GameMonster::OnHitMoment() {
  // When the base refuses the moment there is no sound, and the false result tells overrides to
  // stop as well.
  if (!GameNegativeObject::OnHitMoment()) return false;
  PlaySound(EMonsterSoundType::kHit);
  return true;
}

bool GameMonster::OnTriggerMoment() {
  if (!GameNegativeObject::OnTriggerMoment()) return false;
  PlaySound(EMonsterSoundType::kTrigger);
  return true;
}

bool GameMonster::OnDoneMoment() {
  if (!GameNegativeObject::OnDoneMoment()) return false;
  PlaySound(EMonsterSoundType::kDone);
  return true;
}

void GameMonster::OnIdleEvent(EMovementEvent event) {
  if (event == EMovementEvent::kLoopComplete) HandleFsmEvent(kFixBones);
}

bool GameMonster::IsMonsterCanCollision(const GameProp* /*prop*/) const { return !CheckBlocked() && !is_sleeping_; }

bool GameMonster::IsMonsterStateComplete(const GameProp* /*prop*/) const {
  // A monster still waiting to be triggered by a prop also counts as complete, so it holds nothing
  // up.
  return IsOnDone() || (IsOnReady() && ExistFsmEvent(kTriggeredByProp));
}

bool GameMonster::IsMonsterLogicComplete(const GameProp* /*prop*/) const { return IsHitDone(); }

bool GameMonster::IsPropCanTriggerMonster(const GameProp* prop) const {
  return prop && events().Names(kTriggeredByProp, prop->id());
}

// One named blocker that is active or being triggered is enough. An id that finds no monster does
// not block, and neither does an empty list.
bool GameMonster::CheckBlocked() const {
  const field::Asker asker{__func__};
  return std::ranges::any_of(events().EveryParam(kBlockedBy), [&asker](int id) {
    const GameMonster* blocker = MonsterById(id, asker);
    return blocker && (blocker->IsOnActive() || blocker->IsOnTrigger());
  });
}

bool GameMonster::IsHitDone() const { return monster_info_ && monster_info_->IsHitDone(); }

void GameMonster::CountHit() {
  if (monster_info_) monster_info_->HitOnce();
}

void GameMonster::TellProp(EGamePropOnHitTimeType time) const {
  if (auto* prop = dynamic_cast<GameLivelyProp*>(current_positive())) prop->PropOnHitComplete(time);
}

// For monsters that a single hit finishes: the end frame leads to done whatever the hit count
// says. CountHitAtSign serves those that may need several hits.
void GameMonster::FollowFinalHit(const std::string& frame_name) {
  const EAniFramesEventId frame = FrameId(frame_name);
  if (frame == EAniFramesEventId::kMonsterHitStart) {
    TellProp(EGamePropOnHitTimeType::kMonsterStart);
  } else if (frame == EAniFramesEventId::kMonsterHitSign) {
    CountHit();
    TellProp(EGamePropOnHitTimeType::kMonsterSign);
  } else if (frame == EAniFramesEventId::kMonsterHitEnd) {
    OnCollisionComplete();
    OnDone();
    TellProp(EGamePropOnHitTimeType::kMonsterEnd);
  }
}

void GameMonster::CountHitAtSign() {
  CountHit();
  // The hit just counted is included. Of two needed, the first stops the collision and then
  // completes it, while the second only completes it.
  if (!IsHitDone()) OnCollisionStop();
  OnCollisionComplete();
  HandleFsmEvent(kHitSign);
  TellProp(EGamePropOnHitTimeType::kMonsterSign);
}

void GameMonster::ThrowInto(const GameProp& prop, const Callback& arrived) {
  // Keeps the player from touching the monster in flight.
  set_touchable(false);
  // From (100, 100) to a prop at (400, 150) the way is (300, 250), which ends 200 above the prop.
  const Vec2 way = prop.GetWorldPosAR() + Vec2(0, kThrowHeight) - GetWorldPos();
  RunAction(act::Sequence(
      act::Together(act::MoveBy(kThrowSeconds, {way.x, 0}, ease::kExpoIn), act::MoveBy(kThrowSeconds, {0, way.y})),
      act::Do(Guard(prop.Guard(arrived)))));
}

void GameMonster::LandIn(GameProp& prop) {
  // Held by reference for the whole method, because taking the node off its parent could otherwise
  // destroy it.
  const RefPtr<Node> body = node();
  const RefPtr<Node> ground = body ? body->parent() : nullptr;
  if (!ground) return;
  // Both places are read while the node still has its parent: this one to put it back, the world
  // one for the time without a parent.
  const Vec2 place = body->position();
  const Vec2 world = GetWorldPos();
  body->RemoveFromParent(false);
  // With no parent, the node's position is given in world coordinates, so the prop meets the
  // monster where it was seen.
  GoPos(world);
  prop.OnHit(this);
  // A parent at this point means that the prop took the node in during OnHit, so it settles at the
  // new parent's origin.
  if (body->parent()) {
    body->RunAction(act::MoveTo(kLandSeconds, {0, 0}));
  } else {
    // The prop does not adopt what it hits, and nothing else would hold the node.
    ground->AddChild(body);
    GoPos(place);
  }
}

void GameMonster::RefreshImgRes(int res_id) {
  const StaticRes* picture = PictureById(res_id, {__func__});
  if (!picture) return;
  SetOpacity(kOpaque);
  if (image_node()) image_node()->LoadPicture(picture->res_file());
}

void GameMonster::RefreshImgResEvent(int index) {
  // Pictures are counted from 0 but parameters from 1, so index 0 reads parameter 1.
  if (ExistFsmEvent(kPictures)) RefreshImgRes(events().Param(kPictures, index + 1));
}

void GameMonster::RefreshAniResForEvent(int skin_index) {
  // Stored even when no display fits, since the hit and done moments of a lively monster apply the
  // index again.
  cur_refresh_ani_skin_index_ = skin_index;
  // The displays come from the table's rows: a skin index below 0, or a row with no display for this skin, would read
  // outside the row (below it, the bone's own id would be taken for a display).
  if (skin_index < 0) return;
  for (const std::vector<int>& entry : events().Entries(kSkinDisplays)) {
    const int display = kFirstSkinDisplay + skin_index;
    // For the entry {event, bone, 5, 8}, skin 1 reads position 3 and shows display 8, while skin 2
    // gives position 4 and is skipped. The check also guarantees that the bone's id at position 1
    // exists.
    if (display < std::ssize(entry)) RefreshAniRes(NameById(entry[1], {__func__}), entry[display]);
  }
}

void GameMonster::StartAni(EMonsterAniType type, bool reverse) {
  // A type without an animation changes nothing, not even visibility.
  if (ani_id(type) == EAniId::kNone) return;
  SetVisible(true);
  if (reverse) {
    OnChangeReverseAni(type, kReverseStep);
  } else if (is_ani_playing_) {
    OnResumeAni(type);
  } else {
    OnPlayAni(type);
  }
}

// A started animation is only paused, which lets the next StartAni resume it. OnStopAni has to be
// called directly to end it for good.
void GameMonster::EndAni() { is_ani_playing_ ? OnPauseAni() : OnStopAni(); }

void GameMonster::OnPlayAni(EMonsterAniType type) {
  cur_ani_type_ = type;
  PlayAni(ani_id(type));
  is_ani_playing_ = true;
}

void GameMonster::OnChangeReverseAni(EMonsterAniType type, int frames) {
  cur_ani_type_ = type;
  PlayReverseAni(ani_id(type), frames);
  is_ani_playing_ = true;
}

// The type is only recorded. What goes on is the animation that was paused, even if it was started
// for another type.
void GameMonster::OnResumeAni(EMonsterAniType type) {
  cur_ani_type_ = type;
  ResumeAni();
}

void GameMonster::OnPauseAni() { PauseAni(); }

void GameMonster::OnStopAni() {
  StopAni();
  is_ani_playing_ = false;
  cur_ani_type_.reset();
}

// Null when there is no rig or no such bone. The failure is reported under the asker's name, and
// callers must still check the result.
Bone* GameMonster::FindEventBone(EMonsterEvent event, const field::Asker& asker) const {
  Bone* bone = armature() ? armature()->FindBone(NameById(events().Param(event), asker)) : nullptr;
  Verify(bone, asker.said, asker.where);
  return bone;
}

void GameMonster::event_monster_ani_on_touch() {
  for (const int bone : events().EveryParam(kTouchOnBone)) RegisterTouchListener(NameById(bone, {__func__}));
  set_touchable(true);
}

void GameMonster::event_monster_copy_from_monster() {
  if (GameMonster* model = MonsterById(events().Param(kCopyLook), {__func__})) CopyFrom(model);
}

void GameMonster::event_monster_refresh_monster_img() {
  GameMonster* monster = MonsterById(events().Param(kShowOtherPicture), {__func__});
  auto* other = dynamic_cast<GameLivelyMonster*>(monster);
  // The picture changes on the monster that the event names, not on this one. One that is not
  // lively is reported and left alone.
  if (monster && Verify(other, __func__)) other->RefreshImgRes(events().Param(kShowOtherPicture, 2));
}

void GameMonster::event_monster_initial_refresh_ani() {
  RefreshAniRes(NameById(events().Param(kInitialBoneDisplay), {__func__}), events().Param(kInitialBoneDisplay, 2));
}

void GameMonster::event_monster_adjust_bone_pos() {
  if (Bone* bone = FindEventBone(kFixBones, {__func__})) bone->set_position(kFixedBonePlace);
  // The ray is optional: a rig without it is not reported, unlike the bone that the event names.
  if (Bone* ray = armature() ? armature()->FindBone(kRayBone) : nullptr) ray->set_position(kRayBonePlace);
}

void GameMonster::event_monster_replace_bone_res() {
  const field::Asker asker{__func__};
  Bone* bone = FindEventBone(kExtraDisplays, asker);
  const std::vector<int> params = events().Params(kExtraDisplays);
  // The first parameter is the bone, so picture n fills display n - 1. A picture that is not found
  // leaves its display untouched without shifting the rest: if the second of three is missing,
  // displays 0 and 2 are set.
  for (int index = 1; bone && index < std::ssize(params); ++index) {
    const StaticRes* picture = PictureById(params[index], asker);
    if (!picture) continue;
    Sprite* skin = Sprite::Create(picture->res_file());
    if (Verify(skin, asker.said, asker.where)) bone->SetDisplay(index - 1, skin);
  }
}
