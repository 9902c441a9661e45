/*
 * Looks after the game's language, its version code and the work that a version change brings, and
 * decides whether long-standing players are thanked. The language is held as its number plus one,
 * which leaves 0 for none. The stored version code and start version must be read before
 * UpdateVersionCode compares them with the running version; CheckVersionUpdate then saves the
 * outcome and drops outdated growth settings. The flags set on the way are what NeedThankUser
 * relies on later.
 */
#include <fmt/format.h>

#include <array>
#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Growth/LabelList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SampleList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SolutionList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/LanguesTbl.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/SystemLanguage.h"
#include "Engine/Files/Files.h"

namespace {

constexpr int kEnglish = 0;
// The texts of a language that has no row.
constexpr const char* kFallbackLanguageFolder = "language/en";
constexpr const char* kUnknownVersion = "1.0.0";

// The numbers of "v MAIN.SUB.BUILD.GROWTH.PATCH", in their order.
enum EVersionPart : int { kMainPart, kSubPart, kBuildPart, kGrowthPart, kPatchPart };
constexpr int kSubVersionsPerMain = 100;

// The updates after which long-standing players are thanked: 1.20, and 1.21 for those who came before 1.20.
constexpr int kFirstThanksVersion = 120;
constexpr int kSecondThanksVersion = 121;
// The last start that the thanks of 1.20 reach.
constexpr int kLastThankedStart = 116;

// Languages count from 0 and the table's rows from 1, so English, 0, is row 1. The result is null
// for a language without a row, which callers have to check.
const Langue* RowOf(int language) { return LanguesTbl::SharedLanguesTbl().langue(language + 1); }
// Counts the pieces between the dots from 0: in "v 1.20.3.4.5", kSubPart gives 20 and kPatchPart
// 5. The first piece there is "v 1", prefix included, which is why GetMainVersion reads the main
// number in its own way.
int VersionPart(const std::string& version, int index) {
  return Utils::toIntFromString(Utils::GetStringSub(version, index, "."));
}
std::string OnlineText(EOnlineParamId id) { return OnlineParamTbl::SharedOnlineParamTbl().GetStrOr(id, ""); }

}  // namespace

// Tries the stored language, then the device's, then English.
void UserInfo::ReadLangue() {
  cur_langue_id_ = Common::SharedRecord().GetRecord(ERecordId::kLangue, cur_langue_id_);
  // A stored language that is not on offer counts as none: the change to it would be refused, so no language's
  // texts would load and every text of the game would be empty.
  if (!IsCurLangueNull() && IsLangueJoin(GetCurLangue())) return;
  // A device language that is on offer is used without being stored here, so the choice follows
  // the device until a language is saved.
  cur_langue_id_ = engine::SystemLanguage::number() + 1;
  if (IsLangueJoin(GetCurLangue())) return;
  cur_langue_id_ = kEnglish + 1;
  SaveLangue();
}

void UserInfo::SaveLangue() { Common::SharedRecord().SetRecord(ERecordId::kLangue, cur_langue_id_); }

bool UserInfo::IsLangueJoin(int language) const {
  const Langue* row = RowOf(language);
  return row && row->is_join();
}

// A language that is not on offer is refused before anything changes.
bool UserInfo::ChangeLangue(int language) {
  if (!IsLangueJoin(language)) return false;
  // Must run while cur_langue_id_ still names the old language, as the folder to remove is found
  // through it. Left in the list, the old folder would go on supplying files that the new one
  // lacks.
  if (!IsCurLangueNull()) RemoveLangueFilePath(GetCurLangue());
  cur_langue_id_ = language + 1;
  SaveLangue();
  GameStringTbl::SharedGameStringTbl().ChangeLangue(language);
  return AddLangueFilePath(language);
}

std::string UserInfo::GetLangueFilePath(int language) const {
  const Langue* row = RowOf(language);
  return row ? row->res() : kFallbackLanguageFolder;
}

