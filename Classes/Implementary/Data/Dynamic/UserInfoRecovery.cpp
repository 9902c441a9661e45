/*
 * Restores a player's progress from a row of the lost record table, found by the Firebase user id,
 * the support email or the test id. The wallet is raised first; chapters, foods, machines and
 * experience are then brought up to the row's level, and the map coins and the tutorials come
 * last. The version number of each applied row goes into a stored list, which the regular lookups
 * load and hand to the table together with the current version number.
 */
#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/WealthPackage.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/LostRecordTbl.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

// A tutorial that a player beyond some level has seen, and the booster that it hands over.
struct SeenTutor {
  int beyond_level;
  ETutorId tutor;
  // Stays kNone for a tutorial that hands over nothing. RecoverTutors looks the id up all the same
  // and unlocks only what the lookup returns.
  EFunctionPropId booster = EFunctionPropId::kNone;
};

// Each bound is exclusive: a row at level 15 adds none of the tutorials, one at 16 adds the nine
// basic ones, and one at 86 adds the fourteen of the boosters as well.
constexpr int kBasics = 15;
constexpr int kBoosters = 85;
constexpr int kSecondMap = 252;

constexpr SeenTutor kSeenTutors[] = {
    {kBasics, ETutorId::kWelcome},
    {kBasics, ETutorId::kServeAndCombo},
    {kBasics, ETutorId::kMachineUpgrade},
    {kBasics, ETutorId::kStartLevel},
    {kBasics, ETutorId::kOpenLevelGroup},
    {kBasics, ETutorId::kHigherGrade},
    {kBasics, ETutorId::kLoveObjective},
    {kBasics, ETutorId::kTimeLimit},
    {kBasics, ETutorId::kPiggyBank},
    {kBoosters, ETutorId::kGetCake, EFunctionPropId::kCake},
    {kBoosters, ETutorId::kUseCake},
    {kBoosters, ETutorId::kGetFreeze, EFunctionPropId::kSugar},
    {kBoosters, ETutorId::kUseFreeze},
    {kBoosters, ETutorId::kGetDoubleIncome, EFunctionPropId::kDoubleFoodIncome},
    {kBoosters, ETutorId::kAttachDoubleIncome},
    {kBoosters, ETutorId::kGetNoScorch, EFunctionPropId::kNoCookFailed},
    {kBoosters, ETutorId::kAttachNoScorch},
    {kBoosters, ETutorId::kGetInstantCook, EFunctionPropId::kMomentCookFinish},
    {kBoosters, ETutorId::kAttachInstantCook},
    {kBoosters, ETutorId::kGetSlowCombo, EFunctionPropId::kComboSlowly},
    {kBoosters, ETutorId::kAttachSlowCombo},
    {kBoosters, ETutorId::kGetAutoServe, EFunctionPropId::kSubmitFoodHelper},
    {kBoosters, ETutorId::kAttachAutoServe},
    {kSecondMap, ETutorId::kNextMap},
    {kSecondMap, ETutorId::kDailyTask},
};

}  // namespace

// True means that a row was found and applied. Without a row nothing is changed or saved.
bool UserInfo::CheckLostRecord(bool by_email, bool reload) {
  const LostRecord* record = by_email ? FindLostRecordForEmail() : FindLostRecord();
  if (!record) return false;
  RecoverLostRecord(*record, reload);
  // The lookup has just loaded the stored list, so the new number joins the earlier ones and the
  // save keeps them all.
  recover_record_versions_.push_back(record->version_num());
  SaveRecoverRecordInfos();
  return true;
}

// Asks the table for the test id's row directly, with neither the current version number nor the
// restored versions as a condition, and loads the table itself beforehand.
bool UserInfo::CheckLostRecordForTest() {
  if (!IsFirebaseTest()) return false;
  LostRecordTbl& table = LostRecordTbl::SharedLostRecordTbl();
  table.Load();
  const LostRecord* record = table.GetLostRecordForUid(firebase_test_id_);
  if (!record) return false;
  RecoverLostRecord(*record, false);
  // A test row is applied again whatever was restored before, and is listed once.
  if (!Utils::existVectorElement(recover_record_versions(), record->version_num()))
    recover_record_versions_.push_back(record->version_num());
  SaveRecoverRecordInfos();
  return true;
}

