#pragma once

#include <string>

#include "Engine/Animation/SkeletonListeners.h"
#include "Engine/Base/Callback.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

namespace engine {
class Bone;
class Node;
class Skeleton;
}  // namespace engine

enum class EAniId : int;

// Makes skeletons from rows of the animation table, plays and chains their animations, dresses their slots and
// tweens single slots. A slot is an engine::Bone and an attachment one of its displays. Every operation logs and
// does nothing when its skeleton is null.
class SpineTools : public engine::Ref {
 public:
  using Bone = engine::Bone;
  using Callback = engine::Callback;
  // The start and end callbacks take the track, the complete callback the track and the passes so far.
  using TrackCallback = engine::SkeletonListeners::TrackCallback;
  using CompleteCallback = engine::SkeletonListeners::CompleteCallback;
  using EventCallback = engine::SkeletonListeners::EventCallback;
  using Skeleton = engine::Skeleton;
  using Vec2 = engine::Vec2;

  static SpineTools& SharedSpineTools();
  static void PurgeSpineTools();

  Skeleton* CreateAnimation(EAniId id, bool use_cache, bool owns_data = false);
  // The skeleton stays hidden until it is played. Position (0, 0) stands for the parent's anchor point.
  Skeleton* AddAnimation(EAniId id, engine::Node* parent, Vec2 position, bool use_cache);
  Skeleton* AddAnimation(const std::string& json_path, const std::string& atlas_path, engine::Node* parent, int tag,
                         Vec2 position, bool use_cache);
  // These play in a loop.
  Skeleton* AddAnimationAndPlay(EAniId id, engine::Node* parent, Vec2 position, bool use_cache);
  Skeleton* AddAnimationAndPlay(const std::string& json_path, const std::string& atlas_path, const std::string& name,
                                engine::Node* parent, int tag, Vec2 position, bool use_cache);

  // Each callback that is set replaces the skeleton's own of its kind; the others stay.
  bool PlayAnimation(Skeleton* skeleton, const std::string& name, const TrackCallback& start, const TrackCallback& end,
                     const CompleteCallback& complete, const EventCallback& event, bool loop);
  bool PlayAnimation(Skeleton* skeleton, EAniId id, const TrackCallback& start, const TrackCallback& end,
                     const CompleteCallback& complete, const EventCallback& event, bool loop);
  // Chains. All but the last animation loop until the next takes over, and the callbacks go to the last.
  bool PlayMixAnimation(Skeleton* skeleton, const std::string& first, const std::string& second, bool mix, float delay,
                        bool loop, const TrackCallback& start, const TrackCallback& end,
                        const CompleteCallback& complete, const EventCallback& event);
  bool PlayMixAnimation(Skeleton* skeleton, EAniId first, EAniId second, bool mix, float delay, bool loop,
                        const TrackCallback& start, const TrackCallback& end, const CompleteCallback& complete,
                        const EventCallback& event);
  bool PlayMix3Animation(Skeleton* skeleton, const std::string& first, const std::string& second,
                         const std::string& third, bool mix_second, bool mix_third, float delay_second,
                         float delay_third, const TrackCallback& start, const TrackCallback& end,
                         const CompleteCallback& complete, const EventCallback& event);
  bool PlayMix3Animation(Skeleton* skeleton, EAniId first, EAniId second, EAniId third, bool mix_second, bool mix_third,
                         float delay_second, float delay_third, const TrackCallback& start, const TrackCallback& end,
                         const CompleteCallback& complete, const EventCallback& event);
  // As above, with a call for every completed pass of each animation.
  bool PlayMix3Animation(Skeleton* skeleton, const std::string& first, const std::string& second,
                         const std::string& third, bool mix_second, bool mix_third, float delay_second,
                         float delay_third, const Callback& first_done, const Callback& second_done,
                         const Callback& third_done, const EventCallback& event);
  bool PlayMix3Animation(Skeleton* skeleton, EAniId first, EAniId second, EAniId third, bool mix_second, bool mix_third,
                         float delay_second, float delay_third, const Callback& first_done, const Callback& second_done,
                         const Callback& third_done, const EventCallback& event);
  // `a` in a loop, `b` once after the delay, then `a` once.
  bool PlayMixBackAnimation(Skeleton* skeleton, const std::string& a, const std::string& b, bool mix_there,
                            bool mix_back, float delay, const TrackCallback& start, const TrackCallback& end,
                            const CompleteCallback& complete, const EventCallback& event);
  bool PlayMixBackAnimation(Skeleton* skeleton, EAniId a, EAniId b, bool mix_there, bool mix_back, float delay,
                            const TrackCallback& start, const TrackCallback& end, const CompleteCallback& complete,
                            const EventCallback& event);

