#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The members of one JSON object whose values are all texts.
using JsonObject = std::vector<std::pair<std::string_view, std::string_view>>;

// The form in which lists reach the Java part, with no blanks: [{"sku":"a"},{"sku":"b"}]. The texts go as they
// are, with nothing escaped: they come from the game's own tables.
std::string ToJsonArray(const std::vector<JsonObject>& objects);
