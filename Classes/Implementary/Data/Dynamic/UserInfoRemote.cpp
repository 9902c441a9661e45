/*
 * Keeps the player's Firebase account and a few account flags in stored records, tells for certain
 * records whether a remote value needs discovering, and passes remote config calls on to the
 * platform. The account setters write to the record at once, so memory and storage change
 * together. While test sending is on, the getters hand out the test identity and leave the stored
 * one untouched. A config fetch sets the waiting state, then handles success or failure before it
 * tells the caller.
 */
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Callback.h"

namespace {

// Stored lists have no escapes, so a name or an address must not hold their marks.
constexpr std::string_view kListMarks = ",{}";

// Works on a copy and loses the marks for good: "a,b{c}" is stored as "a b c ".
std::string BlankListMarks(std::string name) {
  std::ranges::replace_if(
      name, [](char c) { return kListMarks.find(c) != std::string_view::npos; }, ' ');
  return name;
}

// An address must still work after loading, so its marks become codes instead of blanks: a comma
// turns into %2C and the braces into %7B and %7D. The percent sign itself is left alone, so codes
// already in the address are not encoded twice.
std::string PercentEncodeListMarks(std::string url) {
  for (const char mark : kListMarks) Utils::replaceSignString(url, {&mark, 1}, fmt::format("%{:X}", int{mark}));
  return url;
}

}  // namespace

void UserInfo::SetFirebaseUserInfo(const std::string& id, const std::string& name, const std::string& photo_url) {
  run_.firebase_user_id = id;
  firebase_user_name_ = name;
  firebase_user_photourl_ = photo_url;
  SaveFirebaseUsrInfo();
}

// The order of the fields must match the one in SaveFirebaseUsrInfo, as the row holds values
// without names.
void UserInfo::ReadFirebaseUsrInfo() {
  StoredRow::Load(ERecordId::kFirebaseUser).Read(run_.firebase_user_id, firebase_user_name_, firebase_user_photourl_);
}

// Only the stored row is cleaned. The members keep the name and address as given until the next
// read replaces them with the stored form.
void UserInfo::SaveFirebaseUsrInfo() {
  StoredRow::Of(run_.firebase_user_id, BlankListMarks(firebase_user_name_),
                PercentEncodeListMarks(firebase_user_photourl_))
      .Save(ERecordId::kFirebaseUser);
}

void UserInfo::SetFirebaseUserGroup(const std::string& group) {
  firebase_user_group_ = group;
  SaveFirebaseUsrGroup();
}

void UserInfo::ReadFirebaseUsrGroup() { StoredRow::Load(ERecordId::kFirebaseUserGroup).Read(firebase_user_group_); }
void UserInfo::SaveFirebaseUsrGroup() { StoredRow::Of(firebase_user_group_).Save(ERecordId::kFirebaseUserGroup); }

// Both conditions are needed for the test id; a test build that is not sending uses the real one.
// FindLostRecord takes its id from here and so follows the same switch.
const std::string& UserInfo::GetCurFirebaseUserID() const {
  return IsFirebaseTest() && is_firebase_test_send_ ? firebase_test_id_ : run_.firebase_user_id;
}
const std::string& UserInfo::GetCurFirebaseUserGroup() const {
  return IsFirebaseTest() && is_firebase_test_send_ ? firebase_test_group_ : firebase_user_group_;
}

// The exchange sets the flag and yields its old value, so the record is written only when the flag
// really changes and repeated calls cost nothing.
void UserInfo::PostDatabase() {
  if (!std::exchange(is_posted_database_, true)) SaveCheckingDatabase();
}

void UserInfo::ResetPostedDatabase() {
  if (std::exchange(is_posted_database_, false)) SaveCheckingDatabase();
}

// The posted flag is dropped with the account, so that PostDatabase sets and stores it afresh for
// the next one.
void UserInfo::ForgetFirebaseAccount() {
  ClearFirebaseUserInfo();
  ClearFirebaseUserGroup();
  ResetPostedDatabase();
}

