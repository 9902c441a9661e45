/*
 * Keeps pictures by path, each with a count that UseImage raises and RemoveTexture lowers.
 * AddImage leaves the count alone, so a picture fetched only through it is dropped by the next
 * RemoveUnusedTextures.
 */
#include "Classes/Shared/Tools/SpineTextureCache.h"

#include <algorithm>

#include "Classes/Shared/Tools/SharedInstance.h"
#include "Engine/Render/Texture.h"

using namespace engine;

namespace {

SharedInstance<SpineTextureCache> instance;

}  // namespace

SpineTextureCache& SpineTextureCache::SharedSpineTextureCache() { return instance.Get(); }

void SpineTextureCache::PurgeSpineTextureCache() { instance.Purge(); }

Texture* SpineTextureCache::AddImage(const std::string& path) {
  if (const auto known = entries_.find(path); known != entries_.end()) return known->second.texture;
  // Through a bitmap, since the picture may be one frame of a sheet.
  std::optional<Bitmap> bitmap = Bitmap::Load(path);
  // A failed read stores nothing, so the next call tries the path again.
  if (!bitmap) return nullptr;
  return entries_[path].texture = Texture::Create(std::move(*bitmap));
}

Texture* SpineTextureCache::UseImage(const std::string& path) {
  Texture* texture = AddImage(path);
  if (texture) ++entries_[path].users;
  return texture;
}

bool SpineTextureCache::RemoveTexture(const Texture* texture) {
  const auto entry = std::ranges::find_if(entries_, [&](const auto& e) { return e.second.texture.get() == texture; });
  if (entry == entries_.end()) return false;
  // The count is tested before it is lowered: with one user, the first call leaves 0 and keeps the
  // entry, and a second erases it.
  if (entry->second.users-- == 0) entries_.erase(entry);
  return true;
}

void SpineTextureCache::RemoveUnusedTextures() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.users == 0; });
}
