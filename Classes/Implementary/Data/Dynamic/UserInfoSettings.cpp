/*
 * Holds the developer switches, the limits that online values can tune, the support email and the
 * reports of resource flows to analytics. The switches share one stored row that is rewritten on
 * every change and reset in a build that is not for development. The limits are looked up at each
 * call and not kept here, so a changed online value counts from the next call on.
 */
#include <fmt/format.h>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthResourceTbl.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Shared/Tools/Platform/AnalyticController.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

// Unless the remote values say otherwise: how often the coins menu is closed, and a level in a row lost, before a
// tutorial offers help.
constexpr int kCoinLessClosesBeforeTutor = 3;
constexpr int kFailuresBeforePropTutor = 3;

const OnlineParamTbl& Online() { return OnlineParamTbl::SharedOnlineParamTbl(); }

// Takes a pointer to a member function of AnalyticController, so that gains and spending share one
// translation of the resource into names. Without a resource nothing is reported.
template <typename Report>
void ReportFlow(Report report, const GrowthResource* resource, float amount) {
  if (!resource) return;
  (Common::SharedAnalyticController().*report)(
      GrowthResourceTbl::GetResourceTypeName(resource->resource_type_const()), amount,
      GrowthResourceTbl::GetAttributeTypeName(resource->attribute_type_const()), resource->attribute_code());
}

}  // namespace

// Outside a development build the switches are cleared in the record too, so those left by an
// earlier development build cannot take effect, now or later.
void UserInfo::ReadDevInfo() {
  if (!is_dev_) {
    dev_ = {};
    SaveDevInfo();
    return;
  }
  // The value is read only to keep the place: it is the fifth in the row, and without it is_edit
  // would take its value and each later field would shift by one.
  bool stored_is_ch = false;  // The build decides this one.
  StoredRow::Load(ERecordId::kDevInfo)
      .Read(dev_.is_free, dev_.is_all_open, dev_.is_auto_level, dev_.is_debug, stored_is_ch, dev_.is_edit,
            dev_.is_growth, dev_.is_no_ad, dev_.is_trigger_party, dev_.cur_dev_party_id, dev_.dev_btn_pos,
            dev_.is_ai_make, dev_.is_ai_match, dev_.is_ai_submit);
}

// Writes fourteen values in the order in which ReadDevInfo takes them. A new switch has to be
// added at the same place in both, and rows saved before lack it.
void UserInfo::SaveDevInfo() {
  StoredRow::Of(dev_.is_free, dev_.is_all_open, dev_.is_auto_level, dev_.is_debug, is_ch_, dev_.is_edit, dev_.is_growth,
                dev_.is_no_ad, dev_.is_trigger_party, dev_.cur_dev_party_id, dev_.dev_btn_pos, dev_.is_ai_make,
                dev_.is_ai_match, dev_.is_ai_submit)
      .Save(ERecordId::kDevInfo);
}

void UserInfo::SetCurDevPartyId(int party_id) {
  dev_.cur_dev_party_id = party_id;
  SaveDevInfo();
}

void UserInfo::RecordDevBtnPos(engine::Vec2 position) {
  dev_.dev_btn_pos = position;
  SaveDevInfo();
}

// Doubled braces print as single ones: key "shop" with value "open" gives the time followed by " :
// [ shop ] ----- { open } #". Entries pile up in dev_info_, and in a player's build nothing is
// added.
void UserInfo::WriteDevLogInfo(const std::string& key, const std::string& value) {
  if (is_dev_) dev_info_ += fmt::format("{} : [ {} ] ----- {{ {} }} #\n", Utils::getSystemTimeFormat(), key, value);
}

// Stops on a failed condition only in a development build. Elsewhere the result is simply
// returned, so the caller still has to act on false.
bool UserInfo::CheckConditionForDevAssert(bool condition) const {
  if (is_dev_) engine::Verify(condition);
  return condition;
}

bool UserInfo::IsLevelRandomSort() const {
  return Utils::toBoolFromInt(Online().GetIntOr(EOnlineParamId::kLevelRandomSort, 0));
}
int UserInfo::GetCoinLessTutorTriggerCount() const {
  return Online().GetIntOr(EOnlineParamId::kCoinLessTutorCount, kCoinLessClosesBeforeTutor);
}
int UserInfo::GetPropTutorLevelFailedCount() const {
  return Online().GetIntOr(EOnlineParamId::kPropTutorFailedCount, kFailuresBeforePropTutor);
}
// The dates come back empty when there is no online value, so callers must allow for an empty
// text.
std::string UserInfo::GetNewChapterDate() const { return Online().GetStrOr(EOnlineParamId::kNewChapterDate, ""); }
std::string UserInfo::GetNewMapDate() const { return Online().GetStrOr(EOnlineParamId::kNewMapDate, ""); }

// The second source for both subscription limits is an entry among the game's constants, not a
// number in the code as for the tutorial counts.
int UserInfo::GetSubcriptionLevelLimit() const {
  return TunedValue(EOnlineParamId::kSubscriptionLevelLimit, EConstantID::kSubscriptionLevelLimit);
}

int UserInfo::GetNewSubcriptionUserShowDay() const {
  return TunedValue(EOnlineParamId::kSubscriptionNewUserDays, EConstantID::kSubscriptionNewUserDays);
}

// Read from the record at each call with no copy in memory, so a saved address counts at once,
// also for FindLostRecordForEmail. No address gives an empty text.
std::string UserInfo::ReadUserEmail() const { return Common::SharedRecord().GetRecord(ERecordId::kSupportEmail, ""); }
void UserInfo::SaveUserEmail(const std::string& email) {
  Common::SharedRecord().SetRecord(ERecordId::kSupportEmail, email);
}

// The names come from the same table that ReportFlow uses for its events, so the announced types
// and the reported ones have one source.
void UserInfo::ConfigResourceCurrencies() {
  std::vector<std::string> names;
  GrowthResourceTbl::GetResourceTypeList(names);
  Common::SharedAnalyticController().ConfigResourceCurrencies(names);
}

void UserInfo::ConfigResourceItemsType() {
  std::vector<std::string> names;
  GrowthResourceTbl::GetAttributeTypeList(names);
  Common::SharedAnalyticController().ConfigResourceItemsType(names);
}

void UserInfo::ProductResource(const GrowthResource* resource, float amount) {
  ReportFlow(&AnalyticController::AnalyticResourceProduct, resource, amount);
}
void UserInfo::ConsumeResource(const GrowthResource* resource, float amount) {
  ReportFlow(&AnalyticController::AnalyticResourceConsume, resource, amount);
}
