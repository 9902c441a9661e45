/*
 * Drives the animation of one scene node, which may be an armature, a skeleton or any node run by
 * a layout timeline. The kind is not stored: armature() and spine_ani() cast the node anew on each
 * call, and a timeline object is known by a non-null action_tl_. Bone movements mostly start
 * through StartMovement, which shows the object and binds callbacks around the start, while
 * timelines start through RestartTimeline, which ends the previous run first. Skeleton calls are
 * handed on to SpineTools. One of the Init methods has to supply the node before a play can
 * succeed.
 */
#include "Classes/Implementary/GameObject/GameAniObject.h"

#include <string_view>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Enums/EAniType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/AniTbl.h"
#include "Classes/Implementary/Data/Static/SpineFormationTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/Screen/AnimationTools.h"
#include "Classes/Implementary/Screen/SpineTools.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/Bone.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/LayoutLoader.h"

using namespace engine;

namespace {

// The clip name of a timeline row that plays the whole timeline.
constexpr std::string_view kWholeTimeline = "null";

AnimationTools& Tools() { return Common::SharedAnimationTools(); }
SpineTools& Spines() { return Common::SharedSpineTools(); }

}  // namespace

// Stops all three kinds without asking which one the node is, because each step checks for, or
// passes on, its own kind.
void GameAniObject::StopAll() {
  GameObject::StopAll();
  if (armature()) Tools().StopAnimation(armature());
  StopSpine();
  StopEditorAction();
}

// Null and objects of other types are ignored, since the cast gives null for both. The timeline is
// not copied, so this object keeps its own action_tl_.
void GameAniObject::CopyFrom(Ref* other) {
  if (dynamic_cast<GameAniObject*>(other)) GameObject::CopyFrom(other);
}

// An armature is measured by its scaled size from a zero origin; other nodes use the base rule.
Rect GameAniObject::GetObjArea() const { return armature() ? Rect({0, 0}, GetScaledSize()) : GameObject::GetObjArea(); }

Rect GameAniObject::GetObjAreaInWorld() const {
  return armature() ? Rect(GetWorldPos(), GetScaledSize()) : GameObject::GetObjAreaInWorld();
}

// Dropping the timeline makes IsEditorAni() false and turns later PlayEditorAction calls into
// no-ops until InitEditorAni loads another one.
void GameAniObject::Clear() {
  GameObject::Clear();
  action_tl_.reset();
}

void GameAniObject::InitAniObj(Armature* armature, bool capture) { InitObj(armature, capture); }

// InitObj has to come first, because PlayAni looks for the armature in node(). The result of
// PlayAni is dropped, so a movement that fails to start is not told to the caller, and the object
// is shown all the same.
void GameAniObject::InitAniObj(Armature* armature, EAniId ani_id, bool capture) {
  InitObj(armature, capture);
  PlayAni(ani_id);
}

void GameAniObject::InitSpineObj(Skeleton* skeleton, bool capture) { InitObj(skeleton, capture); }

// The node comes from the caller and the timeline from the layout path, so the two have to belong
// to the same layout. If no timeline can be loaded, the node stays set, and the later plays stop
// in RestartTimeline.
void GameAniObject::InitEditorAni(Node* node, const std::string& layout_path, bool capture) {
  InitObj(node, capture);
  action_tl_ = LayoutLoader::LoadTimeline(layout_path);
  Verify(action_tl_.get());
}

// Without a table row nothing happens at all: InitObj is not called, and the object keeps whatever
// node it had.
void GameAniObject::InitEditorAni(Node* node, EAniId ani_id, bool capture) {
  if (const Ani* row = AniTbl::SharedAniTbl().ani(ani_id)) InitEditorAni(node, row->ani_file_path(), capture);
}

// Null for a missing node as well as for another kind of node, so one test of the result covers
// both cases.
Armature* GameAniObject::armature() const { return dynamic_cast<Armature*>(node()); }

Skeleton* GameAniObject::spine_ani() const { return dynamic_cast<Skeleton*>(node()); }

