#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Clip.h"
#include "Engine/Scene/Node.h"

namespace engine {

class Bone;
struct RigData;

// A tree of bones that clips can pose: what Armature and Skeleton have in common. A clip writes only the channels
// it keys, so that code may drive the others; a channel that the next clip does not key goes back to rest.
class Rig : public Node {
 public:
  const RigData& data() const { return *data_; }
  Bone* FindBone(std::string_view name) const;
  const Clip* FindClip(std::string_view name) const;
  // Swaps in the skin's pictures; an empty name is the rig's own look. False when there is no such skin.
  bool SetSkin(std::string_view name);
  // The upright box on the screen around the pictures that the bones show in the present pose; empty when none
  // shows. Emitters and hidden or see-through bones do not count.
  Rect WorldDisplayBounds() const;

 protected:
  // A clip and a moment in it.
  struct Sample {
    const Clip* clip = nullptr;
    float frame = 0;
  };

  explicit Rig(std::shared_ptr<const RigData> data);

  // A fresh rig of the same file and skin, for Clone.
  template <typename T>
  T* MakeTwin() const {
    T* twin = Make<T>(data_);
    twin->SetSkin(skin_);
    return twin;
  }

  // Poses the bones `weight` of the way from one sample to the other. `from` may be empty.
  void ShowPose(Sample to, Sample from, float weight);

 private:
  // A channel of a bone that the last pose wrote.
  struct Driven {
    size_t bone;
    EChannel channel;
    const Track* from = nullptr;
    const Track* to = nullptr;
  };

  void BindTracks(const Clip* to, const Clip* from);
  Driven& Drive(const Track& track);
  void ShowChannel(const Driven& driven, float to_frame, float from_frame, float weight);

  std::shared_ptr<const RigData> data_;
  std::string skin_;
  std::vector<RefPtr<Bone>> bones_;
  std::vector<Driven> driven_;
  const Clip* bound_to_ = nullptr;
  const Clip* bound_from_ = nullptr;
};

}  // namespace engine
