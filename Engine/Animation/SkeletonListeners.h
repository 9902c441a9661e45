#pragma once

#include <functional>

namespace engine {

struct ClipEvent;

// What a Skeleton reports, for all its entries or for one. Any member may be empty. `track` is always 0.
struct SkeletonListeners {
  using TrackCallback = std::function<void(int track)>;
  using CompleteCallback = std::function<void(int track, int loop_count)>;
  using EventCallback = std::function<void(int track, const ClipEvent& event)>;

  TrackCallback start{};
  TrackCallback end{};
  CompleteCallback complete{};
  EventCallback event{};
};

}  // namespace engine