void UserInfo::ReadPostedDatabase() {
  is_posted_database_ = Common::SharedRecord().GetRecord(ERecordId::kPostedDatabase, false);
}
void UserInfo::SaveCheckingDatabase() {
  Common::SharedRecord().SetRecord(ERecordId::kPostedDatabase, is_posted_database_);
}

void UserInfo::CompletePlatformRecords() {
  is_platform_record_complete_ = true;
  SavePlatformRecordsInfo();
}

// The member's present value serves as the default, so a save without this record leaves it as it
// is.
void UserInfo::ReadPlatformRecordsInfo() {
  is_platform_record_complete_ =
      Common::SharedRecord().GetRecord(ERecordId::kPlatformRecordsComplete, is_platform_record_complete_);
}
void UserInfo::SavePlatformRecordsInfo() {
  Common::SharedRecord().SetRecord(ERecordId::kPlatformRecordsComplete, is_platform_record_complete_);
}

// Blocks only when all three hold: the area is "cn", Facebook is not logged in and there is no
// Firebase id. A true result leaves visitor_login_state_ as it was.
bool UserInfo::CheckVisitorLogin() {
  PlatformInterface& platform = Common::SharedPlatform();
  if (platform.GetAreaCode() != "cn" || platform.IsFacebookLoggedin() || ExistFirebaseUserID()) return true;
  visitor_login_state_ = EVisitorLogin::kBlocked;
  return false;
}

bool UserInfo::CheckIntRecordNeedDiscover(ERecordId id, int remote) {
  return id == ERecordId::kGem && GetEconomyList().CheckUserGemNeedDiscover(remote);
}

// The list that owns the record compares the remote text with its own data. A record without a
// case here is never reported.
bool UserInfo::CheckStringRecordNeedDiscover(ERecordId id, const std::string& remote) {
  switch (id) {
    case ERecordId::kShopItemStacks:
      return GetShopItemList().CheckItemsNeedDiscover(remote);
    case ERecordId::kPlayer:
      return GetPlayerInfo().CheckPlayerNeedDiscover(remote);
    case ERecordId::kLevels:
      return GetLevelList().CheckLevelsNeedDiscover(remote);
    case ERecordId::kMaps:
      return GetMapList().CheckMapInfoNeedDiscover(remote);
    default:
      return false;
  }
}

void UserInfo::InitRemoteConfig() {
  Common::SharedPlatform().InitRemoteConfig(is_dev_);
  remote_config_state_ = ERequest::kNone;
  FetchRemoteConfig(nullptr);
}

// The callback holds this object by pointer, so UserInfo must still exist when the answer arrives.
// The state is handled before done runs, so the caller sees its effect. InitRemoteConfig passes no
// callback, and invoking an empty std::function directly would throw; done therefore goes through
// engine::Call.
void UserInfo::FetchRemoteConfig(std::function<void(bool)> done) {
  remote_config_state_ = ERequest::kWaiting;
  Common::SharedPlatform().FetchRemoteConfig([this, done = std::move(done)](bool success) {
    if (success) {
      FetchRemoteConfigSuccess();
    } else {
      FetchRemoteConfigFailed();
    }
    engine::Call(done, success);
  });
}

std::string UserInfo::GetRemoteConfigString(const std::string& name) const {
  return Common::SharedPlatform().GetRemoteConfigString(name);
}
int UserInfo::GetRemoteConfigInt(const std::string& name) const {
  return Common::SharedPlatform().GetRemoteConfigInt(name);
}
bool UserInfo::GetRemoteConfigBool(const std::string& name) const {
  return Common::SharedPlatform().GetRemoteConfigBool(name);
}
float UserInfo::GetRemoteConfigFloat(const std::string& name) const {
  return Common::SharedPlatform().GetRemoteConfigFloat(name);
}
