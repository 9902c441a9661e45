/*
 * Looks up remotely changeable values by id and type. A typed read first finds a record that is
 * marked readable and has the expected type, then asks the platform under the record's name and
 * parses the text if it came from an online parameter. Table values also pass through a JSON
 * document that is created and destroyed around one callback.
 */
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

// The parser's result type is also the function's, so a null record gives that type's empty value:
// 0, false or an empty string.
template <class Getter, class Parser>
auto ReadValue(const OnlineParam* param, Getter get_remote_config, Parser parse) -> decltype(parse("")) {
  if (!param) return {};
  PlatformInterface& platform = Common::SharedPlatform();
  if (platform.ExsitRemoteConfig(param->name())) return (platform.*get_remote_config)(param->name());
  return parse(platform.GetOnlineParam(param->name()));
}

}  // namespace

void OnlineParam::Read(RowReader& row) {
  set_name(row.Text("Name"));
  set_sub_type(row.Enum<EOnlineParamSubType>("SubType"));
  set_is_read(row.Bool("IsRead"));
}

OnlineParamTbl& OnlineParamTbl::SharedOnlineParamTbl() {
  static OnlineParamTbl table;
  return table;
}

bool OnlineParamTbl::CheckOnlineParam(EOnlineParamId id, EOnlineParamSubType type) const {
  const OnlineParam* param = FindReadable(id, type);
  if (!param) return false;
  PlatformInterface& platform = Common::SharedPlatform();
  // An empty online parameter counts as absent, while a remote configuration entry counts by its
  // existence alone.
  return platform.ExsitRemoteConfig(param->name()) || !platform.GetOnlineParam(param->name()).empty();
}

int OnlineParamTbl::GetOnlineParamInt(EOnlineParamId id) const {
  return ReadValue(FindReadable(id, EOnlineParamSubType::kInt), &PlatformInterface::GetRemoteConfigInt,
                   Utils::toIntFromString);
}

bool OnlineParamTbl::GetOnlineParamBool(EOnlineParamId id) const {
  return ReadValue(FindReadable(id, EOnlineParamSubType::kBool), &PlatformInterface::GetRemoteConfigBool,
                   Utils::toBoolFromString);
}

float OnlineParamTbl::GetOnlineParamFloat(EOnlineParamId id) const {
  return ReadValue(FindReadable(id, EOnlineParamSubType::kFloat), &PlatformInterface::GetRemoteConfigFloat,
                   Utils::toFloatFromString);
}

std::string OnlineParamTbl::GetOnlineParamStr(EOnlineParamId id) const {
  return GetText(id, EOnlineParamSubType::kString);
}

std::string OnlineParamTbl::GetOnlineParamTbl(EOnlineParamId id) const {
  return GetText(id, EOnlineParamSubType::kTable);
}

int OnlineParamTbl::GetIntOr(EOnlineParamId id, int fallback) const {
  return CheckOnlineParam(id, EOnlineParamSubType::kInt) ? GetOnlineParamInt(id) : fallback;
}

std::string OnlineParamTbl::GetStrOr(EOnlineParamId id, const std::string& fallback) const {
  return CheckOnlineParam(id, EOnlineParamSubType::kString) ? GetOnlineParamStr(id) : fallback;
}

bool OnlineParamTbl::ReadTable(EOnlineParamId id, const TableReader& read) {
  // The check comes first, so that a missing value leaves no document to destroy.
  if (!CheckOnlineParam(id, EOnlineParamSubType::kTable) || !CreateJson()) return false;
  const bool parsed = ParseJsonForData(GetOnlineParamTbl(id));
  // The check above proved that the record exists, so Find is not null here. The callback must
  // finish with the root before it returns, as the document is destroyed next.
  if (parsed) read(root(), Find(id)->name());
  DestroyJson();
  return parsed;
}

const OnlineParam* OnlineParamTbl::FindReadable(EOnlineParamId id, EOnlineParamSubType type) const {
  const OnlineParam* param = Find(id);
  return param && param->is_read() && param->sub_type() == type ? param : nullptr;
}

std::string OnlineParamTbl::GetText(EOnlineParamId id, EOnlineParamSubType type) const {
  return ReadValue(FindReadable(id, type), &PlatformInterface::GetRemoteConfigString,
                   [](const std::string& text) { return text; });
}
