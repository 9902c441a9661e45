#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Color.h"

namespace engine {

// Reads a resource whose top level is an object. On false the file and the reason have been logged.
bool LoadJsonObject(const std::string& path, rapidjson::Document& json);
bool ParseJsonObject(const std::string& text, const std::string& path, rapidjson::Document& json);

// Null when `object` is none or lacks the member.
const rapidjson::Value* FindMember(const rapidjson::Value& object, std::string_view name);
// One number, or an array of them; empty for anything else.
std::vector<float> ToNumbers(const rapidjson::Value& value);
// From "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ToColor(const rapidjson::Value& value);

}  // namespace engine