// The folder goes in front so that its files are found before those of the same name elsewhere.
bool UserInfo::AddLangueFilePath(int language) {
  engine::Files::Shared().AddSearchPath(GetLangueFilePath(language), /*in_front=*/true);
  return true;
}

// Compares the length of the list before and after, so true means that the folder really was in
// it.
bool UserInfo::RemoveLangueFilePath(int language) {
  engine::Files& files = engine::Files::Shared();
  const size_t before = files.search_paths().size();
  files.RemoveSearchPath(GetLangueFilePath(language));
  return files.search_paths().size() < before;
}

std::string UserInfo::GetCurLangueLogo() const {
  const Langue* row = RowOf(GetCurLangue());
  return row ? row->logo_res() : "";
}

// A text shorter than the five characters of "1.0.0" is taken as damaged and replaced.
// GetVersionNumber makes 0 of that default, because the main number is read after two characters
// of prefix, so an unknown version ranks below the releases.
void UserInfo::ReadVersionCode() {
  version_code_ = Common::SharedRecord().GetRecord(ERecordId::kVersionCode, kUnknownVersion);
  if (version_code_.size() < std::string_view(kUnknownVersion).size()) version_code_ = kUnknownVersion;
}

void UserInfo::SaveVersionCode() { Common::SharedRecord().SetRecord(ERecordId::kVersionCode, version_code()); }

// Compares the loaded version with the running one and returns true if they differ. All
// comparisons have to come before the exchange, which overwrites the old code and keeps it as the
// previous one.
bool UserInfo::UpdateVersionCode(const std::string& version) {
  // A start number of 0 means that none was stored, so it has to be read before this call or a
  // returning player counts as new.
  if (run_.start_version_number == 0) is_version_new_user_ = true;
  if (version_code() == version) {
    pre_version_code_.clear();
    return false;
  }
  // Only the main and sub numbers count here: going from 1.20 to 1.21 is an update, a new build of
  // 1.20 is not. The growth part is judged separately below.
  if (GetCurVersionNumber() < GetVersionNumber(version) && !is_version_new_user_) run_.is_version_update_now = true;
  if (GetGrowthConfigMainVersion(version_code()) < GetGrowthConfigMainVersion(version)) is_growth_config_update_ = true;
  pre_version_code_ = std::exchange(version_code_, version);
  return true;
}

// Must follow UpdateVersionCode; otherwise the old code would be saved again, and a new player's
// start would be recorded with it.
void UserInfo::CheckVersionUpdate() {
  CheckUsrStartVersionNumber();
  SaveVersionCode();
  CheckGrowthConfig();
}

void UserInfo::ReadUsrStartVersionNumber() {
  run_.start_version_number = Common::SharedRecord().GetRecord(ERecordId::kStartVersionNumber, 0);
}
void UserInfo::SaveUsrVersionNumber() {
  Common::SharedRecord().SetRecord(ERecordId::kStartVersionNumber, run_.start_version_number);
}

void UserInfo::CheckUsrStartVersionNumber() {
  // A restart within the process (another save loaded) has cleared the number; taken as 0, the player would count
  // as new and record 46 would lose the version the player really started on.
  if (run_.start_version_number == 0) ReadUsrStartVersionNumber();
  if (run_.start_version_number != 0) return;
  is_version_new_user_ = true;
  run_.start_version_number = GetCurVersionNumber();
  SaveUsrVersionNumber();
}

// The suffix would break a comparison with a plain version text, so the checks in this class use
// version_code() instead.
std::string UserInfo::GetVersionCode() const { return is_dev_ ? version_code() + "(dev)" : version_code(); }

int UserInfo::GetMainVersion(const std::string& version) {
  constexpr size_t kPrefixLength = 2;  // "v "
  // The piece may run past the main number's dot: reading the number stops there.
  return version.size() < kPrefixLength ? 0 : Utils::toIntFromString(version.substr(kPrefixLength, version.find('.')));
}

