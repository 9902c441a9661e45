#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Color.h"

namespace engine {

// Far deeper than any file that the game ships, and shallow enough that a walk over the document, which recurses once
// a level, cannot overflow the stack.
inline constexpr int kJsonDepthLimit = 128;

// Why a text is not JSON, and the byte where the parse stopped.
struct JsonFault {
  std::size_t offset = 0;
  std::string reason;
};

// Parses without recursion and refuses arrays and objects nested deeper than kJsonDepthLimit, so that no text from
// outside the game (settings, remote values, a file that a player or an editor can change) brings it down. Empty
// when the text parsed; after a fault the document holds what it held before.
std::optional<JsonFault> ParseJson(const std::string& text, rapidjson::Document& json);
// The same in place: the document's strings point into `text`, which must outlive it.
std::optional<JsonFault> ParseJsonInsitu(char* text, rapidjson::Document& json);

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
