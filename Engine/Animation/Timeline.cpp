/*
 * Lays the clips end to end on one axis of frames and writes the pose at the current frame into
 * the nodes under the action's target. PlayRange chooses the stretch to play and shows its opening
 * pose, then OnStep moves the frame on, shows the new pose and runs the callbacks. A callback may
 * start another play or stop the action, so the step gives up as soon as one has.
 */
#include "Engine/Animation/Timeline.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <limits>

#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"

namespace engine {

Timeline* Timeline::Create(const rapidjson::Value* json, std::string_view source_path) {
  auto* timeline = Make<Timeline>();
  if (!json) return timeline;
  if (!json->IsObject()) {
    LogError("{}: the timeline is not an object", source_path);
    return nullptr;
  }
  for (const auto& member : json->GetObject()) {
    std::string error;
    std::optional<Clip> clip = Clip::Parse(member.name.GetString(), member.value, error);
    if (!clip) {
      LogError("{}: {}", source_path, error);
      return nullptr;
    }
    // Each clip starts where the ones before it end: clips of 20 and 30 frames start at 0 and 20,
    // and the total is 50.
    timeline->sections_.push_back({std::move(*clip), timeline->frame_count_});
    timeline->frame_count_ += timeline->sections_.back().clip.frames;
  }
  return timeline;
}

bool Timeline::HasClip(std::string_view name) const {
  return std::ranges::any_of(sections_, [&](const Section& section) { return section.clip.name == name; });
}

bool Timeline::IsOnClip(std::string_view name) const {
  return std::ranges::any_of(sections_, [&](const Section& section) {
    return section.clip.name == name && first_ == section.start && last_ == section.start + section.clip.frames;
  });
}

bool Timeline::Play(std::string_view name, bool loop) {
  for (const Section& section : sections_) {
    if (section.clip.name != name) continue;
    PlayRange(section.start, section.start + section.clip.frames, section.start, loop);
    return true;
  }
  LogError("the timeline has no clip \"{}\"", name);
  return false;
}

void Timeline::PlayFrom(int frame, bool loop) { PlayRange(0, frame_count_, frame, loop); }

void Timeline::GoToFrame(int frame) {
  PlayFrom(frame, false);
  Pause();
}

float Timeline::duration() const { return std::numeric_limits<float>::infinity(); }

// Rest poses are keyed by node name, so those of another root would be wrong here. On the same
// root they are kept, or a pose left by a clip would pass for the rest pose.
void Timeline::OnStart() {
  if (posed_root_ != target()) rest_poses_.clear();
  posed_root_ = target();
}

float Timeline::OnStep(float dt) {
  float frames = dt * Clip::kFramesPerSecond;
  // One long step can cross the end of a loop. Over frames 0 to 10, a step of 5 from frame 8 shows
  // 10, spends 2, and goes on from 0 with the other 3.
  while (playing_) {
    const float from = frame_;
    const float left = static_cast<float>(last_) - from;
    const bool at_end = frames + Clip::kFrameTolerance >= left;
    frame_ = at_end ? static_cast<float>(last_) : from + frames;
    ShowFrame();
    if (!FireEvents(from, frame_) || !at_end) break;

    frames -= left;
    if (loop_) frame_ = static_cast<float>(first_);
    playing_ = loop_;
    finished_ = !loop_;
    // With an empty range nothing is ever spent, so a loop over it would not end.
    if (!Notify(on_last_frame_) || frames <= 0 || first_ == last_) break;
  }
  return 0;
}

void Timeline::PlayRange(int first, int last, int frame, bool loop) {
  ++play_count_;
  first_ = first;
  last_ = last;
  frame_ = static_cast<float>(std::clamp(frame, first, last));
  loop_ = loop;
  playing_ = true;
  finished_ = false;
  ShowFrame();
}

// Counting plays, rather than comparing ranges, also notices a callback that plays the same clip
// again.
bool Timeline::Notify(const Callback& callback) {
  const int play = play_count_;
  Call(callback);
  return play == play_count_ && is_running();
}

bool Timeline::FireEvents(float from, float to) {
  for (const Section& section : sections_) {
    if (section.start < first_ || section.start >= last_) continue;
    for (const ClipEvent& event : section.clip.events) {
      const auto frame = static_cast<float>(section.start + event.frame);
      // An event on the frame where a step stops waits for the next step, so it fires once. At the
      // end of the range no later step would reach it, so it fires now.
      const bool passed = frame >= from && (frame < to || to == static_cast<float>(last_));
      if (passed && !Notify([&] { Call(on_frame_event_, event.name); })) return false;
    }
  }
  return true;
}

void Timeline::ShowFrame() {
  if (!is_running()) return;
  // The clips already passed show their last frame, so that a long step leaves nothing half way.
  for (const Section& section : sections_) {
    const float frame = frame_ - static_cast<float>(section.start);
    if (section.start >= first_ && section.start < last_ && frame >= 0) ShowClip(section.clip, frame);
  }
}

void Timeline::ShowClip(const Clip& clip, float frame) {
  for (const Track& track : clip.tracks) {
    Node* node = target()->FindDescendant(track.target);
    // The rest pose is taken before the first write below and then stays. A missing node gets an
    // entry too, which keeps the log to one line.
    const auto [rest, first_met] = rest_poses_.try_emplace(track.target, node ? Pose::Of(*node) : Pose{});
    if (!node) {
      if (first_met) LogError("clip \"{}\" animates the missing node \"{}\"", clip.name, track.target);
      continue;
    }
    const float keyed = track.channel == EChannel::kShow ? track.KeyAt(frame).value : track.ValueAt(frame);
    Pose::Write(*node, track.channel, rest->second.Resolve(track.channel, keyed));
  }
}

}  // namespace engine
