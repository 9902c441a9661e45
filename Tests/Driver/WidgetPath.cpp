/*
 * Resolves a slash-separated path to the visible nodes it names in the shared stage's scene, and
 * reads or lists what nodes show. Each part of the path becomes a Selector, and the whole subtree
 * below the nodes found so far is searched for it, so a path may leave out levels between two
 * parts. A hidden node takes its subtree out of the search. Results are plain pointers into the
 * live tree and keep nothing alive.
 */
#include "Tests/Driver/WidgetPath.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "Engine/Scene/Stage.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextAtlas.h"
#include "Engine/UI/TextField.h"

using namespace engine;

namespace {

std::optional<std::string> OwnText(const Node& node) {
  if (const auto* field = dynamic_cast<const TextField*>(&node)) return field->text();
  if (const auto* text = dynamic_cast<const Text*>(&node)) return text->text();
  if (const auto* digits = dynamic_cast<const TextAtlas*>(&node)) return digits->text();
  return std::nullopt;
}

// One part of a path: "Name", "Name#tag", "=text", each with an optional "[n]".
struct Selector {
  explicit Selector(std::string part) {
    // Only a bracket pair that closes the part counts: "Row#3[2]" gives ordinal 2 and leaves
    // "Row#3" for the name and tag.
    if (const size_t bracket = part.rfind('['); part.ends_with(']') && bracket != std::string::npos) {
      ordinal = std::atoi(&part[bracket + 1]);
      part.resize(bracket);
    }
    if (part.starts_with('=')) {
      text = part.substr(1);
      return;
    }
    const size_t hash = part.find('#');
    if (hash != std::string::npos) tag = std::atoi(&part[hash + 1]);
    name = part.substr(0, hash);
  }

  bool Matches(const Node& node) const {
    // A node without text of its own yields an empty optional, which never equals a text that is
    // set.
    if (text) return OwnText(node) == text;
    return (name.empty() || node.name() == name) && (!tag || node.tag() == *tag);
  }

  std::string name;
  std::optional<int> tag;
  std::optional<std::string> text;
  size_t ordinal = 0;
};

void Collect(const Node& parent, const Selector& selector, std::vector<Node*>& found) {
  for (Node* child : parent.children()) {
    if (!child->visible()) continue;
    // Parents may lie inside one another, so a node can be reached twice; it keeps its first place
    // and ordinals count it once.
    if (selector.Matches(*child) && std::ranges::find(found, child) == found.end()) found.push_back(child);
    Collect(*child, selector, found);
  }
}

std::vector<Node*> Select(const std::vector<Node*>& parents, const Selector& selector) {
  std::vector<Node*> found;
  for (const Node* parent : parents) Collect(*parent, selector, found);
  // Ordinals count from 1 over the matches of all parents together. Zero, which atoi also gives
  // for a non-number, keeps every match.
  if (selector.ordinal == 0) return found;
  if (selector.ordinal > found.size()) return {};
  return {found[selector.ordinal - 1]};
}

}  // namespace

std::vector<Node*> FindShown(std::string_view path) {
  if (!Stage::Shared().scene()) return {};
  std::vector<Node*> found{Stage::Shared().scene()};
  while (!path.empty()) {
    // A part that begins with '=' takes the whole rest of the path, so the text sought may contain
    // slashes.
    const size_t end = path.starts_with('=') ? path.size() : std::min(path.find('/'), path.size());
    found = Select(found, Selector(std::string(path.substr(0, end))));
    // Drops the part and its slash: "A/B" has end 1 and leaves "B". The limit matters for the last
    // part, which has no slash after it.
    path.remove_prefix(std::min(end + 1, path.size()));
  }
  return found;
}

Node* FindTopmost(std::string_view path) {
  const std::vector<Node*> found = FindShown(path);
  return found.empty() ? nullptr : found.back();
}

std::string TextOf(const Node& node) {
  if (const std::optional<std::string> text = OwnText(node)) return *text;
  for (const Node* child : node.children()) {
    if (std::string text = child->visible() ? TextOf(*child) : ""; !text.empty()) return text;
  }
  return {};
}

std::string DescribeShown(const Node& node, int depth) {
  if (!node.visible()) return {};
  std::string listing;
  if (!node.name().empty()) {
    const Vec2 centre = node.WorldBoundingBox().center();
    // Only a named node adds depth; the children of an unnamed one are listed at its own level.
    listing = fmt::format("{:{}}{}", "", depth++, node.name());
    if (node.tag() != Node::kNoTag) listing += fmt::format("#{}", node.tag());
    if (const auto* widget = dynamic_cast<const Widget*>(&node); widget && widget->touch_enabled()) {
      listing += fmt::format(" {:.0f},{:.0f} {}", centre.x, centre.y, widget->enabled() ? "touch" : "disabled");
    }
    if (const std::optional<std::string> text = OwnText(node)) listing += fmt::format(" \"{}\"", *text);
    listing += '\n';
  }
  for (const Node* child : node.children()) listing += DescribeShown(*child, depth);
  return listing;
}
