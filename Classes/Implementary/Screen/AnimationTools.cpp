/*
 * Turns table ids into rows, and rows into calls on bone animations, layout timelines and particle
 * emitters. Starting an armature goes through PlayAnimation by movement name, which reveals the
 * object and restarts the clip; the versions that take an id first look up that name in the row.
 * Layout timelines are reached through ViewManager and driven by the logic of a view that is
 * built. Nothing but the one shared instance is kept here between calls: playback state lives in
 * the armature or timeline.
 */
#include "Classes/Implementary/Screen/AnimationTools.h"

#include <memory>
#include <source_location>

#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/AniTbl.h"
#include "Classes/Implementary/Data/Static/ParticleTbl.h"
#include "Classes/Implementary/Screen/View.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/Bone.h"
#include "Engine/Animation/Clip.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ImageView.h"

using namespace engine;

namespace {

// Only turns frame counts into seconds for GetAnimationDuration; changing it does not change how
// fast anything plays.
constexpr float kFramesPerSecond = 60;

// Deleted by its purge whatever its count, as every service is.
std::unique_ptr<AnimationTools> shared_tools;

// kNone gives null without asking the table, so callers need just one null test for both cases.
const Ani* RowOf(EAniId id) { return id == EAniId::kNone ? nullptr : AniTbl::SharedAniTbl().ani(id); }

// The animation of a row, added hidden and tagged with its id; a missing row is logged by the caller's place.
Armature* AddFromRow(const AnimationTools& tools, EAniId id, Node* parent, Vec2 position,
                     std::source_location where = std::source_location::current()) {
  const Ani* row = RowOf(id);
  if (!Verify(row, {}, where)) return nullptr;
  return tools.AddAnimation(row->ani_file_path(), row->ani_file_name(), parent, static_cast<int>(id), position);
}

// The default argument is evaluated where the call is written, so the log names the method that
// was handed the null object and not this helper. Reveal passes its own caller's place on for the
// same reason.
bool Present(const Armature* object, std::source_location where = std::source_location::current()) {
  return Verify(object, {}, where);
}

bool Reveal(Armature* object, std::source_location where = std::source_location::current()) {
  if (Present(object, where)) object->set_visible(true);
  return object != nullptr;
}

const Particle* ParticleRow(int id, std::source_location where = std::source_location::current()) {
  const Particle* row = ParticleTbl::SharedParticalTbl().particle(id);
  Verify(row, {}, where);
  return row;
}

}  // namespace

AnimationTools& AnimationTools::SharedAnimationTools() {
  if (!shared_tools) shared_tools = std::make_unique<AnimationTools>();
  return *shared_tools;
}

// References taken from SharedAnimationTools before this are dangling afterwards; the next call to
// it builds a new instance.
void AnimationTools::PurgeAnimationTools() { shared_tools.reset(); }

// The object is revealed before the movement is looked up, so a missing movement returns false but
// still leaves the object visible. What was playing is stopped only once the new movement is known
// to exist.
bool AnimationTools::PlayAnimation(Armature* object, const std::string& movement) const {
  if (!Reveal(object) || !object->FindClip(movement)) return false;
  object->StopMovement();
  return object->Play(movement);
}

bool AnimationTools::PlayAnimation(Armature* object, EAniId id) const {
  const Ani* row = RowOf(id);
  return row && PlayAnimation(object, row->ani_name());
}

bool AnimationTools::GoToPlayAnimation(Armature* object, EAniId id, int frame) const {
  if (!PlayAnimation(object, id)) return false;
  // The jump comes after the play, because the frame belongs to the movement that has just been
  // started.
  object->GoToFrame(frame);
  return true;
}

bool AnimationTools::GoToLastFramePlayAnimation(Armature* object, EAniId id) const {
  if (!PlayAnimation(object, id)) return false;
  // Frames count from 0, so a movement of 30 frames goes to frame 29.
  object->GoToFrame(GetAnimationFrames(object, id) - 1);
  return true;
}

bool AnimationTools::GoToPauseAnimation(Armature* object, EAniId id, int frame) const {
  if (!GoToPlayAnimation(object, id, frame)) return false;
  object->PauseMovement();
  return true;
}

void AnimationTools::PauseAnimation(Armature* object) const {
  if (Reveal(object)) object->PauseMovement();
}

void AnimationTools::ResumeAnimation(Armature* object) const {
  if (Reveal(object)) object->ResumeMovement();
}

void AnimationTools::StopAnimation(Armature* object) const {
  if (Present(object)) object->StopMovement();
}

// Asking for the frame also shows a hidden object. A result of 0 can mean the first frame or a
// null object.
int AnimationTools::GetAnimationCurrentIndex(Armature* object) const { return Reveal(object) ? object->frame() : 0; }

// Reads the length of the row's movement, whichever one is playing, and leaves the object's
// visibility alone. No row, object or movement gives 0, which GetAnimationDuration turns into 0
// seconds; 90 frames give 1.5.
int AnimationTools::GetAnimationFrames(Armature* object, EAniId id) const {
  const Ani* row = RowOf(id);
  if (!row || !Present(object)) return 0;
  const Clip* movement = object->FindClip(row->ani_name());
  return Verify(movement) ? movement->frames : 0;
}

float AnimationTools::GetAnimationDuration(Armature* object, EAniId id) const {
  return static_cast<float>(GetAnimationFrames(object, id)) / kFramesPerSecond;
}

