#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a settings file can change (docs/hosts.md). Values are kept as texts; a table stays JSON.
struct HostSettings {
  // Lays the file over the present values. A broken file changes nothing, and the reason is returned.
  std::optional<std::string> Merge(const std::filesystem::path& file);

  std::map<std::string, std::string> remote_config;
  std::map<std::string, std::string> online_params;
  std::optional<std::vector<std::string>> time_sites;
  std::optional<std::string> rank_database_address;
  std::optional<std::string> area_code;
  // What the device says of itself; a desktop has neither unless the file says so.
  bool full_screen = false;
  bool graded_vibration = false;
};

// The platform gives an area code as a country code: two or three letters. Nothing else is taken for one, since the
// game stores it as it stands inside a list whose separators it must not contain.
bool IsAreaCode(std::string_view text);