  // These five are silent about a null skeleton.
  void PauseAnimation(Skeleton* skeleton);
  void ResumeAnimation(Skeleton* skeleton);
  // Also drops the skeleton's listeners.
  void StopAnimation(Skeleton* skeleton);
  float GetAnimationDuration(const Skeleton* skeleton, const std::string& name);
  float GetAnimationDuration(const Skeleton* skeleton, EAniId id);

  // Slots. A running animation that keys a value overwrites it on its next update.
  Bone* GetBone(Skeleton* skeleton, const std::string& name);
  Bone* GetSlot(Skeleton* skeleton, const std::string& name);
  // The attachment's sprite, or its emitter.
  engine::Node* GetAttachment(Skeleton* skeleton, const std::string& slot, const std::string& attachment);
  // The skeleton's origin in the world plus the slot's place in the skeleton, whatever the skeleton's scale.
  Vec2 GetSlotWorldPos(Skeleton* skeleton, const std::string& slot);
  Vec2 GetSlotScale(const Bone* slot);
  Vec2 GetSlotPos(const Bone* slot);
  float GetSlotRotate(const Bone* slot);
  float GetSlotAlpha(const Bone* slot);
  void SetSlotScale(Bone* slot, Vec2 scale);
  void SetSlotPos(Bone* slot, Vec2 position);
  void SetSlotRotate(Bone* slot, float degrees);
  void SetSlotAlpha(Bone* slot, float alpha);
  void UpdateSlotAlpha(Skeleton* skeleton, const std::string& slot, float alpha);
  void UpdateSlotScale(Skeleton* skeleton, const std::string& slot, Vec2 scale);
  void UpdateSlotScale(Skeleton* skeleton, const std::string& slot, float scale);

  // Attachments, pictures or emitters. An empty attachment name stands for none. What replaces or gives back a
  // picture leaves an emitter as it is.
  bool UpdateSlotSkin(Skeleton* skeleton, const std::string& slot, const std::string& attachment);
  bool CopySlotSkin(Skeleton* target, Skeleton* source, const std::string& slot);
  bool SetSlotDefaultSkin(Skeleton* skeleton, const std::string& slot);
  bool IsDisplaySkin(Skeleton* skeleton, const std::string& slot);
  std::string GetDisplaySkinName(Skeleton* skeleton, const std::string& slot);
  // Shows the picture, at its own size, as a new attachment named after the slot. False only for a missing slot.
  bool ReplaceSlotSkin(Skeleton* skeleton, const std::string& image, const std::string& slot);
  // Stretches the picture over the attachment, until ReleaseSlotAttachmentSkin gives it back.
  bool ReplaceSlotAttachmentSkin(Skeleton* skeleton, const std::string& slot, const std::string& attachment,
                                 const std::string& image);
  void ReleaseSlotAttachmentSkin(Skeleton* skeleton, const std::string& slot, const std::string& attachment);

  // Slot tweens. They run as the skeleton's actions, and all but SlotDisappearAction first stop its others.
  void SlotAppearAction(Skeleton* skeleton, const std::string& slot, const Callback& done, float delay,
                        bool keep_scale);
  // Ends by hiding the whole skeleton.
  void SlotDisappearAction(Skeleton* skeleton, const std::string& slot, const Callback& done, float delay,
                           bool keep_scale);
  void SlotFadeIn(Skeleton* skeleton, const std::string& slot, float duration, const Callback& done = {});
  void SlotFadeOut(Skeleton* skeleton, const std::string& slot, float duration, const Callback& done = {});
  void SlotScaleIn(Skeleton* skeleton, const std::string& slot, float duration, const Callback& done = {});
  void SlotScaleOut(Skeleton* skeleton, const std::string& slot, float duration, const Callback& done = {});
  void SlotFadeScaleIn(Skeleton* skeleton, const std::string& slot, float duration, const Callback& done = {});
  void SlotFadeScaleOut(Skeleton* skeleton, const std::string& slot, float duration, const Callback& done = {});
};
