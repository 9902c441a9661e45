/*
 * Resolves a picture's path to an image file and a region of it, then loads that image once and
 * shares it. GetPicture asks Locate for the source, which reads an atlas through FindAtlas on
 * first need, and Load fills textures_. Each entry holds one reference, so a count of 1 means that
 * nobody outside the cache uses the texture.
 */
#include "Engine/Render/TextureCache.h"

#include <filesystem>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/JsonFile.h"

namespace engine {

TextureCache& TextureCache::Shared() {
  // Never deleted, so no texture in it is destroyed during program exit, when the device may be
  // gone.
  static auto* const instance = new TextureCache;
  return *instance;
}

Picture TextureCache::GetPicture(const std::string& path) {
  const Source source = Locate(path);
  Picture picture = Picture::Whole(Load(source.image));
  if (!picture) return {};
  // A frame narrows the picture to its rectangle; a stand-alone file keeps the whole texture.
  picture.region = source.region.value_or(picture.region);
  picture.insets = source.insets;
  picture.path = path;
  return picture;
}

TextureCache::Source TextureCache::Locate(const std::string& path) {
  const size_t slash = path.rfind('/');
  // A path without a folder cannot name an atlas, and a file that is cached already is taken
  // before any atlas is looked for.
  if (slash == std::string::npos || textures_.contains(path)) return {path};
  // "ui/icons/star.png" is looked up as the frame "star.png" of "ui/icons.atlas".
  const Atlas* atlas = FindAtlas(path.substr(0, slash) + ".atlas");
  if (!atlas) return {path};
  const auto frame = atlas->find(path.substr(slash + 1));
  return frame != atlas->end() ? frame->second : Source{path};
}

const TextureCache::Atlas* TextureCache::FindAtlas(const std::string& path) {
  if (const auto known = atlases_.find(path); known != atlases_.end()) return &known->second;
  // Absence is not remembered, so the file is looked for again at the next request.
  if (!Files::Shared().Exists(path)) return nullptr;
  // A malformed atlas is remembered as empty, so that it is logged once.
  Atlas& atlas = atlases_[path];
  rapidjson::Document json;
  if (!LoadJsonObject(path, json)) return &atlas;
  const rapidjson::Value* image = FindMember(json, "image");
  const rapidjson::Value* frames = FindMember(json, "frames");
  if (!image || !image->IsString() || !frames || !frames->IsObject()) {
    LogError("{}: an atlas needs \"image\" and \"frames\"", path);
    return &atlas;
  }
  // The image is named relative to the atlas: "icons.png" in "ui/icons.atlas" becomes
  // "ui/icons.png".
  const std::string image_path = std::filesystem::path(path).replace_filename(image->GetString());
  for (const auto& frame : frames->GetObject()) {
    std::vector<float> numbers = ToNumbers(frame.value);
    if (numbers.size() != 4 && numbers.size() != 8) {
      LogError("{}: frame {} needs four numbers, or eight with insets", path, frame.name.GetString());
      continue;
    }
    // Four numbers are filled up with zeros, which gives a frame without insets.
    numbers.resize(8);
    // The key carries the extension because Locate searches with the last part of the picture's
    // path.
    atlas[frame.name.GetString() + std::string(".png")] = {image_path,
                                                           Rect{numbers[0], numbers[1], numbers[2], numbers[3]},
                                                           {numbers[4], numbers[5], numbers[6], numbers[7]}};
  }
  return &atlas;
}

Texture* TextureCache::Load(const std::string& path) {
  if (Texture* known = Find(path)) return known;
  Texture* texture = Texture::Load(path);
  // Null is not stored, so a failed file is tried again at the next call.
  Add(path, texture);
  if (texture && uploads_at_once_) texture->Upload();
  return texture;
}

Texture* TextureCache::Find(const std::string& path) const {
  const auto entry = textures_.find(path);
  return entry != textures_.end() ? entry->second.get() : nullptr;
}

void TextureCache::Add(const std::string& path, Texture* texture) {
  if (texture) textures_.try_emplace(path, texture);
}

void TextureCache::Unload(const std::string& path) {
  // Forgetting a texture that is in use would only make a second copy of it.
  if (const Texture* texture = Find(path); texture && texture->reference_count() == 1) textures_.erase(path);
}

bool TextureCache::LoadAtlas(const std::string& path) {
  const Atlas* atlas = FindAtlas(path);
  if (!atlas) LogError("{}: no such atlas", path);
  // All frames of an atlas share one image, so the first will do. An atlas without frames gives
  // false.
  return atlas && !atlas->empty() && Load(atlas->begin()->second.image);
}

void TextureCache::PurgeUnused() {
  // The one reference is the cache's own, so erasing the entry destroys the texture.
  std::erase_if(textures_, [](const auto& entry) { return entry.second->reference_count() == 1; });
}

std::string TextureCache::Description() const {
  std::string text;
  for (const auto& [path, texture] : textures_) {
    text += fmt::format("\"{}\" {} x {}\n", path, texture->width(), texture->height());
  }
  return text + fmt::format("{} textures", textures_.size());
}

void TextureCache::Clear() {
  // Atlases go too, so their files are read afresh; a pointer from FindAtlas does not survive
  // this.
  textures_.clear();
  atlases_.clear();
}

}  // namespace engine
