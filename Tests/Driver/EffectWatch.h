#pragma once

#include <map>
#include <string>

#include "Engine/Audio/EffectStarts.h"

// Watches the effects that the game starts for as long as it lives. An effect that one event starts twice in a frame
// is logged as an error, so that the playthrough or soak that met it fails; two events that start it at the same
// moment are logged as information and counted. Each line names both callers.
class EffectWatch {
 public:
  EffectWatch();
  EffectWatch(const EffectWatch&) = delete;
  EffectWatch& operator=(const EffectWatch&) = delete;
  ~EffectWatch();

  // Reports what was started again since the last call.
  void Check();
  long doubles() const { return doubles_; }
  long coincidences() const { return coincidences_; }

 private:
  // The game's functions that asked, outermost last, past the audio layer's own.
  std::string CallerOf(const engine::EffectStarts::Start& start);
  const std::string& NameOf(void* address);

  std::map<void*, std::string> names_;
  long doubles_ = 0;
  long coincidences_ = 0;
};
