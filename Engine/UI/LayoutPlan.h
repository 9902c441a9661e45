#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Files/JsonFile.h"

namespace engine {

// One node of a layout with its styles merged in: what the loader builds from. It points into the parsed files.
struct LayoutPlan {
  using Json = rapidjson::Value;
  // Null for an unknown style.
  using StyleFinder = std::function<const Json*(std::string_view name)>;

  // Lays a node's JSON over this one: first the styles it uses, then its own members.
  void Merge(const Json& json, const StyleFinder& find_style, int depth = 0);
  const Json* Find(std::string_view key) const;

  // The key that it stands under, which may hold "{n}".
  std::string key;
  std::vector<std::pair<std::string_view, const Json*>> properties;
  std::vector<LayoutPlan> children;

 private:
  void MergeChild(std::string_view path, const Json& json, const StyleFinder& find_style, int depth);
};

}  // namespace engine