int UserInfo::GetSubVersion(const std::string& version) { return VersionPart(version, kSubPart); }
// "v 1.20.3.4.5" gives 1 * 100 + 20 = 120. The order holds as long as the sub number stays below
// 100.
int UserInfo::GetVersionNumber(const std::string& version) {
  return GetMainVersion(version) * kSubVersionsPerMain + GetSubVersion(version);
}
// Arrays compare part by part and the first difference decides, so 1.21.0.0.0 is later than
// 1.20.9.9.9. Equal versions give false.
bool UserInfo::IsLaterVersion(const std::string& version, const std::string& than) {
  const auto parts = [](const std::string& text) {
    return std::array{GetMainVersion(text), VersionPart(text, kSubPart), VersionPart(text, kBuildPart),
                      VersionPart(text, kGrowthPart), VersionPart(text, kPatchPart)};
  };
  return parts(version) > parts(than);
}

int UserInfo::GetGrowthConfigMainVersion(const std::string& version) { return VersionPart(version, kGrowthPart); }
int UserInfo::GetHotPatchMainVersion() const { return VersionPart(version_code(), kPatchPart); }

bool UserInfo::HasNewVersion() const {
  const std::string newest = OnlineText(EOnlineParamId::kNewestVersion);
  return !newest.empty() && newest != version_code();
}

// The number is on the scale of GetVersionNumber, so the default of 100 stands for version 1.0.
int UserInfo::GetSupportVersionNumber() const {
  constexpr int kFirstRelease = 100;
  return OnlineParamTbl::SharedOnlineParamTbl().GetIntOr(EOnlineParamId::kSupportVersionNumber, kFirstRelease);
}

// The remote version has no "v " in front, so its first piece can be read directly. A remote "4.2"
// fits the game version "v 1.20.3.4.5", whose growth part is 4; without a remote version the
// config is not used.
bool UserInfo::CanGrowthConfigUsed() const {
  const std::string remote = OnlineText(EOnlineParamId::kGrowthConfigVersion);
  return !remote.empty() && VersionPart(remote, kMainPart) == GetGrowthConfigMainVersion(version_code());
}

bool UserInfo::CheckGrowthConfig() {
  // Once only: loading another save starts the game again from the logo within the process, and dropping the
  // settings again there would wipe the growth strategies that have begun since the first start.
  if (!is_growth_config_update()) return false;
  is_growth_config_update_ = false;
  GetGrowthSampleList().ClearOnlineInfo();
  GetGrowthLabelList().ClearOnlineInfo();
  GetGrowthStrategyList().ClearOnlineInfo();
  // Strategies lose those already begun as well as their online settings; the samples, labels and
  // solutions lose only the latter.
  GetGrowthStrategyList().ClearStrategies();
  GetGrowthSolutionList().ClearOnlineInfo();
  return false;
}

// The label's id follows the version after a dot, or 0 if there is no revenue sample or label.
// With an account, the real Firebase id and group are added, even while test sending is on.
std::string UserInfo::GetFeedbackVersionInfo() {
  const SampleInfo* revenue = GetGrowthSampleList().GetRevenueSample();
  const LabelInfo* label = revenue ? revenue->cur_label() : nullptr;
  const std::string info = fmt::format("{}.{}", version_code_, label ? label->growth_label().cls_id() : 0);
  return ExistFirebaseUserID() ? fmt::format("{} {} {}", info, run_.firebase_user_id, firebase_user_group_) : info;
}

// On 1.20, a player with a Firebase account who started at 116 or earlier is thanked, and one who
// started at 117 is not. On 1.21, thanks go to those coming straight from 1.20 who started at 119
// or earlier, with or without an account.
bool UserInfo::NeedThankUser() const {
  if (!run_.is_version_update_now || is_version_new_user_ || !Common::SharedPlatform().IsIOS()) return false;
  if (GetCurVersionNumber() == kFirstThanksVersion)
    return ExistFirebaseUserID() && run_.start_version_number <= kLastThankedStart;
  return GetCurVersionNumber() == kSecondThanksVersion && GetPreVersionNumber() == kFirstThanksVersion &&
         run_.start_version_number < kFirstThanksVersion;
}
