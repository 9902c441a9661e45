#pragma once

#include <cstdint>

namespace engine {

// Counts the frames and the engine's hand-offs to the game within them: each touch or key that it delivers, each
// scheduled call, each step of an action and each frame's scene switch. Whatever the game does inside one hand-off
// answers one cause, which is how a test hook tells what one event did from what two events did at the same moment,
// and how a view that one touch reaches through two handlers answers it once.
class Dispatch {
 public:
  static void NextFrame() { ++frame_; }
  static void Next() { ++count_; }
  static std::uint64_t frame() { return frame_; }
  static std::uint64_t count() { return count_; }

 private:
  static inline std::uint64_t frame_ = 0;
  static inline std::uint64_t count_ = 0;
};

}  // namespace engine
