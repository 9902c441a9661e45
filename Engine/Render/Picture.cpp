/*
 * Makes pictures by path through the shared cache, or from a whole texture, null giving an empty
 * picture.
 */
#include "Engine/Render/Picture.h"

#include "Engine/Render/TextureCache.h"

namespace engine {

Picture Picture::Load(const std::string& path) { return TextureCache::Shared().GetPicture(path); }

Picture Picture::Whole(Texture* texture) { return texture ? Picture{{{0, 0}, texture->size()}, texture} : Picture{}; }

}  // namespace engine
