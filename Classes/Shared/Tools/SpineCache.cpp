#include "Classes/Shared/Tools/SpineCache.h"

#include "Classes/Shared/Tools/SharedInstance.h"
#include "Engine/Animation/RigData.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Log.h"

using namespace engine;

namespace {

SharedInstance<SpineCache> instance;

}  // namespace

SpineCache& SpineCache::SharedSpineCache() { return instance.Get(); }

void SpineCache::PurgeSpineCache() { instance.Purge(); }

bool SpineCache::PreloadSpineAni(const std::string& json_path, const std::string& atlas_path) {
  return !IsPreLoad(json_path, atlas_path) && AddData(json_path, atlas_path);
}

bool SpineCache::IsPreLoad(const std::string& json_path, const std::string& atlas_path) const {
  return GetData(json_path, atlas_path) != nullptr;
}

Skeleton* SpineCache::AddSpineAni(const std::string& json_path, const std::string& atlas_path, bool /*owns_data*/) {
  const SprineCacheValue* cached = GetData(json_path, atlas_path);
  Skeleton* skeleton = Skeleton::Create(cached ? cached->data : AddData(json_path, atlas_path));
  Verify(skeleton);
  return skeleton;
}

const SprineCacheValue* SpineCache::GetData(const std::string& json_path, const std::string& atlas_path) const {
  const auto entry = entries_.find({json_path, atlas_path});
  return entry == entries_.end() ? nullptr : &entry->second;
}

std::shared_ptr<const RigData> SpineCache::AddData(const std::string& json_path, const std::string& atlas_path) {
  // A pair names its atlas, so a pair without one is told like an atlas that cannot be read. A named atlas is read a
  // second time only after a failure, to tell whether it was at fault; the skeleton data is told after it.
  std::string error;
  std::shared_ptr<const RigData> data = RigData::Load(json_path, atlas_path, error);
  if (atlas_path.empty() || (!data && !RigData::IsSheet(atlas_path))) Verify(false, "Error reading atlas file.");
  Verify(data, error.empty() ? "Error reading skeleton data file." : error);
  // A pair that failed is kept too, so that it is read and reported once.
  entries_[{json_path, atlas_path}] = {data};
  return data;
}

void SpineCache::RemoveData(const std::string& json_path, const std::string& atlas_path) {
  entries_.erase({json_path, atlas_path});
}

void SpineCache::RemoveAllData() { entries_.clear(); }