// Replaces any frame callback set earlier on the armature. Subclasses receive the events by
// overriding AnimationFrameEventListener.
void GameAniObject::RouteFrameEvents(Armature& rig) {
  rig.set_on_frame_event(Guard([this](Bone* bone, const std::string& event, int origin_frame, int current_frame) {
    AnimationFrameEventListener(bone, event, origin_frame, current_frame);
  }));
}

// The frame events are routed before `start` runs, so that events raised while the movement starts
// are not lost.
bool GameAniObject::StartMovement(const std::function<bool(Armature*)>& start) {
  ShowAni();
  Armature* rig = armature();
  if (!rig) return false;
  RouteFrameEvents(*rig);
  if (start(rig)) return true;
  // A failed start takes the routing away again, including the one an earlier movement had set up.
  rig->set_on_frame_event(nullptr);
  return false;
}

// The movement callback is set only after the start, so an event raised during the start would
// still go to the callback of the previous play. A failed start removes that old callback too.
bool GameAniObject::StartMovement(const MovementCallback& on_movement, const std::function<bool(Armature*)>& start) {
  const bool started = StartMovement(start);
  if (armature()) armature()->set_on_movement(started ? on_movement : nullptr);
  return started;
}

bool GameAniObject::PlayAni(EAniId ani_id, const MovementCallback& on_movement) {
  return StartMovement(on_movement, [&](Armature* rig) { return Tools().PlayAnimation(rig, ani_id); });
}

bool GameAniObject::PlayAni(const std::string& movement, const MovementCallback& on_movement) {
  return StartMovement(on_movement, [&](Armature* rig) { return Tools().PlayAnimation(rig, movement); });
}

// The calls run in the reverse of the argument order. If `second` fails, `first` is not tried; if
// `second` starts and `first` fails, the whole play counts as failed and both callbacks are
// removed.
bool GameAniObject::PlayAni(EAniId first, EAniId second, const MovementCallback& on_movement) {
  return StartMovement(on_movement, [&](Armature* rig) {
    return Tools().PlayAnimation(rig, second) && Tools().PlayAnimation(rig, first);
  });
}

// True means only that there is an armature; it does not tell whether the movement started.
bool GameAniObject::PlayAniOnce(EAniId ani_id) {
  PlayAni(ani_id);
  if (!armature()) return false;
  // Has to follow PlayAni, which would otherwise overwrite this callback with its empty default.
  // Any event except kStart hides the object.
  armature()->set_on_movement(Guard([this](Armature*, EMovementEvent event, const std::string&) {
    if (event != EMovementEvent::kStart) HideAni();
  }));
  return true;
}

// Unlike the other plays, this one neither shows the node nor answers whether the movement started: only a missing
// bone animation or table row makes it false.
bool GameAniObject::PlayReverseAni(EAniId ani_id, int step) {
  Armature* rig = armature();
  if (!rig) return false;
  RouteFrameEvents(*rig);
  if (!Verify(AniTbl::SharedAniTbl().ani(ani_id))) return false;
  // Integer division cuts the current frame down to a multiple of `step`. At frame 17 with step 5,
  // `played` is 15, and in a movement of 40 frames the play goes on from 40 - 1 - 15 = 24. Step 0
  // gives 0 and so begins at the last frame, 39. The frame is read from whatever movement is
  // current, so the mirror fits only if that movement is as long as `ani_id`.
  const int played = step == 0 ? 0 : rig->frame() / step * step;
  Tools().GoToPlayAnimation(rig, ani_id, Tools().GetAnimationFrames(rig, ani_id) - 1 - played);
  return true;
}

// Uses the StartMovement without a movement callback, so one set by an earlier play stays on the
// armature. The same holds for PlayGoToAniLastFrame.
bool GameAniObject::PlayAniPauseToStart(EAniId ani_id) {
  return StartMovement([&](Armature* rig) { return Tools().GoToPauseAnimation(rig, ani_id, 0); });
}

bool GameAniObject::PlayGoToAniLastFrame(EAniId ani_id) {
  return StartMovement([&](Armature* rig) { return Tools().GoToLastFramePlayAnimation(rig, ani_id); });
}

