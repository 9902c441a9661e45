#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Picture.h"

namespace engine {

// What a particle file says; docs/particles.md explains the members.
struct ParticleRecipe {
  struct Range {
    float min = 0, max = 0;

    float Draw() const;
  };

  // Null (logged) when the file is missing or malformed.
  static std::shared_ptr<const ParticleRecipe> Load(const std::string& path);

  std::vector<Picture> pictures;
  std::vector<Color> colors;
  float duration = -1;
  float rate = 20;
  float drag = 0;
  Range life{1, 1};
  Range angle{0, 360};
  Range speed;
  Range size{24, 24};
  Range end_scale{1, 1};
  Range spin;
  Vec2 area{};
  Vec2 gravity{};
  bool additive = false;
};

}  // namespace engine
