#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Scene/Placement.h"
#include "Engine/UI/LayoutPlan.h"

namespace engine {

// Typed access to the properties of one node being built, with its parameters and "{n}" filled in.
// A value of the wrong kind is logged and counts as left out.
class LayoutProperties {
 public:
  // `number` is the node's count within a repeat; it inherits its parent's otherwise.
  LayoutProperties(const LayoutPlan& plan, const LayoutProperties* parent, std::string_view file,
                   std::optional<int> number);

  // What to read where the node itself says nothing.
  void set_defaults(const LayoutPlan::Json* defaults) { defaults_ = defaults; }
  std::string name() const;

  const LayoutPlan::Json* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // Whether it has an "icon", even an empty one that the code is to fill.
  bool NamesIcon() const { return plan_.Find("icon") != nullptr; }
  std::optional<bool> Flag(std::string_view key) const;
  std::optional<float> Number(std::string_view key) const;
  std::optional<int> Integer(std::string_view key) const;
  std::optional<std::string> String(std::string_view key) const;
  // With ".png" added if it has no ending.
  std::optional<std::string> PicturePath(std::string_view key) const;
  std::optional<Color> Colour(std::string_view key) const;
  // One number stands for both.
  std::optional<Vec2> Pair(std::string_view key) const;
  // The position of the value among `names`.
  std::optional<int> Choice(std::string_view key, std::initializer_list<std::string_view> names) const;
  // Plain numbers count from `base_share` of the parent.
  std::optional<RelativeVec> Relative(std::string_view key, float base_share) const;

  void Complain(std::string_view problem) const;
  std::nullopt_t Reject(std::string_view key) const;

 private:
  std::string Numbered(std::string text) const;

  const LayoutPlan& plan_;
  const LayoutProperties* parent_;
  const LayoutPlan::Json* defaults_ = nullptr;
  std::string_view file_;
  std::optional<int> number_;
};

}  // namespace engine
