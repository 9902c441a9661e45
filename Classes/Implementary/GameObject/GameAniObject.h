#pragma once

#include <functional>
#include <source_location>
#include <string>

#include "Classes/Implementary/GameObject/GameObject.h"
#include "Engine/Animation/EMovementEvent.h"
#include "Engine/Animation/SkeletonListeners.h"

namespace engine {
class Armature;
class Bone;
class Skeleton;
class Timeline;
}  // namespace engine

class StaticRes;
enum class EAniId : int;
enum class EResId : int;

// A game object whose node is animated: a bone animation, a skeleton, or any node under a layout's timeline. The
// operations of the other two kinds do nothing, and answer false.
class GameAniObject : public GameObject {
 public:
  using MovementCallback = std::function<void(engine::Armature*, engine::EMovementEvent, const std::string& movement)>;
  using FrameEventCallback = std::function<void(const std::string& event)>;
  using TrackCallback = engine::SkeletonListeners::TrackCallback;
  using CompleteCallback = engine::SkeletonListeners::CompleteCallback;
  using EventCallback = engine::SkeletonListeners::EventCallback;

  void StopAll() override;
  void CopyFrom(engine::Ref* other) override;
  engine::Rect GetObjArea() const override;
  engine::Rect GetObjAreaInWorld() const override;
  void Clear() override;
  virtual void AnimationFrameEventListener(engine::Bone* /*bone*/, const std::string& /*event*/, int /*origin_frame*/,
                                           int /*current_frame*/) {}

  void InitAniObj(engine::Armature* armature, bool capture);
  void InitAniObj(engine::Armature* armature, EAniId ani_id, bool capture);
  void InitSpineObj(engine::Skeleton* skeleton, bool capture);
  void InitEditorAni(engine::Node* node, const std::string& layout_path, bool capture);
  void InitEditorAni(engine::Node* node, EAniId ani_id, bool capture);

  engine::Armature* armature() const;
  engine::Skeleton* spine_ani() const;
  engine::Timeline* action_tl() const { return action_tl_.get(); }
  bool IsEditorAni() const { return action_tl() != nullptr; }
  void ShowAni() { SetVisible(true); }
  void HideAni() { SetVisible(false); }

  // Bone animations. Playing shows the object, even when nothing can be played.
  bool PlayAni(EAniId ani_id, const MovementCallback& on_movement = {});
  bool PlayAni(const std::string& movement, const MovementCallback& on_movement = {});
  // Starts `second` and, if that worked, `first` straight after it.
  bool PlayAni(EAniId first, EAniId second, const MovementCallback& on_movement = {});
  // Hides the object at the end.
  bool PlayAniOnce(EAniId ani_id);
  // Goes on from the mirror of the current frame, cut to a multiple of `step`.
  bool PlayReverseAni(EAniId ani_id, int step);
  bool PlayAniPauseToStart(EAniId ani_id);
  bool PlayGoToAniLastFrame(EAniId ani_id);
  // These three work on a skeleton too.
  bool ResumeAni();
  void PauseAni();
  void StopAni();
  bool IsPlayAni() const;
  bool IsPlayAni(EAniId ani_id) const;
  bool IsPauseAni() const;
  bool IsPauseAni(EAniId ani_id) const;
  bool IsCurrentAni(EAniId ani_id) const;

  // What the bones show.
  void SetAniBoneVisible(const std::string& bone_name, bool visible);
  engine::Sprite* GetBone(const std::string& bone_name) const;
  engine::Rect GetBoneArea(const std::string& bone_name) const;
  engine::Rect GetBoneAreaInWorld(const std::string& bone_name) const;
  void RefreshAniRes(const std::string& bone_name, int display_index);
  // With `by_name` the picture names one of the bone's own displays; otherwise it is loaded as display 0.
  void ChangeAniRes(const std::string& bone_name, EResId res_id, bool by_name);
  void ChangeAniRes(const std::string& bone_name, const StaticRes* res, bool by_name);
  // `texture_kind` 0 is a picture file, any other a picture in a sheet.
  void ChangeAniRes(const std::string& bone_name, const std::string& picture, int texture_kind, bool by_name);
  void RemoveAniRes(const std::string& bone_name);

  // Skeletons. In a chain the callbacks go to the last animation.
  void StopSpine();
  bool PlaySpine(EAniId ani_id, const TrackCallback& start, const TrackCallback& end, const CompleteCallback& complete,
                 const EventCallback& event, bool loop);
  bool PlayMixSpine(EAniId first, EAniId second, bool mix, float delay, bool loop, const TrackCallback& start,
                    const TrackCallback& end, const CompleteCallback& complete, const EventCallback& event);
  bool PlayMix3Spine(EAniId first, EAniId second, EAniId third, bool mix_second, bool mix_third, float delay_second,
                     float delay_third, const TrackCallback& start, const TrackCallback& end,
                     const CompleteCallback& complete, const EventCallback& event);
  bool PlayMix3Spine(EAniId first, EAniId second, EAniId third, bool mix_second, bool mix_third, float delay_second,
                     float delay_third, const engine::Callback& first_done, const engine::Callback& second_done,
                     const engine::Callback& third_done, const EventCallback& on_event);
  bool PlayMixBackSpine(EAniId first, EAniId second, bool mix_there, bool mix_back, float delay,
                        const TrackCallback& start, const TrackCallback& end, const CompleteCallback& complete,
                        const EventCallback& event);
  bool RefreshSpineSlotAttachment(const std::string& slot, const std::string& attachment);
  // Dresses the attachment that the formation row names in the resource's picture.
  bool RefreshSpineSkin(int formation_id, EResId res_id) { return RefreshSpineSkin(spine_ani(), formation_id, res_id); }
  static bool RefreshSpineSkin(engine::Skeleton* skeleton, int formation_id, EResId res_id);
  void ReleaseSpineSkin(int formation_id);

  // Timelines.
  void PlayEditorAction(bool loop, const engine::Callback& on_last_frame = {}, const FrameEventCallback& on_event = {});
  void PlayEditorAction(const std::string& name, bool loop, const engine::Callback& on_last_frame = {},
                        const FrameEventCallback& on_event = {});
  void PlayEditorAction(EAniId ani_id, bool loop, const engine::Callback& on_last_frame = {},
                        const FrameEventCallback& on_event = {});
  void GoToEditorAction(int frame);
  void GoToEditorAction(const std::string& name, int frame);
  bool IsEditorActionPlaying() const;
  bool IsEditorActionDone() const;
  void StopEditorAction();

 private:
  // A missing bone is reported at the place of the operation that asked for it.
  engine::Bone* FindBone(const std::string& bone_name,
                         std::source_location where = std::source_location::current()) const;
  // Routes the frame events to this object for as long as `start` has something playing.
  void RouteFrameEvents(engine::Armature& rig);
  bool StartMovement(const std::function<bool(engine::Armature*)>& start);
  bool StartMovement(const MovementCallback& on_movement, const std::function<bool(engine::Armature*)>& start);
  bool RestartTimeline(const engine::Callback& on_last_frame, const FrameEventCallback& on_event);

  engine::RefPtr<engine::Timeline> action_tl_;
};
