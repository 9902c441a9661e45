#include "Engine/Files/JsonFile.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <charconv>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

namespace engine {

bool LoadJsonObject(const std::string& path, rapidjson::Document& json) {
  const std::optional<std::string> text = Files::Shared().Read(path);
  if (!text) LogError("{}: no such file", path);
  return text && ParseJsonObject(*text, path, json);
}

bool ParseJsonObject(const std::string& text, const std::string& path, rapidjson::Document& json) {
  if (json.Parse(text.c_str()).HasParseError()) {
    const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, json.GetErrorOffset()), '\n');
    LogError("{}:{}: {}", path, line, rapidjson::GetParseError_En(json.GetParseError()));
    return false;
  }
  if (!json.IsObject()) LogError("{}: not a JSON object", path);
  return json.IsObject();
}

const rapidjson::Value* FindMember(const rapidjson::Value& object, std::string_view name) {
  if (!object.IsObject()) return nullptr;
  const auto member = object.FindMember(rapidjson::Value(rapidjson::StringRef(name.data(), name.size())));
  return member != object.MemberEnd() ? &member->value : nullptr;
}

std::vector<float> ToNumbers(const rapidjson::Value& value) {
  if (value.IsNumber()) return {value.GetFloat()};
  if (!value.IsArray()) return {};
  std::vector<float> numbers;
  for (const rapidjson::Value& element : value.GetArray()) {
    if (!element.IsNumber()) return {};
    numbers.push_back(element.GetFloat());
  }
  return numbers;
}

std::optional<Color> ToColor(const rapidjson::Value& value) {
  const std::string_view text = value.IsString() ? value.GetString() : "";
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  if (std::from_chars(text.data() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<std::uint8_t>(bits));
}

}  // namespace engine