// Compares movement names, not ids, so two rows with the same ani_name both count as current.
bool AnimationTools::IsCurrentAnimation(Armature* object, EAniId id) const {
  const Ani* row = RowOf(id);
  return row && Present(object) && object->movement() == row->ani_name();
}

bool AnimationTools::IsCurrentAnimationPause(Armature* object, EAniId id) const {
  return IsCurrentAnimation(object, id) && object->is_movement_paused();
}

bool AnimationTools::IsAnimationPause(Armature* object) const {
  return Present(object) && object->is_movement_paused();
}

bool AnimationTools::IsAnimationPlay(Armature* object, EAniId id) const {
  return IsCurrentAnimation(object, id) && object->is_playing();
}

bool AnimationTools::IsAnimationPlay(Armature* object) const { return Present(object) && object->is_playing(); }

Armature* AnimationTools::AddAnimation(const std::string& file, const std::string& name, Node* parent, int tag,
                                       Vec2 position) const {
  if (!Verify(parent)) return nullptr;
  Armature* object = Armature::Create(file, name);
  if (!Present(object)) return nullptr;
  // The child takes the parent's own z order, and the tag, which is the id when added from a row,
  // lets it be found again.
  parent->AddChild(object, parent->z_order(), tag);
  // A parent of 200 by 100 with its anchor at (0.5, 0.5) puts the object at (100, 50). An exact
  // (0, 0) therefore cannot be asked for here; the caller has to move the object afterwards.
  object->set_position(position == Vec2(0, 0) ? parent->content_size().vec() * parent->anchor_point() : position);
  object->set_visible(false);
  return object;
}

Armature* AnimationTools::AddAnimation(EAniId id, Node* parent, Vec2 position) const {
  return AddFromRow(*this, id, parent, position);
}

Armature* AnimationTools::AddAnimationAndPlay(const std::string& file, const std::string& name,
                                              const std::string& movement, Node* parent, int tag, Vec2 position) const {
  Armature* object = AddAnimation(file, name, parent, tag, position);
  // The result of playing is dropped: with a missing movement the caller still gets the object,
  // already revealed but not playing.
  if (object) PlayAnimation(object, movement);
  return object;
}

Armature* AnimationTools::AddAnimationAndPlay(EAniId id, Node* parent, Vec2 position) const {
  Armature* object = AddFromRow(*this, id, parent, position);
  if (object) PlayAnimation(object, id);
  return object;
}

void AnimationTools::ChangeBoneSkin(Armature* object, const std::string& bone, Sprite* skin) const {
  if (!Present(object)) return;
  Bone* joint = object->FindBone(bone);
  if (!Verify(joint && skin)) return;
  // The skin takes the bone's display 0, replacing what was there, and is then made the one shown.
  joint->SetDisplay(0, skin);
  joint->ShowDisplay(0);
}

void AnimationTools::ChangeBoneSkin(Armature* object, const std::string& bone, ImageView* image) const {
  // A new sprite is built from the image's picture, so the image view itself is not moved onto the
  // bone.
  if (Verify(image)) ChangeBoneSkin(object, bone, Sprite::Create(image->sprite().picture()));
}

// A layout's timeline moves the nodes of the view built from it. One kept for a view that is no longer built would be
// left holding a tree that is gone, so these find, stop and play only the timeline of a view that is there.
Timeline* AnimationTools::GetUIAnimation(EViewId view, const std::string& name) const {
  const View* built = ViewManager::SharedViewManager().GetLayout(view, false);
  return built && built->action()->HasClip(name) ? built->action() : nullptr;
}

// The layout's clips share one timeline, so another clip that it plays is left running.
void AnimationTools::StopUIAnimation(EViewId view, const std::string& name) const {
  const Timeline* timeline = GetUIAnimation(view, name);
  if (timeline && timeline->IsOnClip(name)) {
    // The layout needs no null test, since GetUIAnimation returned a timeline only because this
    // view is built.
    ViewManager::SharedViewManager().GetLayout(view, false)->logic()->StopEditorAction();
  }
}

// When the view is not built or lacks the clip, done is dropped without being called, so nothing
// essential may depend on it.
void AnimationTools::PlayUIAnimation(EViewId view, const std::string& name, Callback done) const {
  if (!GetUIAnimation(view, name)) return;
  ViewManager::SharedViewManager().GetLayout(view, false)->logic()->PlayEditorAction(name, false, std::move(done));
}

// The row is returned even when the parent is missing, so that AddParticle can use one lookup for
// both removing and creating.
const Particle* AnimationTools::RemoveParticle(int particle_id, Node* parent) const {
  const Particle* row = ParticleRow(particle_id);
  if (row && Verify(parent)) parent->RemoveChildByName(row->name());
  return row;
}

ParticleSystem* AnimationTools::AddParticle(int particle_id, Node* parent, Vec2 position, bool remove_old) const {
  if (!Verify(parent)) return nullptr;
  // Without remove_old, emitters of the same name can pile up under the parent. With it, the old
  // one is gone even if creating the new one then fails.
  const Particle* row = remove_old ? RemoveParticle(particle_id, parent) : ParticleRow(particle_id);
  ParticleSystem* emitter = row ? ParticleSystem::Create(row->res_file()) : nullptr;
  if (!emitter) return nullptr;
  // RemoveParticle finds the emitter by this name.
  emitter->set_name(row->name());
  parent->AddChild(emitter);
  emitter->set_position(position);
  return emitter;
}
