#pragma once

#include <rapidjson/fwd.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Actions/Ease.h"

namespace engine {

// What a track animates.
enum class EChannel : int { kX, kY, kScaleX, kScaleY, kRotation, kAlpha, kShow };

// The keys of one channel of one bone or node.
struct Track {
  struct Key {
    float frame = 0;
    float value = 0;
    std::string word;  // A display's name, for kShow.
    Ease ease;         // Of the way to this key.
  };

  float ValueAt(float frame) const;
  // The last key at or before the frame, else the first.
  const Key& KeyAt(float frame) const;

  std::string target;
  EChannel channel = EChannel::kX;
  std::vector<Key> keys;
};

// A named moment in a clip.
struct ClipEvent {
  std::string name;
  int frame = 0;
};

// One named animation of a rig or of a layout's timeline; docs/animations.md describes the format.
struct Clip {
  static constexpr float kFramesPerSecond = 60;
  // Steps of 1/60 s do not add up to whole frames exactly.
  static constexpr float kFrameTolerance = 0.01f;

  // On failure `error` says what is wrong.
  static std::optional<Clip> Parse(std::string_view name, const rapidjson::Value& json, std::string& error);

  float seconds() const { return static_cast<float>(frames) / kFramesPerSecond; }

  std::string name;
  int frames = 1;
  bool loop = false;
  int blend_frames = 0;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;  // In order of their frames.
};

}  // namespace engine
