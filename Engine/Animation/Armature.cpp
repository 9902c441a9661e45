/*
 * Plays one clip of a rig at a time and tells listeners how it goes. Play and GoToFrame set the
 * clip position and show the pose; Update then advances it, shows the new pose, reports the frame
 * events it has passed and handles the clip's end. Listeners may call back into the armature, so
 * play_count_ goes up whenever playback is started, moved or stopped, and the reporting code gives
 * up its pass when the count has changed.
 */
#include "Engine/Animation/Armature.h"

#include <algorithm>
#include <utility>

#include "Engine/Animation/RigCache.h"
#include "Engine/Animation/RigData.h"

namespace engine {

Armature* Armature::Create(const std::string& path, std::string_view name) {
  std::shared_ptr<const RigData> data = RigCache::Shared().Load(path);
  if (!data) return nullptr;
  auto* armature = Make<Armature>(std::move(data));
  if (!name.empty()) armature->SetSkin(name);
  return armature;
}

Armature::Armature(std::shared_ptr<const RigData> data) : Rig(std::move(data)) {}

bool Armature::Play(std::string_view movement) {
  const Clip* clip = FindClip(movement);
  if (!clip) return false;
  // Must be copied before current_ is overwritten: the blend starts from the old clip at the frame
  // it had reached. Without blending, or on the first Play, there is no previous clip and the new
  // pose shows in full.
  previous_ = clip->blend_frames > 0 ? current_ : Sample{};
  current_ = {clip, 0};
  blended_frames_ = 0;
  next_event_ = 0;
  start_reported_ = false;
  state_ = EState::kPlaying;
  ++play_count_;
  ShowCurrentPose();
  return true;
}

void Armature::GoToFrame(int frame) {
  if (!current_.clip) return;
  frame = std::clamp(frame, 0, current_.clip->frames - 1);
  const std::vector<ClipEvent>& events = current_.clip->events;
  // Finds the first event at or after the frame, so one on the target frame itself is still
  // reported: with events at 5, 10 and 20, a jump to 10 continues at the second. The events must
  // be sorted by frame.
  next_event_ = std::ranges::lower_bound(events, frame, {}, &ClipEvent::frame) - events.begin();
  current_.frame = static_cast<float>(frame);
  previous_ = {};
  state_ = EState::kPlaying;
  ++play_count_;
  ShowCurrentPose();
}

void Armature::PauseMovement() {
  if (state_ == EState::kPlaying) state_ = EState::kPaused;
}

void Armature::ResumeMovement() {
  if (state_ == EState::kPaused) state_ = EState::kPlaying;
}

void Armature::StopMovement() {
  state_ = EState::kStopped;
  ++play_count_;
}

const std::string& Armature::movement() const {
  static const std::string kNone;
  // Outside the stopped state a clip is always set, since only Play leaves that state without one
  // already in place.
  return state_ == EState::kStopped ? kNone : current_.clip->name;
}

int Armature::frame() const {
  // The tolerance lets a position that rounding left just short of a frame count as that frame;
  // the cap covers a position at or past the end.
  return current_.clip ? std::min(static_cast<int>(current_.frame + Clip::kFrameTolerance), current_.clip->frames - 1)
                       : 0;
}

void Armature::Update(float dt) {
  if (!is_playing()) return;
  // A listener may take this node out of the tree.
  const RefPtr<Armature> self = this;
  if (!std::exchange(start_reported_, true) && !Report(EMovementEvent::kStart)) return;

  const float frames = dt * Clip::kFramesPerSecond;
  current_.frame += frames;
  blended_frames_ += frames;
  const auto length = static_cast<float>(current_.clip->frames);
  while (true) {
    ShowCurrentPose();
    if (!ReportFrameEvents() || current_.frame + Clip::kFrameTolerance < length) return;
    if (!current_.clip->loop) break;
    // Time past the end carries into the next round: at frame 47 of a 20-frame loop, the position
    // goes to 27 and then 7, with the events and the loop report repeated each time. The tolerance
    // may end a round slightly early, hence the floor at 0.
    current_.frame = std::max(current_.frame - length, 0.0f);
    next_event_ = 0;
    if (!Report(EMovementEvent::kLoopComplete)) return;
  }
  // Stopped before the report, so that a listener can start the next movement and have it stay.
  state_ = EState::kStopped;
  Report(EMovementEvent::kComplete);
}

Node* Armature::CloneSelf() const {
  auto* twin = MakeTwin<Armature>();
  // The twin begins the movement at its first frame, not at this one's position.
  if (is_playing()) twin->Play(movement());
  return twin;
}

void Armature::ShowCurrentPose() {
  // With a 10-frame blend, 4 frames in give a weight of 0.4. Play keeps a previous clip only when
  // blend_frames is above 0, so this never divides by 0.
  ShowPose(current_, previous_, previous_.clip ? blended_frames_ / static_cast<float>(current_.clip->blend_frames) : 1);
}

bool Armature::Report(EMovementEvent event) {
  const int play = play_count_;
  Call(on_movement_, this, event, current_.clip->name);
  return play == play_count_ && is_playing();
}

bool Armature::ReportFrameEvents() {
  const int play = play_count_;
  const std::vector<ClipEvent>& events = current_.clip->events;
  while (next_event_ < events.size()) {
    const ClipEvent& event = events[next_event_];
    if (static_cast<float>(event.frame) > current_.frame + Clip::kFrameTolerance) break;
    // Advanced before the call, because a listener may use GoToFrame, which sets next_event_
    // itself. It also keeps an event from being reported twice when the listener pauses.
    ++next_event_;
    Call(on_frame_event_, data().bones.empty() ? nullptr : FindBone(data().bones.front().name), event.name, event.frame,
         frame());
    if (play != play_count_ || !is_playing()) return false;
  }
  return true;
}

}  // namespace engine