const LostRecord* UserInfo::FindLostRecord() {
  return ExistFirebaseUserID() ? FindLostRecordOf(GetCurFirebaseUserID()) : nullptr;
}
const LostRecord* UserInfo::FindLostRecordForEmail() {
  return ExsitUserEmail() ? FindLostRecordOf(ReadUserEmail()) : nullptr;
}

// The stored list has to be read before the table is asked, because the table is given the
// versions already restored.
const LostRecord* UserInfo::FindLostRecordOf(const std::string& uid) {
  ReadRecoverRecordInfos();
  return LostRecordTbl::SharedLostRecordTbl().CheckLostRecord(uid, GetCurVersionNumber(), recover_record_versions());
}

// A reload must come first: reading the saved lists after the wallet or the levels were raised
// would put the old values back. Coins and gems are raised separately and never lowered: a balance
// of 500 coins and 5 gems against a row of 300 and 20 ends as 500 and 20.
void UserInfo::RecoverLostRecord(const LostRecord& record, bool reload) {
  if (reload) ReloadProgressRecords();

  EconomyList& wallet = GetEconomyList();
  WealthPackage balance = wallet.user_economy();
  balance.coins = std::max(balance.coins, record.cur_coin());
  balance.gems = std::max(balance.gems, record.cur_gem());
  wallet.set_user_economy(balance);
  wallet.SetRecordUserEconomy();

  RecoverLevelProgress(record.level_progress_id());
  GetMapList().CheckMapKeys();
  GetMapList().ForceSetUserMapCoin(record.cur_coin());
  RecoverTutors(record.level_progress_id());
}

// Rereads what the restore compares with and builds upon. The passed tutorials belong to it, since
// RecoverTutors skips those already in the list.
void UserInfo::ReloadProgressRecords() {
  GetEconomyList().ReadRecordUserEconomy();
  GetChapterList().ReadChapterInfo();
  GetMapList().ReadMapInfo();
  GetLevelList().ReadLevelsInfo();
  GetLevelList().ReadLevelsGlobalInfo();
  ReadPassTutorIds();
  GetPlayerInfo().ReadPlayerInfo(false);
  GetBaseFoodList().ReadBaseFoodInfo();
  GetMachineList().ReadMachineInfo();
  GetChapterWorkList().ReadChapterWorkInfo();
}

// Works from the further of two levels. A player at level 40 with a row at 90 has the chapters
// passed up to 90; one at 90 with a row at 40 keeps the level, and only the grades, experience and
// chapter works are brought in line with it. If either level is missing, the row does not count as
// ahead.
void UserInfo::RecoverLevelProgress(int level_cls_id) {
  const LevelInfo* reached = GetLevelList().GetCurProgressLevel();
  const LevelInfo* target = GetLevelList().level(level_cls_id);
  const bool is_ahead = reached && target && reached->cls_id() < level_cls_id;
  if (is_ahead) reached = target;

  // The total is built anew from levels, foods and machines instead of being added to the old one,
  // so experience from before is not counted twice.
  int exp = is_ahead ? GetChapterList().ForcePassTilLevel(*target) : GetChapterList().GetAllPassLevelsExp();
  exp += GetBaseFoodList().ForceFulfilLevelProgressBaseFoodsGrade(reached);
  exp += GetMachineList().ForceFulfilLevelProgressMachinesGrade(reached);
  GetPlayerInfo().ForceUpdatePlayerTotalExp(exp);
  GetChapterWorkList().ForceFinishLevelProgressChaterWorks(reached);
}

// Goes by the row's level, not by the level the player had reached. Ids are appended directly
// instead of through FulfilTutor, so no completion feature is collected for them, and one save at
// the end covers them all. A tutorial passed earlier is skipped together with its booster.
void UserInfo::RecoverTutors(int level_cls_id) {
  bool added = false;
  for (const SeenTutor& seen : kSeenTutors) {
    if (level_cls_id <= seen.beyond_level || IsPassTutor(seen.tutor)) continue;
    run_.pass_tutor_ids.push_back(ToInt(seen.tutor));
    added = true;
    if (FunctionPropInfo* booster = GetFunctionPropList().function_prop_info_for_id(seen.booster)) booster->Unlock();
  }
  if (added) SavePassTutorIds();
}

void UserInfo::ReadRecoverRecordInfos() {
  StoredRow::LoadInts(ERecordId::kLostRecordVersions, recover_record_versions_);
}
void UserInfo::SaveRecoverRecordInfos() {
  StoredRow::SaveInts(ERecordId::kLostRecordVersions, recover_record_versions());
}
