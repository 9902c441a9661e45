#pragma once

#include <string>

#include "Engine/Base/Callback.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

namespace engine {
class Armature;
class ImageView;
class Node;
class ParticleSystem;
class Sprite;
class Timeline;
}  // namespace engine

class Particle;
enum class EAniId : int;
enum class EViewId : int;

// Plays bone animations, layout timelines and particles by their table ids. A null object logs an assertion, and the
// result is then false, 0 or null. Most operations also make the object visible.
class AnimationTools : public engine::Ref {
 public:
  static AnimationTools& SharedAnimationTools();
  static void PurgeAnimationTools();

  // False when the row or the movement is missing.
  bool PlayAnimation(engine::Armature* object, const std::string& movement) const;
  bool PlayAnimation(engine::Armature* object, EAniId id) const;
  bool GoToPlayAnimation(engine::Armature* object, EAniId id, int frame) const;
  bool GoToLastFramePlayAnimation(engine::Armature* object, EAniId id) const;
  bool GoToPauseAnimation(engine::Armature* object, EAniId id, int frame) const;
  void PauseAnimation(engine::Armature* object) const;
  void ResumeAnimation(engine::Armature* object) const;
  void StopAnimation(engine::Armature* object) const;

  int GetAnimationCurrentIndex(engine::Armature* object) const;
  int GetAnimationFrames(engine::Armature* object, EAniId id) const;
  float GetAnimationDuration(engine::Armature* object, EAniId id) const;
  bool IsCurrentAnimation(engine::Armature* object, EAniId id) const;
  bool IsCurrentAnimationPause(engine::Armature* object, EAniId id) const;
  bool IsCurrentAnimationPause(engine::Armature* object) const { return IsAnimationPause(object); }
  bool IsAnimationPause(engine::Armature* object) const;
  bool IsAnimationPlay(engine::Armature* object, EAniId id) const;
  bool IsAnimationPlay(engine::Armature* object) const;

  // The new object is hidden until it plays. Position (0, 0) stands for the parent's anchor point.
  engine::Armature* AddAnimation(const std::string& file, const std::string& name, engine::Node* parent, int tag,
                                 engine::Vec2 position) const;
  engine::Armature* AddAnimation(EAniId id, engine::Node* parent, engine::Vec2 position) const;
  engine::Armature* AddAnimationAndPlay(const std::string& file, const std::string& name, const std::string& movement,
                                        engine::Node* parent, int tag, engine::Vec2 position) const;
  engine::Armature* AddAnimationAndPlay(EAniId id, engine::Node* parent, engine::Vec2 position) const;
  void ChangeBoneSkin(engine::Armature* object, const std::string& bone, engine::Sprite* skin) const;
  void ChangeBoneSkin(engine::Armature* object, const std::string& bone, engine::ImageView* image) const;

  // The timeline of a view's layout, when it has an animation of that name.
  engine::Timeline* GetUIAnimation(EViewId view, const std::string& name) const;
  void StopUIAnimation(EViewId view, const std::string& name) const;
  void PlayUIAnimation(EViewId view, const std::string& name, engine::Callback done = {}) const;

  const Particle* RemoveParticle(int particle_id, engine::Node* parent) const;
  engine::ParticleSystem* AddParticle(int particle_id, engine::Node* parent, engine::Vec2 position,
                                      bool remove_old) const;
};
