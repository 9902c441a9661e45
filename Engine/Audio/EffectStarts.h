#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A test hook, off unless a test turns it on, that the game never reads: it remembers each effect that the audio
// engine starts within the frame, and sorts every effect started again in one frame into what one event sounded twice
// and what two events sounded at the same moment.
//
// What makes one event: the same engine hand-off (the touch, the scheduled call or the action step that led to it,
// counted by Dispatch) for the same subject, the object that the sound is for. Within one hand-off, two handlers of
// one event, two steps of one handler and one handler run twice are all one event, by whatever calls they came. Two
// subjects are two events even by the very same calls: a loop over two guests served in one tick. Another hand-off is
// another event. Neither a caller's place nor its path of calls could tell the loop from the handler run twice, and
// the compiler may give one place two paths (a loop's first round peeled off), so the calls only name the callers in
// a report. A start outside every Subject belongs to its whole hand-off, one event with any other start of it.
class EffectStarts {
 public:
  // Return addresses, innermost first, the audio layer's own among them: enough to name the game's callers.
  static constexpr int kDepth = 16;
  using Calls = std::array<void*, kDepth>;

  struct Start {
    std::string path;
    std::uint64_t frame = 0;
    std::uint64_t cause = 0;
    const void* subject = nullptr;
    Calls calls{};
  };
  // An effect started again in the frame of an earlier start.
  struct Again {
    Start first;
    Start again;
    bool one_event = false;
  };

  // Names the object that effects started within its scope are for, such as the one guest of a loop over guests.
  class Subject {
   public:
    explicit Subject(const void* subject);
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject();

   private:
    const void* outer_;
  };

  // Starts and stops remembering; stopping forgets what was not taken.
  static void Watch(bool on);
  static bool watching();
  // Called by the audio engine for each effect that it starts.
  static void Note(const std::string& path);
  // The effects started again since the last call.
  static std::vector<Again> TakeAgain();

  static bool IsOneEvent(const Start& first, const Start& again);
};

}  // namespace engine
