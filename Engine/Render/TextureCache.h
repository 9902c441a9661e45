#pragma once

#include <map>
#include <optional>
#include <string>

#include "Engine/Render/Picture.h"

namespace engine {

// Finds pictures by path and shares their textures. Anything may be unloaded at any time: what is
// in use lives on with its users, and the rest is loaded again on demand.
class TextureCache {
 public:
  static TextureCache& Shared();

  // See Picture::Load.
  Picture GetPicture(const std::string& path);

  // The texture of a stand-alone file, or null (logged).
  Texture* Load(const std::string& path);
  Texture* Find(const std::string& path) const;
  // Keeps an entry that is there already.
  void Add(const std::string& path, Texture* texture);
  void Unload(const std::string& path);

  // Loads "a/b.atlas" and its texture ahead of their use.
  bool LoadAtlas(const std::string& path);

  // Releases the textures that nothing else holds.
  void PurgeUnused();
  void Clear();
  // Whether loading also decodes and uploads, rather than leaving that to the first draw.
  void set_uploads_at_once(bool at_once) { uploads_at_once_ = at_once; }
  int texture_count() const { return static_cast<int>(textures_.size()); }
  // One line a cached texture, "path" width x height, then the count.
  std::string Description() const;

  // Where a picture's pixels are: the image file, and the part of it unless it is the whole.
  struct Source {
    std::string image;
    std::optional<Rect> region;
    Insets insets;
  };
  Source Locate(const std::string& path);

 private:
  using Atlas = std::map<std::string, Source>;

  const Atlas* FindAtlas(const std::string& path);

  std::map<std::string, RefPtr<Texture>> textures_;
  std::map<std::string, Atlas> atlases_;
  bool uploads_at_once_ = false;
};

}  // namespace engine
