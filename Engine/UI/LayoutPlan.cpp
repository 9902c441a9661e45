/*
 * Flattens a node's JSON and the styles it uses into one list of properties and one of children.
 * Whatever is merged later replaces what came before, so a node's own members override its styles,
 * and later styles override earlier ones.
 */
#include "Engine/UI/LayoutPlan.h"

#include <algorithm>
#include <span>

#include "Engine/Base/Log.h"

namespace engine {
namespace {

// Styles nested deeper than this use one another in a circle.
constexpr int kDeepestStyle = 16;

}  // namespace

void LayoutPlan::Merge(const Json& json, const StyleFinder& find_style, int depth) {
  if (!json.IsObject()) return;
  // Depth grows with each style entered and passes unchanged to children, so a style whose own
  // child uses it is caught too.
  if (depth > kDeepestStyle) return LogError("The style of {} uses itself", key);
  if (const Json* use = FindMember(json, "use")) {
    for (const Json& name : use->IsArray() ? std::span(use->Begin(), use->End()) : std::span(use, 1)) {
      if (const Json* style = find_style(name.IsString() ? name.GetString() : "")) Merge(*style, find_style, depth + 1);
    }
  }
  for (const auto& member : json.GetObject()) {
    const std::string_view name = member.name.GetString();
    if (name == "use" || name == "styles" || name == "import" || name == "timeline") continue;
    // Dropping the earlier value keeps one entry per name; a null therefore removes a property.
    std::erase_if(properties, [name](const auto& property) { return property.first == name; });
    if (member.value.IsObject() || member.value.IsNull()) {
      MergeChild(name, member.value, find_style, depth);
    } else {
      properties.emplace_back(name, &member.value);
    }
  }
}

// A key such as "panel/title" reaches down to a grandchild. An existing child keeps its place in
// the order, a new one goes to the end, and null removes the one at the end of the path.
void LayoutPlan::MergeChild(std::string_view path, const Json& json, const StyleFinder& find_style, int depth) {
  const size_t slash = path.find('/');
  const std::string name(path.substr(0, slash));
  auto child = std::ranges::find(children, name, &LayoutPlan::key);
  if (json.IsNull() && slash == path.npos) {
    if (child != children.end()) children.erase(child);
    return;
  }
  if (child == children.end()) child = children.insert(child, {.key = name});
  slash == path.npos ? child->Merge(json, find_style, depth)
                     : child->MergeChild(path.substr(slash + 1), json, find_style, depth);
}

const LayoutPlan::Json* LayoutPlan::Find(std::string_view name) const {
  for (const auto& [property, value] : properties) {
    if (property == name) return value;
  }
  return nullptr;
}

}  // namespace engine
