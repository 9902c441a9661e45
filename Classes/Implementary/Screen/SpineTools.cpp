/*
 * Creates skeletons, hangs them on parent nodes and plays one animation or a chain of two or three
 * on them. The overloads that take an EAniId look up files and names in the animation table and
 * hand them to the code that takes strings. Everything that plays ends in PlayChain, which shows
 * the skeleton, sets the mix times, then starts the first link and queues the others.
 * PlayAnimation keeps its callbacks on the skeleton, where StopAnimation clears them, while the
 * chains put theirs on single track entries.
 */
#include "Classes/Implementary/Screen/SpineTools.h"

#include <source_location>
#include <vector>

#include "Classes/Implementary/Data/Static/AniTbl.h"
#include "Classes/Shared/Tools/SharedInstance.h"
#include "Classes/Shared/Tools/SpineCache.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Log.h"

using namespace engine;

namespace {

// How much of an animation's length it takes to give way to the next, in chains of two and of three.
constexpr float kPairMix = 0.15f;
constexpr float kTripleMix = 0.2f;

SharedInstance<SpineTools> instance;

const Ani* Row(EAniId id) { return AniTbl::SharedAniTbl().ani(id); }

// The row of a skeleton animation; a missing row is logged by the caller's name, one of another kind is not.
const Ani* SkeletonRow(EAniId id, std::source_location where = std::source_location::current()) {
  const Ani* row = Row(id);
  return Verify(row, {}, where) && row->type() == EAniType::kSkeleton ? row : nullptr;
}

// Empty, which no skeleton can play, when there is no such row.
std::string Name(EAniId id) { return Row(id) ? Row(id)->ani_name() : std::string(); }

// False as soon as one id has no row. It guards the id overloads, so that a missing row never puts
// an empty name into a chain.
template <typename... Ids>
bool HasRows(Ids... ids) {
  return (Row(ids) && ...);
}

Skeleton* MakeSkeleton(const std::string& json_path, const std::string& atlas_path, bool use_cache, bool owns_data) {
  return use_cache ? SpineCache::SharedSpineCache().AddSpineAni(json_path, atlas_path, owns_data)
                   : Skeleton::Create(json_path, atlas_path);
}

// One animation of a chain. `mix` and `delay` say how it follows the one before.
struct Link {
  // A reference, so the string must live until PlayChain returns. A temporary from Name does, as
  // it lasts to the end of the full expression that makes the call.
  const std::string& name;
  bool loop;
  float mix = 0;
  float delay = 0;
  SkeletonListeners listeners = {};
};

// Returns false at the first link that gets no entry; the links before it stay set, and the
// skeleton stays shown.
bool PlayChain(Skeleton& skeleton, const std::vector<Link>& chain) {
  skeleton.set_visible(true);
  // A mix is a share of the clip being left, turned into seconds: leaving a 2 s clip with kPairMix
  // takes 0.15 * 2 = 0.3 s. The first link follows nothing, so its mix is not read.
  for (size_t i = 1; i < chain.size(); ++i) {
    const Clip* before = skeleton.FindClip(chain[i - 1].name);
    if (before && chain[i].mix > 0) skeleton.SetMix(before->name, chain[i].name, chain[i].mix * before->seconds());
  }
  for (const Link& link : chain) {
    // `link` refers to the element itself, so comparing addresses finds the first link even when a
    // name occurs twice, as in PlayMixBackAnimation. The first link's delay is not used.
    Skeleton::Entry* entry = &link == &chain.front() ? skeleton.SetAnimation(link.name, link.loop)
                                                     : skeleton.AddAnimation(link.name, link.loop, link.delay);
    if (!entry) return false;
    entry->listeners = link.listeners;
  }
  return true;
}

SkeletonListeners Gather(const SpineTools::TrackCallback& start, const SpineTools::TrackCallback& end,
                         const SpineTools::CompleteCallback& complete, const SpineTools::EventCallback& event) {
  return {.start = start, .end = end, .complete = complete, .event = event};
}

// Adapts a plain Callback to the complete listener by dropping its two arguments. `done` is
// captured by copy because the lambda outlives this call and its reference parameter.
SkeletonListeners OnComplete(const Callback& done, const SkeletonListeners::EventCallback& event = {}) {
  return {.complete = [done](int, int) { Call(done); }, .event = event};
}

}  // namespace

SpineTools& SpineTools::SharedSpineTools() { return instance.Get(); }

void SpineTools::PurgeSpineTools() { instance.Purge(); }

Skeleton* SpineTools::CreateAnimation(EAniId id, bool use_cache, bool owns_data) {
  // Any kind of row will do here, while AddAnimation by id takes skeleton rows only. The one
  // Verify reports both a missing row and a failed creation.
  const Ani* row = Row(id);
  Skeleton* skeleton = row ? MakeSkeleton(row->ani_file_path(), row->ani_file_name(), use_cache, owns_data) : nullptr;
  Verify(skeleton);
  return skeleton;
}

