/*
 * Builds a tree of bones from shared rig data and poses it from one clip or a mix of two. bones_
 * runs parallel to data_->bones, so one index serves both the live bone and its description.
 * ShowPose binds tracks to bones and channels when a clip changes; otherwise it just samples the
 * bound tracks and writes the results.
 */
#include "Engine/Animation/Rig.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

#include "Engine/Actions/Action.h"
#include "Engine/Animation/Bone.h"
#include "Engine/Animation/RigData.h"

namespace engine {

Rig::Rig(std::shared_ptr<const RigData> data) : data_(std::move(data)) {
  set_content_size(data_->size);
  set_updates(true);
  // The bones are a part, so that a layout's children and the game's own lookups never meet them.
  Node* root = Node::Create();
  AddPart(root);
  for (const BoneData& bone_data : data_->bones) {
    // The parent must already be made, as FindBone gives null otherwise; loading refuses a file
    // where a child comes first.
    Node* parent = bone_data.parent.empty() ? root : FindBone(bone_data.parent);
    parent->AddChild(bones_.emplace_back(Make<Bone>(bone_data)), bone_data.z_order);
  }
}

Bone* Rig::FindBone(std::string_view name) const {
  const auto bone = std::ranges::find_if(bones_, [&](const Bone* candidate) { return candidate->name() == name; });
  return bone == bones_.end() ? nullptr : bone->get();
}

const Clip* Rig::FindClip(std::string_view name) const { return data_->FindClip(name); }

bool Rig::SetSkin(std::string_view name) {
  const auto skin = data_->skins.find(name);
  const bool known = skin != data_->skins.end();
  if (!known && !name.empty()) return false;
  skin_ = name;
  for (size_t i = 0; i < bones_.size(); ++i) {
    for (const DisplayData& own : data_->bones[i].displays) {
      const Bone::Display* display = bones_[i]->FindDisplay(own.name);
      const bool replaced = known && skin->second.contains(own.name);
      // Displays that the skin does not replace are loaded too, to undo what an earlier skin
      // changed.
      if (display && display->sprite) display->sprite->LoadPicture(replaced ? skin->second.at(own.name) : own.picture);
    }
  }
  return true;
}

Rect Rig::WorldDisplayBounds() const {
  // The corners start inside out, so that the first box sets both; low stays above high only when
  // no box counted.
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const RefPtr<Bone>& bone : bones_) {
    const Sprite* sprite = bone->display();
    if (!sprite || !sprite->IsShown() || bone->alpha() <= 0) continue;
    const Rect box = sprite->WorldBoundingBox();
    low = glm::min(low, box.origin);
    high = glm::max(high, box.origin + box.size.vec());
  }
  return low.x > high.x ? Rect() : Rect(low, Size(high - low));
}

void Rig::ShowPose(Sample to, Sample from, float weight) {
  if (weight >= 1) from = {};
  if (to.clip != bound_to_ || from.clip != bound_from_) BindTracks(to.clip, from.clip);
  // Without a clip to mix from, the weight must be 1, or the pose would be mixed with rest.
  for (const Driven& driven : driven_) ShowChannel(driven, to.frame, from.frame, from.clip ? weight : 1);
}

void Rig::BindTracks(const Clip* to, const Clip* from) {
  // Whatever the last pose drove goes back to rest; the new pose then overwrites what it keys itself.
  for (const Driven& driven : driven_) ShowChannel({driven.bone, driven.channel}, 0, 0, 1);
  driven_.clear();
  bound_to_ = to;
  bound_from_ = from;
  if (to) {
    // Drive's reference is used at once, since the next call may move the elements of driven_.
    for (const Track& track : to->tracks) Drive(track).to = &track;
  }
  if (from) {
    for (const Track& track : from->tracks) Drive(track).from = &track;
  }
}

Rig::Driven& Rig::Drive(const Track& track) {
  const auto& bones = data_->bones;
  // Loading has checked that each track's bone exists, so the index is in range. Tracks of both
  // clips for one channel share an entry, which lets them mix.
  const auto bone = static_cast<size_t>(std::ranges::find(bones, track.target, &BoneData::name) - bones.begin());
  for (Driven& driven : driven_) {
    if (driven.bone == bone && driven.channel == track.channel) return driven;
  }
  return driven_.emplace_back(Driven{bone, track.channel});
}

void Rig::ShowChannel(const Driven& driven, float to_frame, float from_frame, float weight) {
  Bone& bone = *bones_[driven.bone];
  const BoneData& data = data_->bones[driven.bone];
  if (driven.channel == EChannel::kShow) {
    // Pictures cannot mix: the new clip's shows at once.
    if (!driven.to) return bone.ShowDisplay(data.starts_empty ? Bone::kNoDisplay : 0);
    if (!bone.ShowDisplay(driven.to->KeyAt(to_frame).word)) bone.ShowDisplay(Bone::kNoDisplay);
    return;
  }
  const auto value = [&](const Track* track, float frame) {
    return track ? data.rest.Resolve(driven.channel, track->ValueAt(frame)) : data.rest.Rest(driven.channel);
  };
  // A clip that does not key the channel stands for rest. With x 100 at rest, keys of -10 and 20
  // and a weight of 0.5, this mixes 90 and 120 to 105.
  Pose::Write(bone, driven.channel, Lerp(value(driven.from, from_frame), value(driven.to, to_frame), weight));
}

}  // namespace engine
