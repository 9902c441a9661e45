#pragma once

#include <map>
#include <string>

#include "Engine/Base/Ref.h"

namespace engine {
class Texture;
}

// The pictures that stand in for skeletons' attachments, kept apart from the engine's own texture cache so that
// each can go when its last user gives it back.
class SpineTextureCache {
 public:
  static SpineTextureCache& SharedSpineTextureCache();
  static void PurgeSpineTextureCache();

  // Reads the picture on first use; null when that fails.
  engine::Texture* AddImage(const std::string& path);
  // As AddImage, and counts one more user.
  engine::Texture* UseImage(const std::string& path);
  // Counts one user fewer or, when there is none, drops the texture. False for a texture that is not here.
  bool RemoveTexture(const engine::Texture* texture);
  // Drops every texture that has no user.
  void RemoveUnusedTextures();

 private:
  struct Entry {
    engine::RefPtr<engine::Texture> texture;
    int users = 0;
  };

  std::map<std::string, Entry> entries_;
};
