/*
 * Reads the list of table files into a map from table number to file name, and answers lookups
 * from that map.
 */
#include "Classes/Implementary/Data/Static/ConfigTbl.h"

#include "Classes/Implementary/Data/Static/RowReader.h"
#include "Classes/Shared/Tools/EnumCast.h"

ConfigTbl& ConfigTbl::SharedConfigTbl() {
  static ConfigTbl table;
  return table;
}

bool ConfigTbl::Load(const std::string& path) {
  return ReadFile(path, [&](const rapidjson::Value& root) {
    RowReader::ForEachRow(root, path, [this](RowReader& row) {
      const int id = row.Int("ID");
      std::string file = row.Text("File");
      // A row whose ID or File could not be read is skipped whole, so that no half-read entry is
      // stored.
      if (row.ok()) Set(static_cast<ETableFileId>(id), std::move(file));
    });
  });
}

void ConfigTbl::Set(ETableFileId id, std::string file) {
  if (ToInt(id) >= ToInt(ETableFileId::kLangues) && ToInt(id) <= ToInt(ETableFileId::kRankGroup))
    files_[ToInt(id)] = std::move(file);
}

std::string ConfigTbl::File(ETableFileId id) const {
  const auto found = files_.find(ToInt(id));
  return found == files_.end() ? "" : found->second;
}