// Only a paused armature takes the first branch. An armature that is not paused falls through and
// answers false, because it has no skeleton, while a skeleton answers true whether or not it was
// paused.
bool GameAniObject::ResumeAni() {
  if (IsPauseAni()) {
    Tools().ResumeAnimation(armature());
    return true;
  }
  Spines().ResumeAnimation(spine_ani());
  return spine_ani() != nullptr;
}

void GameAniObject::PauseAni() {
  if (armature()) Tools().PauseAnimation(armature());
  Spines().PauseAnimation(spine_ani());
}

// The frame events are unbound here and bound again by the next StartMovement. The movement
// callback is left as it is.
void GameAniObject::StopAni() {
  if (Armature* rig = armature()) {
    Tools().StopAnimation(rig);
    rig->set_on_frame_event(nullptr);
  }
  StopSpine();
}

bool GameAniObject::IsPlayAni() const { return armature() && Tools().IsAnimationPlay(armature()); }

bool GameAniObject::IsPlayAni(EAniId ani_id) const { return armature() && Tools().IsAnimationPlay(armature(), ani_id); }

bool GameAniObject::IsPauseAni() const { return armature() && Tools().IsAnimationPause(armature()); }

bool GameAniObject::IsPauseAni(EAniId ani_id) const {
  return armature() && Tools().IsCurrentAnimationPause(armature(), ani_id);
}

bool GameAniObject::IsCurrentAni(EAniId ani_id) const {
  return armature() && Tools().IsCurrentAnimation(armature(), ani_id);
}

// An object without an armature gets null quietly; only a bone missing from an existing armature
// is reported.
Bone* GameAniObject::FindBone(const std::string& bone_name, std::source_location where) const {
  if (!armature()) return nullptr;
  Bone* bone = armature()->FindBone(bone_name);
  Verify(bone, {}, where);
  return bone;
}

// Acts on the node the bone shows at this moment; a bone that shows nothing is left alone.
void GameAniObject::SetAniBoneVisible(const std::string& bone_name, bool visible) {
  const Bone* bone = FindBone(bone_name);
  if (Node* display = bone ? bone->display_node() : nullptr) display->set_visible(visible);
}

// Returns the picture of the bone, not the bone itself, and null when there is no bone or no
// picture.
Sprite* GameAniObject::GetBone(const std::string& bone_name) const {
  const Bone* bone = FindBone(bone_name);
  return bone ? bone->display() : nullptr;
}

Rect GameAniObject::GetBoneArea(const std::string& bone_name) const {
  const Sprite* display = GetBone(bone_name);
  return display ? Rect({0, 0}, display->content_size()) : Rect();
}

// Only the sprite's origin is converted to world space. The size stays the plain content size, so
// scaling of the sprite or its parents does not show in it.
Rect GameAniObject::GetBoneAreaInWorld(const std::string& bone_name) const {
  const Sprite* display = GetBone(bone_name);
  return display ? Rect(display->ConvertToWorldSpace({0, 0}), display->content_size()) : Rect();
}

// Asks the armature directly instead of this class's FindBone, so a missing bone is skipped
// without a report.
void GameAniObject::RefreshAniRes(const std::string& bone_name, int display_index) {
  if (Bone* bone = armature() ? armature()->FindBone(bone_name) : nullptr) bone->ShowDisplay(display_index);
}

void GameAniObject::ChangeAniRes(const std::string& bone_name, EResId res_id, bool by_name) {
  ChangeAniRes(bone_name, StaticResTbl::SharedStaticResTbl().static_res(res_id), by_name);
}

// Also catches the null that the overload by id passes on when the table has no such row.
void GameAniObject::ChangeAniRes(const std::string& bone_name, const StaticRes* res, bool by_name) {
  if (Verify(res)) ChangeAniRes(bone_name, res->res_file(), res->res_type(), by_name);
}

