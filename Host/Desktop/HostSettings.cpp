/*
 * Reads a JSON settings file over the values already held. Merge parses the text and gives each
 * top-level member to ReadSetting, which picks the field by name and the Read overload by the
 * field's type. A false from any of them refuses the whole file, which is why the work is done on
 * a copy.
 */
#include "Host/Desktop/HostSettings.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/JsonFile.h"

namespace {

// A string is kept without its quotes, anything else as compact JSON: 5 becomes "5", and a table
// stays a table in text form.
std::string AsText(const rapidjson::Value& value) {
  if (value.IsString()) return value.GetString();
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value.Accept(writer);
  return buffer.GetString();
}

// A null takes a shipped value away.
bool Read(const rapidjson::Value& value, std::map<std::string, std::string>& values) {
  if (!value.IsObject()) return false;
  for (const auto& member : value.GetObject()) {
    if (member.value.IsNull()) {
      values.erase(member.name.GetString());
    } else {
      values[member.name.GetString()] = AsText(member.value);
    }
  }
  return true;
}

bool Read(const rapidjson::Value& value, std::optional<std::vector<std::string>>& texts) {
  if (!value.IsArray()) return false;
  // The file's list replaces an earlier one instead of adding to it. An empty array gives an empty
  // list, which is not the same as no list.
  texts.emplace();
  for (const auto& item : value.GetArray()) {
    // The list may be half filled by now, which does no harm because Merge then discards its copy.
    if (!item.IsString()) return false;
    texts->emplace_back(item.GetString());
  }
  return true;
}

bool Read(const rapidjson::Value& value, std::optional<std::string>& text) {
  if (value.IsString()) text = value.GetString();
  return value.IsString();
}

bool Read(const rapidjson::Value& value, bool& flag) {
  if (value.IsBool()) flag = value.GetBool();
  return value.IsBool();
}

// A text that is no area code leaves the system's in force.
bool ReadAreaCode(const rapidjson::Value& value, std::optional<std::string>& area_code) {
  // Only a value that is not a string, such as 7, refuses the file; a string such as "G1" is
  // logged and dropped below.
  if (!Read(value, area_code)) return false;
  if (!IsAreaCode(*area_code)) {
    engine::Log("settings: \"area_code\" is not two or three letters, so the system's is used: \"{:.16}\"", *area_code);
    // A code from an earlier merge was overwritten above, so it is gone too.
    area_code.reset();
  }
  return true;
}

bool ReadSetting(std::string_view name, const rapidjson::Value& value, HostSettings& settings) {
  if (name == "remote_config") return Read(value, settings.remote_config);
  if (name == "online_params") return Read(value, settings.online_params);
  if (name == "time_sites") return Read(value, settings.time_sites);
  if (name == "rank_database_address") return Read(value, settings.rank_database_address);
  if (name == "area_code") return ReadAreaCode(value, settings.area_code);
  if (name == "full_screen") return Read(value, settings.full_screen);
  if (name == "graded_vibration") return Read(value, settings.graded_vibration);
  // Earlier versions let a settings file choose the browser that the clock check asks as. A file written for them
  // keeps the rest of its settings.
  if (name == "user_agent" && value.IsString()) {
    engine::Log("settings: \"user_agent\" no longer changes anything: the clock check always asks as the same browser");
    return true;
  }
  // An unknown name and a wrong type both end in false, and Merge reports them with the same
  // message.
  return false;
}

}  // namespace

bool IsAreaCode(std::string_view text) {
  // Plain ASCII ranges, so the result does not depend on the locale: "GB" and "usa" pass, "G1" and
  // "GBRX" do not.
  const auto is_letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  return text.size() >= 2 && text.size() <= 3 && std::ranges::all_of(text, is_letter);
}

std::optional<std::string> HostSettings::Merge(const std::filesystem::path& file) {
  const auto text = engine::Files::Shared().Read(std::filesystem::absolute(file).string());
  if (!text) return "it cannot be read";

  rapidjson::Document document;
  if (const auto fault = engine::ParseJson(*text, document))
    return fmt::format("at character {}: {}", fault->offset, fault->reason);
  if (!document.IsObject()) return "it is not a JSON object";

  // The copy replaces the present values only after the last member has been accepted.
  HostSettings merged = *this;
  for (const auto& member : document.GetObject()) {
    if (!ReadSetting(member.name.GetString(), member.value, merged)) {
      return fmt::format("\"{}\" is unknown or has the wrong type", member.name.GetString());
    }
  }
  *this = std::move(merged);
  // No value means success; a text is the reason for a failure.
  return std::nullopt;
}