Skeleton* SpineTools::AddAnimation(EAniId id, Node* parent, Vec2 position, bool use_cache) {
  const Ani* row = SkeletonRow(id);
  if (!row) return nullptr;
  // The id doubles as the child's tag, so the skeleton can be told by it among the parent's
  // children.
  return AddAnimation(row->ani_file_path(), row->ani_file_name(), parent, static_cast<int>(id), position, use_cache);
}

Skeleton* SpineTools::AddAnimation(const std::string& json_path, const std::string& atlas_path, Node* parent, int tag,
                                   Vec2 position, bool use_cache) {
  // Checked before anything is made, so a null parent leaves no skeleton without a place in the
  // tree.
  if (!Verify(parent)) return nullptr;
  Skeleton* skeleton = MakeSkeleton(json_path, atlas_path, use_cache, false);
  if (!Verify(skeleton)) return nullptr;
  parent->AddChild(skeleton, parent->z_order(), tag);
  // With a 200 by 100 parent anchored at (0.5, 0.5), position (0, 0) becomes (100, 50). A caller
  // therefore cannot ask for the parent's exact origin.
  skeleton->set_position(position == Vec2{0, 0} ? parent->content_size().vec() * parent->anchor_point() : position);
  skeleton->set_visible(false);
  return skeleton;
}

Skeleton* SpineTools::AddAnimationAndPlay(EAniId id, Node* parent, Vec2 position, bool use_cache) {
  // Fetches the row here instead of calling the id overload, because it needs the row's animation
  // name as well as its files.
  const Ani* row = SkeletonRow(id);
  if (!row) return nullptr;
  Skeleton* skeleton =
      AddAnimation(row->ani_file_path(), row->ani_file_name(), parent, static_cast<int>(id), position, use_cache);
  if (Verify(skeleton)) PlayAnimation(skeleton, row->ani_name(), {}, {}, {}, {}, true);
  return skeleton;
}

Skeleton* SpineTools::AddAnimationAndPlay(const std::string& json_path, const std::string& atlas_path,
                                          const std::string& name, Node* parent, int tag, Vec2 position,
                                          bool use_cache) {
  Skeleton* skeleton = AddAnimation(json_path, atlas_path, parent, tag, position, use_cache);
  if (skeleton) PlayAnimation(skeleton, name, {}, {}, {}, {}, true);
  return skeleton;
}

bool SpineTools::PlayAnimation(Skeleton* skeleton, const std::string& name, const TrackCallback& start,
                               const TrackCallback& end, const CompleteCallback& complete, const EventCallback& event,
                               bool loop) {
  if (!Verify(skeleton)) return false;
  // These are set before playback starts and stay in place even if it fails. A callback left empty
  // here keeps the one from an earlier call, which then serves this animation too.
  SkeletonListeners& own = skeleton->listeners();
  if (start) own.start = start;
  if (end) own.end = end;
  if (complete) own.complete = complete;
  if (event) own.event = event;
  return PlayChain(*skeleton, {{name, loop}});
}

// A missing row gives false without a log and leaves the skeleton untouched; a null skeleton is
// logged only once the row is found. The other id overloads that play work the same way.
bool SpineTools::PlayAnimation(Skeleton* skeleton, EAniId id, const TrackCallback& start, const TrackCallback& end,
                               const CompleteCallback& complete, const EventCallback& event, bool loop) {
  return HasRows(id) && PlayAnimation(skeleton, Name(id), start, end, complete, event, loop);
}

bool SpineTools::PlayMixAnimation(Skeleton* skeleton, const std::string& first, const std::string& second, bool mix,
                                  float delay, bool loop, const TrackCallback& start, const TrackCallback& end,
                                  const CompleteCallback& complete, const EventCallback& event) {
  return Verify(skeleton) &&
         PlayChain(*skeleton,
                   {{first, true}, {second, loop, mix ? kPairMix : 0, delay, Gather(start, end, complete, event)}});
}

bool SpineTools::PlayMixAnimation(Skeleton* skeleton, EAniId first, EAniId second, bool mix, float delay, bool loop,
                                  const TrackCallback& start, const TrackCallback& end,
                                  const CompleteCallback& complete, const EventCallback& event) {
  return HasRows(first, second) &&
         PlayMixAnimation(skeleton, Name(first), Name(second), mix, delay, loop, start, end, complete, event);
}

