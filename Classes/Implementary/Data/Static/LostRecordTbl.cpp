/*
 * Loads the records from an online parameter and picks one for a player. Nothing here marks a
 * record as restored; the caller passes in the versions already done.
 */
#include "Classes/Implementary/Data/Static/LostRecordTbl.h"

#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Classes/Shared/Tools/Utils.h"

void LostRecord::Read(RowReader& row) {
  set_version_num(row.Int("Version"));
  set_uid(row.Text("UID"));
  set_level_progress_id(row.Int("LevelProgress"));
  set_cur_coin(row.Int("CurCoin"));
  set_cur_gem(row.Int("CurGem"));
}

LostRecordTbl& LostRecordTbl::SharedLostRecordTbl() {
  static LostRecordTbl table;
  return table;
}

bool LostRecordTbl::Load() {
  return OnlineParamTbl::SharedOnlineParamTbl().ReadTable(EOnlineParamId::kLostRecords,
                                                          [this](const auto& root, auto source) {
                                                            // Inside the callback, so the old rows stay if
                                                            // ReadTable does not call it, and ahead of Add,
                                                            // whose rows it would otherwise wipe.
                                                            Clear();
                                                            Add(root, source);
                                                          });
}

const LostRecord* LostRecordTbl::CheckLostRecord(const std::string& uid, int version,
                                                 const std::vector<int>& restored) const {
  return FindIf([&](const LostRecord& record) {
    // For version 5 and records of versions 3 and 7, the one for 3 is found. Once 3 is in
    // `restored` there is none, as 7 is above 5.
    return record.uid() == uid && record.version_num() <= version &&
           !Utils::existVectorElement(restored, record.version_num());
  });
}

const LostRecord* LostRecordTbl::GetLostRecordForUid(const std::string& uid) const {
  // Takes no account of the version or of what has been restored.
  return FindIf([&](const LostRecord& record) { return record.uid() == uid; });
}
