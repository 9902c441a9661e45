#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Scene/Node.h"
#include "Engine/UI/LayoutProperties.h"

namespace engine {

// A kind of node that a layout can hold.
struct LayoutKind {
  // From the node's "type", the prefix of its name, or what it shows.
  static const LayoutKind& Of(const LayoutProperties& properties);

  std::string_view name;
  // Makes the node and sets what is particular to its kind. Null when a file that it needs is missing.
  Node* (*create)(const LayoutProperties& properties);
};

// Sets what all nodes and all widgets have, but for their position and size.
void ApplyCommonProperties(const LayoutProperties& properties, Node& node);
bool IsLayoutProperty(std::string_view key);

// Turns a text id into its words; empty until the game sets it.
std::function<std::string(int id)>& LayoutTextResolver();

}  // namespace engine