// The engine finds a picture by its path whether it lies in a sheet or in a file of its own, so the kind is not asked.
void GameAniObject::ChangeAniRes(const std::string& bone_name, const std::string& picture, int /*texture_kind*/,
                                 bool by_name) {
  Bone* bone = FindBone(bone_name);
  if (!bone) return;
  // Switches to a display the bone already has; nothing is loaded, and visibility and opacity stay
  // as they were.
  if (by_name) {
    bone->ShowDisplay(picture);
    return;
  }
  Sprite* skin = Sprite::Create(picture);
  // A picture that cannot be created leaves the bone with its old display.
  if (!skin) return;
  skin->set_anchor_point({0.5f, 0.5f});
  bone->SetDisplay(0, skin);
  bone->ShowDisplay(0);
  // Undoes an earlier RemoveAniRes, which leaves the display invisible and fully transparent.
  if (Node* display = bone->display_node()) {
    display->set_visible(true);
    display->set_opacity(kOpaque);
    display->set_anchor_point({0.5f, 0.5f});
  }
}

// The bone keeps its display and merely stops showing it. SetAniBoneVisible(true) alone does not
// bring it back, because the opacity stays 0; ChangeAniRes with a loaded picture restores both.
void GameAniObject::RemoveAniRes(const std::string& bone_name) {
  const Bone* bone = FindBone(bone_name);
  Node* display = bone ? bone->display_node() : nullptr;
  if (!display) return;
  display->set_visible(false);
  display->set_opacity(0);
}

// The cast result is passed on unchecked, so SpineTools::StopAnimation receives null whenever the
// node is not a skeleton, for example on each StopAll of a bone animation. PauseAni and ResumeAni
// hand on null in the same way.
void GameAniObject::StopSpine() { Spines().StopAnimation(spine_ani()); }

// Unlike PlayAni, this does not call ShowAni, so a hidden object has to be shown by the caller.
// The same goes for the mixed plays below.
bool GameAniObject::PlaySpine(EAniId ani_id, const TrackCallback& start, const TrackCallback& end,
                              const CompleteCallback& complete, const EventCallback& event, bool loop) {
  return spine_ani() && Spines().PlayAnimation(spine_ani(), ani_id, start, end, complete, event, loop);
}

bool GameAniObject::PlayMixSpine(EAniId first, EAniId second, bool mix, float delay, bool loop,
                                 const TrackCallback& start, const TrackCallback& end, const CompleteCallback& complete,
                                 const EventCallback& event) {
  return spine_ani() &&
         Spines().PlayMixAnimation(spine_ani(), first, second, mix, delay, loop, start, end, complete, event);
}

bool GameAniObject::PlayMix3Spine(EAniId first, EAniId second, EAniId third, bool mix_second, bool mix_third,
                                  float delay_second, float delay_third, const TrackCallback& start,
                                  const TrackCallback& end, const CompleteCallback& complete,
                                  const EventCallback& event) {
  return spine_ani() && Spines().PlayMix3Animation(spine_ani(), first, second, third, mix_second, mix_third,
                                                   delay_second, delay_third, start, end, complete, event);
}

// Takes one callback for each of the three animations, where the overload above takes one set for
// the chain.
bool GameAniObject::PlayMix3Spine(EAniId first, EAniId second, EAniId third, bool mix_second, bool mix_third,
                                  float delay_second, float delay_third, const Callback& first_done,
                                  const Callback& second_done, const Callback& third_done,
                                  const EventCallback& on_event) {
  return spine_ani() &&
         Spines().PlayMix3Animation(spine_ani(), first, second, third, mix_second, mix_third, delay_second, delay_third,
                                    first_done, second_done, third_done, on_event);
}

bool GameAniObject::PlayMixBackSpine(EAniId first, EAniId second, bool mix_there, bool mix_back, float delay,
                                     const TrackCallback& start, const TrackCallback& end,
                                     const CompleteCallback& complete, const EventCallback& event) {
  return spine_ani() && Spines().PlayMixBackAnimation(spine_ani(), first, second, mix_there, mix_back, delay, start,
                                                      end, complete, event);
}

bool GameAniObject::RefreshSpineSlotAttachment(const std::string& slot, const std::string& attachment) {
  return spine_ani() && Spines().UpdateSlotSkin(spine_ani(), slot, attachment);
}

