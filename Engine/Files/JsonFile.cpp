/*
 * Parses JSON text into a rapidjson document under a depth limit, and takes members, number lists
 * and colors out of parsed values. Both parse functions share one template, in which the reader
 * sends its events through DepthLimit to the document. The object loaders build on ParseJson and
 * turn a fault into a log line with path and line number.
 */
#include "Engine/Files/JsonFile.h"

#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

namespace engine {

namespace {

using rapidjson::SizeType;

// Hands a parse's events on to the document, and stops the parse at one level too many.
class DepthLimit {
 public:
  explicit DepthLimit(rapidjson::Document& json) : json_(json) {}

  bool Null() { return json_.Null(); }
  bool Bool(bool value) { return json_.Bool(value); }
  bool Int(int value) { return json_.Int(value); }
  bool Uint(unsigned value) { return json_.Uint(value); }
  bool Int64(std::int64_t value) { return json_.Int64(value); }
  bool Uint64(std::uint64_t value) { return json_.Uint64(value); }
  bool Double(double value) { return json_.Double(value); }
  bool RawNumber(const char* text, SizeType length, bool copy) { return json_.RawNumber(text, length, copy); }
  bool String(const char* text, SizeType length, bool copy) { return json_.String(text, length, copy); }
  bool Key(const char* text, SizeType length, bool copy) { return json_.Key(text, length, copy); }
  // Open comes first, so a refused level never reaches the document. Answering false makes the
  // reader stop with a termination error.
  bool StartObject() { return Open() && json_.StartObject(); }
  bool EndObject(SizeType members) { return Close() && json_.EndObject(members); }
  bool StartArray() { return Open() && json_.StartArray(); }
  bool EndArray(SizeType elements) { return Close() && json_.EndArray(elements); }

  bool was_too_deep() const { return was_too_deep_; }

 private:
  bool Open() {
    // With a limit of 128, the 128th open level passes and the 129th is refused. Closing a level
    // gives it back, so siblings do not add up.
    was_too_deep_ = ++depth_ > kJsonDepthLimit;
    return !was_too_deep_;
  }
  bool Close() { return --depth_ >= 0; }

  rapidjson::Document& json_;
  int depth_ = 0;
  bool was_too_deep_ = false;
};

// The iterative flag keeps the reader's state on a heap stack instead of the call stack. The
// result is captured by reference because Populate hands back the document, not the outcome.
template <unsigned kFlags, typename Stream>
std::optional<JsonFault> Parse(Stream& stream, rapidjson::Document& json) {
  DepthLimit limit(json);
  rapidjson::ParseResult result;
  auto events = [&](rapidjson::Document&) {
    rapidjson::Reader reader;
    result = reader.Parse<kFlags | rapidjson::kParseIterativeFlag>(stream, limit);
    return !result.IsError();
  };
  // Populate takes over the new root only when the generator answers true, so after a fault the
  // document's old value stays.
  json.Populate(events);
  if (!result.IsError()) return std::nullopt;
  // A refused level reaches the result as a general termination error, so the depth gets a reason
  // of its own.
  return JsonFault{.offset = result.Offset(),
                   .reason = limit.was_too_deep() ? fmt::format("nested deeper than {} levels", kJsonDepthLimit)
                                                  : rapidjson::GetParseError_En(result.Code())};
}

}  // namespace

std::optional<JsonFault> ParseJson(const std::string& text, rapidjson::Document& json) {
  // The stream ends at the first null byte. Strings are copied into the document, so the text need
  // not outlive it.
  rapidjson::StringStream stream(text.c_str());
  return Parse<rapidjson::kParseDefaultFlags>(stream, json);
}

// The text must end in a null byte, and the parse overwrites it as it decodes strings in place.
std::optional<JsonFault> ParseJsonInsitu(char* text, rapidjson::Document& json) {
  rapidjson::InsituStringStream stream(text);
  return Parse<rapidjson::kParseInsituFlag>(stream, json);
}

bool LoadJsonObject(const std::string& path, rapidjson::Document& json) {
  const std::optional<std::string> text = Files::Shared().Read(path);
  if (!text) LogError("{}: no such file", path);
  return text && ParseJsonObject(*text, path, json);
}

bool ParseJsonObject(const std::string& text, const std::string& path, rapidjson::Document& json) {
  if (const std::optional<JsonFault> fault = ParseJson(text, json)) {
    const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, fault->offset), '\n');
    LogError("{}:{}: {}", path, line, fault->reason);
    return false;
  }
  if (!json.IsObject()) LogError("{}: not a JSON object", path);
  return json.IsObject();
}

const rapidjson::Value* FindMember(const rapidjson::Value& object, std::string_view name) {
  if (!object.IsObject()) return nullptr;
  // The name is only referenced for the search, so it needs no terminating null. The answer points
  // into the object and lasts only as long as that member stays in place.
  const auto member = object.FindMember(rapidjson::Value(rapidjson::StringRef(name.data(), name.size())));
  return member != object.MemberEnd() ? &member->value : nullptr;
}

std::vector<float> ToNumbers(const rapidjson::Value& value) {
  if (value.IsNumber()) return {value.GetFloat()};
  if (!value.IsArray()) return {};
  std::vector<float> numbers;
  for (const rapidjson::Value& element : value.GetArray()) {
    // One element of another type voids the whole list: [1, "a"] gives an empty list, not {1}.
    if (!element.IsNumber()) return {};
    numbers.push_back(element.GetFloat());
  }
  return numbers;
}

std::optional<Color> ToColor(const rapidjson::Value& value) {
  const std::string_view text = value.IsString() ? value.GetString() : "";
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  // Stopping short of the end means a character that is no hex digit, as the G in "#12G456".
  if (std::from_chars(text.data() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  // For "#11223380" the shift leaves 0x112233 as the color, and the cast keeps the low byte, 0x80,
  // as alpha.
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<std::uint8_t>(bits));
}

}  // namespace engine
