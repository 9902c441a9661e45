#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>

#include "Engine/Base/Ref.h"

namespace engine {
class Skeleton;
struct RigData;
}  // namespace engine

// The two files of a skeleton.
struct SprineCacheKey {
  auto operator<=>(const SprineCacheKey&) const = default;

  std::string json_path;
  std::string atlas_path;
};

// What was read from them. Skeletons share it, so dropping an entry never harms one that is alive.
struct SprineCacheValue {
  bool operator==(const SprineCacheValue&) const = default;
  // For containers that ask for an order: by the address of the data, which orders values by nothing they hold.
  bool operator<(const SprineCacheValue& other) const { return data < other.data; }

  std::shared_ptr<const engine::RigData> data;
};

// Reads each skeleton's files once, normally behind the loading screen, and makes any number of nodes from them.
class SpineCache : public engine::Ref {
 public:
  static SpineCache& SharedSpineCache();
  static void PurgeSpineCache();

  // True only when this call read the pair.
  bool PreloadSpineAni(const std::string& json_path, const std::string& atlas_path);
  bool IsPreLoad(const std::string& json_path, const std::string& atlas_path) const;
  // Reads the pair if need be; null when that fails. The data is shared whatever `owns_data` says.
  engine::Skeleton* AddSpineAni(const std::string& json_path, const std::string& atlas_path, bool owns_data = false);

  const SprineCacheValue* GetData(const std::string& json_path, const std::string& atlas_path) const;
  // A failed read is stored too, empty, so that it is not tried again; null then.
  std::shared_ptr<const engine::RigData> AddData(const std::string& json_path, const std::string& atlas_path);
  void RemoveData(const std::string& json_path, const std::string& atlas_path);
  void RemoveAllData();

 private:
  std::map<SprineCacheKey, SprineCacheValue> entries_;
};