// Each mix is measured on the animation before it: with a first clip of 1 s and a second of 3 s,
// the changes take 0.2 s and 0.6 s.
bool SpineTools::PlayMix3Animation(Skeleton* skeleton, const std::string& first, const std::string& second,
                                   const std::string& third, bool mix_second, bool mix_third, float delay_second,
                                   float delay_third, const TrackCallback& start, const TrackCallback& end,
                                   const CompleteCallback& complete, const EventCallback& event) {
  return Verify(skeleton) && PlayChain(*skeleton, {{first, true},
                                                   {second, true, mix_second ? kTripleMix : 0, delay_second},
                                                   {third, false, mix_third ? kTripleMix : 0, delay_third,
                                                    Gather(start, end, complete, event)}});
}

bool SpineTools::PlayMix3Animation(Skeleton* skeleton, EAniId first, EAniId second, EAniId third, bool mix_second,
                                   bool mix_third, float delay_second, float delay_third, const TrackCallback& start,
                                   const TrackCallback& end, const CompleteCallback& complete,
                                   const EventCallback& event) {
  return HasRows(first, second, third) &&
         PlayMix3Animation(skeleton, Name(first), Name(second), Name(third), mix_second, mix_third, delay_second,
                           delay_third, start, end, complete, event);
}

// The callback types pick this overload over the one above. `event` goes to the third animation
// alone, so the entries of the first two get no event listener.
bool SpineTools::PlayMix3Animation(Skeleton* skeleton, const std::string& first, const std::string& second,
                                   const std::string& third, bool mix_second, bool mix_third, float delay_second,
                                   float delay_third, const Callback& first_done, const Callback& second_done,
                                   const Callback& third_done, const EventCallback& event) {
  return Verify(skeleton) &&
         PlayChain(*skeleton, {{first, true, 0, 0, OnComplete(first_done)},
                               {second, true, mix_second ? kTripleMix : 0, delay_second, OnComplete(second_done)},
                               {third, false, mix_third ? kTripleMix : 0, delay_third, OnComplete(third_done, event)}});
}

bool SpineTools::PlayMix3Animation(Skeleton* skeleton, EAniId first, EAniId second, EAniId third, bool mix_second,
                                   bool mix_third, float delay_second, float delay_third, const Callback& first_done,
                                   const Callback& second_done, const Callback& third_done,
                                   const EventCallback& event) {
  return HasRows(first, second, third) &&
         PlayMix3Animation(skeleton, Name(first), Name(second), Name(third), mix_second, mix_third, delay_second,
                           delay_third, first_done, second_done, third_done, event);
}

// There and back are separate pairs, (a, b) and (b, a), each with its own mix: with `a` of 2 s and
// `b` of 1 s, the changes take 0.3 s and 0.15 s. Only the way there has a delay.
bool SpineTools::PlayMixBackAnimation(Skeleton* skeleton, const std::string& a, const std::string& b, bool mix_there,
                                      bool mix_back, float delay, const TrackCallback& start, const TrackCallback& end,
                                      const CompleteCallback& complete, const EventCallback& event) {
  return Verify(skeleton) &&
         PlayChain(*skeleton, {{a, true},
                               {b, false, mix_there ? kPairMix : 0, delay},
                               {a, false, mix_back ? kPairMix : 0, 0, Gather(start, end, complete, event)}});
}

bool SpineTools::PlayMixBackAnimation(Skeleton* skeleton, EAniId a, EAniId b, bool mix_there, bool mix_back,
                                      float delay, const TrackCallback& start, const TrackCallback& end,
                                      const CompleteCallback& complete, const EventCallback& event) {
  return HasRows(a, b) &&
         PlayMixBackAnimation(skeleton, Name(a), Name(b), mix_there, mix_back, delay, start, end, complete, event);
}

void SpineTools::PauseAnimation(Skeleton* skeleton) {
  if (skeleton) skeleton->Pause();
}

void SpineTools::ResumeAnimation(Skeleton* skeleton) {
  if (skeleton) skeleton->Resume();
}

void SpineTools::StopAnimation(Skeleton* skeleton) {
  if (!skeleton) return;
  skeleton->ClearTrack();
  // PlayAnimation leaves its callbacks on the skeleton, so without this they would carry over to
  // the next animation played.
  skeleton->listeners() = {};
}

// 0 also stands for a null skeleton or an unknown clip, so a caller cannot tell these from a clip
// of no length.
float SpineTools::GetAnimationDuration(const Skeleton* skeleton, const std::string& name) {
  const Clip* clip = skeleton ? skeleton->FindClip(name) : nullptr;
  return clip ? clip->seconds() : 0;
}

// An id without a row gives an empty name, which matches no clip, so the result is 0.
float SpineTools::GetAnimationDuration(const Skeleton* skeleton, EAniId id) {
  return GetAnimationDuration(skeleton, Name(id));
}
