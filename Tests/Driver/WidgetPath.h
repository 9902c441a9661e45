#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

// Finding what is on the screen by a path of names; docs/playthroughs.md gives the form.

// The shown nodes of the running scene that the path names, in drawing order.
std::vector<engine::Node*> FindShown(std::string_view path);
// The topmost of them, or null.
engine::Node* FindTopmost(std::string_view path);

// What a text widget shows; for any other node, the first shown text inside it.
std::string TextOf(const engine::Node& node);

// An indented listing of the shown nodes under one, with their places and texts.
std::string DescribeShown(const engine::Node& node, int depth = 0);
