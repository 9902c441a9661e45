#include "Classes/Implementary/Data/Dynamic/Growth/OverridableList.h"

#include <rapidjson/document.h>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

constexpr ListForm kEntriesForm{"<", ">", "|"};

}  // namespace

bool OverrideSource::IsEnabled() { return !User().is_growth(); }

bool OverrideSource::ReadRemote(const std::function<void(RowReader&)>& apply) const {
  if (!User().CanGrowthConfigUsed()) return false;
  bool good = false;
  OnlineParamTbl::SharedOnlineParamTbl().ReadTable(param, [&](const rapidjson::Value& root, std::string_view source) {
    good = root.IsArray();
    RowReader::ForEachRow(root, source, [&](RowReader& row) {
      if (good) apply(row);
      good = good && row.ok();
    });
  });
  return good;
}

std::vector<std::string> OverrideSource::ReadSaved() const {
  std::vector<std::string> entries;
  Utils::SplitString(Common::SharedRecord().GetRecord(record, ""), entries, kEntriesForm);
  return entries;
}

void OverrideSource::Save(const std::vector<std::string>& entries) const {
  Common::SharedRecord().SetRecord(record, Utils::ToStringFromStringArray(entries, kEntriesForm));
}

void OverrideSource::Forget() const { Common::SharedRecord().SetRecord(record, ""); }
