/*
 * Keeps the rigs that have been read, by path, so that later loads share one RigData.
 */
#include "Engine/Animation/RigCache.h"

#include "Engine/Animation/RigData.h"

namespace engine {

RigCache& RigCache::Shared() {
  static RigCache cache;
  return cache;
}

std::shared_ptr<const RigData> RigCache::Load(const std::string& path) {
  if (const auto known = rigs_.find(path); known != rigs_.end()) return known->second;
  std::shared_ptr<const RigData> rig = RigData::Load(path);
  // A failed read is not kept, so the next call tries again.
  if (rig) rigs_.emplace(path, rig);
  return rig;
}

}  // namespace engine