bool GameAniObject::RefreshSpineSkin(Skeleton* skeleton, int formation_id, EResId res_id) {
  // A zero formation or resource id is an expected case of nothing to dress and fails quietly,
  // whereas a nonzero id without a table row is reported.
  if (!skeleton || formation_id == 0 || res_id == EResId{}) return false;
  const SpineFormation* formation = SpineFormationTbl::SharedSpineFormationTbl().static_formation(formation_id);
  const StaticRes* res = StaticResTbl::SharedStaticResTbl().static_res(res_id);
  if (!Verify(formation) || !Verify(res)) return false;
  return Spines().ReplaceSlotAttachmentSkin(skeleton, formation->slot_name(), formation->attachment_name(),
                                            res->res_file());
}

// The slot and attachment are found through the formation row, so this needs the same formation id
// that was given to RefreshSpineSkin.
void GameAniObject::ReleaseSpineSkin(int formation_id) {
  if (!spine_ani() || formation_id == 0) return;
  const SpineFormation* formation = SpineFormationTbl::SharedSpineFormationTbl().static_formation(formation_id);
  if (!Verify(formation)) return;
  Spines().ReleaseSlotAttachmentSkin(spine_ani(), formation->slot_name(), formation->attachment_name());
}

// The callbacks are bound after StopEditorAction because that call clears them; in the other order
// the new run would report nothing. The timeline is attached to the node but not yet playing, so
// each caller must still start or position it.
bool GameAniObject::RestartTimeline(const Callback& on_last_frame, const FrameEventCallback& on_event) {
  if (!action_tl_ || !node()) return false;
  StopEditorAction();
  node()->RunAction(action_tl_);
  action_tl_->set_on_last_frame(on_last_frame);
  action_tl_->set_on_frame_event(on_event);
  return true;
}

void GameAniObject::PlayEditorAction(bool loop, const Callback& on_last_frame, const FrameEventCallback& on_event) {
  if (RestartTimeline(on_last_frame, on_event)) action_tl_->PlayFrom(0, loop);
}

// The rewind to frame 0 clears the position left by the previous run before the named clip is
// played.
void GameAniObject::PlayEditorAction(const std::string& name, bool loop, const Callback& on_last_frame,
                                     const FrameEventCallback& on_event) {
  if (!RestartTimeline(on_last_frame, on_event)) return;
  action_tl_->GoToFrame(0);
  action_tl_->Play(name, loop);
}

void GameAniObject::PlayEditorAction(EAniId ani_id, bool loop, const Callback& on_last_frame,
                                     const FrameEventCallback& on_event) {
  const Ani* row = AniTbl::SharedAniTbl().ani(ani_id);
  // A missing row and a row of another animation type are both ignored without a report.
  if (!row || row->type() != EAniType::kTimeline) return;
  // A row whose name is "null" plays everything from frame 0; a row named "open", say, would play
  // only the clip "open".
  if (row->ani_name() == kWholeTimeline) {
    PlayEditorAction(loop, on_last_frame, on_event);
  } else {
    PlayEditorAction(row->ani_name(), loop, on_last_frame, on_event);
  }
}

// Attaches the timeline just long enough to move it to `frame`, then pauses and detaches it. The
// callbacks are empty, so no caller is told about the jump.
void GameAniObject::GoToEditorAction(int frame) {
  if (!RestartTimeline({}, {})) return;
  action_tl_->GoToFrame(frame);
  StopEditorAction();
}

// The clip is started after the jump and stopped within the same call, so it does not run on by
// itself.
void GameAniObject::GoToEditorAction(const std::string& name, int frame) {
  if (!RestartTimeline({}, {})) return;
  action_tl_->GoToFrame(frame);
  action_tl_->Play(name, false);
  StopEditorAction();
}

bool GameAniObject::IsEditorActionPlaying() const { return action_tl_ && action_tl_->is_playing(); }

// Without a timeline the answer is false, so code that waits for the end should check
// IsEditorAni() first.
bool GameAniObject::IsEditorActionDone() const { return action_tl_ && action_tl_->is_finished(); }

// Clears the callbacks so that a stopped run no longer reports to its caller. The timeline itself
// stays in action_tl_, ready for the next RestartTimeline, and a call without a timeline does
// nothing.
void GameAniObject::StopEditorAction() {
  if (!action_tl_) return;
  action_tl_->Pause();
  action_tl_->set_on_last_frame(nullptr);
  action_tl_->set_on_frame_event(nullptr);
  if (node()) node()->StopAction(action_tl_);
}
