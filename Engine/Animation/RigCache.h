#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

struct RigData;

// The store of bone animations' files. Nodes share the data, so removing a file never harms a living node.
class RigCache {
 public:
  static RigCache& Shared();

  // Reads the file on first use; null when that fails.
  std::shared_ptr<const RigData> Load(const std::string& path);
  bool Contains(const std::string& path) const { return rigs_.contains(path); }
  void Remove(const std::string& path) { rigs_.erase(path); }
  void Clear() { rigs_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const RigData>> rigs_;
};

}  // namespace engine
