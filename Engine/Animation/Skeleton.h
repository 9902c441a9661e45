#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Animation/Bone.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Animation/SkeletonListeners.h"

namespace engine {

// A rig that plays a queue of clips on one track and mixes each into the next. Its slots are its bones, and their
// attachments the bones' displays. Listeners are called from the per-frame update only.
class Skeleton : public Rig {
 public:
  // One clip on the track.
  struct Entry {
    const Clip* clip = nullptr;
    bool loop = false;
    float delay = 0;  // When it takes over, in seconds of the entry before it.
    float time = 0;
    bool started = false;
    SkeletonListeners listeners;
  };

  // Reads the files afresh; null on failure.
  static Skeleton* Create(const std::string& path, const std::string& atlas_path = {});
  // Null for null data.
  static Skeleton* Create(std::shared_ptr<const RigData> data);

  explicit Skeleton(std::shared_ptr<const RigData> data);

  // Replaces what plays and what is queued. Null, and no change, when there is no such clip.
  Entry* SetAnimation(std::string_view name, bool loop);
  // Queues a clip to take over `delay` seconds after the last entry starts. A delay of 0 or less counts from the
  // end of that entry's first pass, less the mix between the two.
  Entry* AddAnimation(std::string_view name, bool loop, float delay);
  // Keeps the pose.
  void ClearTrack();
  // How long one clip takes to give way to the other, from now on.
  void SetMix(std::string_view from, std::string_view to, float seconds);

  // Null when the track is empty.
  const Entry* current() const { return track_.empty() ? nullptr : track_.front().get(); }
  SkeletonListeners& listeners() { return listeners_; }

  void Update(float dt) override;

 protected:
  Node* CloneSelf() const override { return MakeTwin<Skeleton>(); }

 private:
  using EntryPtr = std::shared_ptr<Entry>;

  static Sample SampleOf(const Entry& entry);
  EntryPtr MakeEntry(std::string_view name, bool loop) const;
  float MixSeconds(const Clip* from, const Clip* to) const;
  void Retire(const Clip* next);
  void ReportEnds();
  void Advance(const EntryPtr& entry, float seconds);
  template <typename Listener, typename... Args>
  void Report(const Entry& entry, Listener SkeletonListeners::*listener, const Args&... args);
  void Finish();
  void ShowCurrentPose();

  std::deque<EntryPtr> track_;
  std::vector<EntryPtr> ended_;  // Their end is still to be reported.
  EntryPtr fading_;
  float mix_seconds_ = 0;
  std::map<std::pair<const Clip*, const Clip*>, float> mixes_;
  SkeletonListeners listeners_;
};

}  // namespace engine
