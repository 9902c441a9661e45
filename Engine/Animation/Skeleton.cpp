/*
 * Plays a queue of clips on a rig. The front of track_ is current and the next one waits for its
 * delay; fading_ is the clip being mixed out, and ended_ holds entries whose end is still to be
 * reported. Update reports ends, advances the current entry, moves on when the next is due, and
 * then poses the bones. Listeners may change the track during a report, so the code checks
 * afterwards whether its entry is still current.
 */
#include "Engine/Animation/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/RigData.h"

namespace engine {
namespace {

constexpr int kTrack = 0;

// Nudged, so that sixty steps of 1/60 s have passed frame 60.
float FramesAt(float seconds) { return seconds * Clip::kFramesPerSecond + Clip::kFrameTolerance; }

}  // namespace

Skeleton* Skeleton::Create(const std::string& path, const std::string& atlas_path) {
  return Create(RigData::Load(path, atlas_path));
}

Skeleton* Skeleton::Create(std::shared_ptr<const RigData> data) {
  return data ? Make<Skeleton>(std::move(data)) : nullptr;
}

Skeleton::Skeleton(std::shared_ptr<const RigData> data) : Rig(std::move(data)) {}

Skeleton::Entry* Skeleton::SetAnimation(std::string_view name, bool loop) {
  const EntryPtr entry = MakeEntry(name, loop);
  if (!entry) return nullptr;
  // Comes before track_ is overwritten, as Retire reads its front. The old entry's end waits for
  // the next Update.
  Retire(entry->clip);
  track_ = {entry};
  ShowCurrentPose();
  return entry.get();
}

Skeleton::Entry* Skeleton::AddAnimation(std::string_view name, bool loop, float delay) {
  if (track_.empty()) return SetAnimation(name, loop);
  const EntryPtr entry = MakeEntry(name, loop);
  if (!entry) return nullptr;
  const Clip* before = track_.back()->clip;
  // Counted from the start of the entry before. After a clip of 1 s with a mix of 0.2 s, a delay
  // of 0 becomes 0.8, so that the mix ends with the clip.
  entry->delay = delay > 0 ? delay : std::max(delay + before->seconds() - MixSeconds(before, entry->clip), 0.0f);
  track_.push_back(entry);
  return entry.get();
}

void Skeleton::ClearTrack() {
  track_.clear();
  ended_.clear();
  fading_.reset();
}

void Skeleton::SetMix(std::string_view from, std::string_view to, float seconds) {
  mixes_[{FindClip(from), FindClip(to)}] = seconds;
}

void Skeleton::Update(float dt) {
  // A listener may take this node out of the tree, or play something else.
  const RefPtr<Skeleton> self = this;
  float seconds = dt;
  ReportEnds();
  while (!track_.empty()) {
    const EntryPtr entry = track_.front();
    const float until_next = track_.size() > 1 ? std::max(track_[1]->delay - entry->time, 0.0f) : INFINITY;
    const float step = std::min(seconds, until_next);
    Advance(entry, step);
    if (current() != entry.get() || seconds < until_next) break;
    // The rest of the step goes to the next entry: of 0.5 s, with the next due in 0.2, it gets
    // 0.3.
    seconds -= step;
    Retire(track_[1]->clip);
    track_.pop_front();
    ReportEnds();
  }
  ShowCurrentPose();
}

Skeleton::Sample Skeleton::SampleOf(const Entry& entry) {
  const float frame = entry.time * Clip::kFramesPerSecond;
  // Frame 75 of a looping clip of 60 is frame 15; without a loop the time runs on and the last
  // keys hold.
  return {entry.clip, entry.loop ? std::fmod(frame, static_cast<float>(entry.clip->frames)) : frame};
}

Skeleton::EntryPtr Skeleton::MakeEntry(std::string_view name, bool loop) const {
  const Clip* clip = FindClip(name);
  return clip ? std::make_shared<Entry>(Entry{.clip = clip, .loop = loop, .listeners = {}}) : nullptr;
}

float Skeleton::MixSeconds(const Clip* from, const Clip* to) const {
  const auto mix = mixes_.find({from, to});
  return mix == mixes_.end() ? 0 : mix->second;
}

// Lets the current entry, if there is one, give way to the clip.
void Skeleton::Retire(const Clip* next) {
  fading_.reset();
  if (track_.empty()) return;
  const EntryPtr& entry = track_.front();
  mix_seconds_ = MixSeconds(entry->clip, next);
  // Set only for a mix above zero, because ShowCurrentPose divides by it.
  if (mix_seconds_ > 0) fading_ = entry;
  // An entry that never started gets no end either.
  if (entry->started) ended_.push_back(entry);
}

template <typename Listener, typename... Args>
void Skeleton::Report(const Entry& entry, Listener SkeletonListeners::*listener, const Args&... args) {
  // The entry's listener may hand the skeleton new ones, which are meant for the next animation.
  const Listener shared = listeners_.*listener;
  Call(entry.listeners.*listener, kTrack, args...);
  Call(shared, kTrack, args...);
}

void Skeleton::ReportEnds() {
  // The list is emptied first, because a listener that plays something may add to ended_ during
  // the loop.
  for (const EntryPtr& entry : std::exchange(ended_, {})) Report(*entry, &SkeletonListeners::end);
}

void Skeleton::Advance(const EntryPtr& entry, float seconds) {
  const auto replaced = [&] { return current() != entry.get(); };
  const bool starts = !std::exchange(entry->started, true);
  if (starts) Report(*entry, &SkeletonListeners::start);
  if (replaced()) return;

  // The range leaves out its lower end, so -1 lets an event on frame 0 pass. Later steps begin
  // where the last one ended, so no frame counts twice.
  const float from = starts ? -1 : FramesAt(entry->time);
  entry->time += seconds;
  if (fading_) fading_->time += seconds;
  const float to = FramesAt(entry->time);
  const auto passed = [&](int frame) { return static_cast<float>(frame) > from && static_cast<float>(frame) <= to; };

  const int length = entry->clip->frames;
  const int last_pass = entry->loop ? static_cast<int>(to) / length : 0;
  // A step from frame 58 to 62 of a looping clip of 60 visits pass 0 for its last events and its
  // completion, then pass 1 for events up to frame 2.
  for (int pass = std::max(static_cast<int>(from), 0) / length; pass <= last_pass; ++pass) {
    for (const ClipEvent& event : entry->clip->events) {
      if (passed(pass * length + event.frame)) Report(*entry, &SkeletonListeners::event, event);
      if (replaced()) return;
    }
    if (!passed((pass + 1) * length)) continue;
    ShowCurrentPose();
    Report(*entry, &SkeletonListeners::complete, pass + 1);
    if (replaced()) return;
    if (!entry->loop && track_.size() == 1) return Finish();
  }
}

// A clip played once, with nothing behind it, leaves the track empty and its last pose standing.
void Skeleton::Finish() {
  const EntryPtr entry = track_.front();
  // ClearTrack drops waiting ends, so this one is reported directly, once the track is empty and a
  // listener can start anew.
  ClearTrack();
  Report(*entry, &SkeletonListeners::end);
}

void Skeleton::ShowCurrentPose() {
  if (track_.empty()) return;
  const Entry& entry = *track_.front();
  if (fading_ && entry.time >= mix_seconds_) fading_.reset();
  // At 0.05 s into a mix of 0.2 s, the new clip weighs 0.25.
  ShowPose(SampleOf(entry), fading_ ? SampleOf(*fading_) : Sample{}, fading_ ? entry.time / mix_seconds_ : 1);
}

}  // namespace engine
