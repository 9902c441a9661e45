#include "Engine/Render/Picture.h"

#include "Engine/Render/TextureCache.h"

namespace engine {

Picture Picture::Load(const std::string& path) { return TextureCache::Shared().GetPicture(path); }

Picture Picture::Whole(Texture* texture) { return texture ? Picture{texture, {{0, 0}, texture->size()}} : Picture{}; }

}  // namespace engine
