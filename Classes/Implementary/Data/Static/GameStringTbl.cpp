#include "Classes/Implementary/Data/Static/GameStringTbl.h"

#include "Classes/Implementary/Data/Static/LanguesTbl.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

constexpr int kSignLength = 1;
constexpr float kMinute = Utils::kMinuteSeconds;
constexpr float kThreeDays = 3 * Utils::kDaySeconds;

const Langue* FindJoined(int langue_id) {
  const Langue* langue = LanguesTbl::SharedLanguesTbl().langue(langue_id);
  return langue && langue->is_join() ? langue : nullptr;
}

}  // namespace

void GameString::Read(RowReader& row) {
  set_text(row.Text("Text"));
  set_is_fit(row.Bool("IsFit"));
}

std::string GameString::GetStringWithoutSign(View sign) const {
  std::string text = text_;
  Utils::removeSignString(text, sign, kSignLength);
  return text;
}

std::string GameString::GetSignString(View value, View sign) const {
  std::string text = text_;
  Utils::replaceSignString(text, sign, value, kSignLength);
  return text;
}

std::string GameString::GetSign2String(View value1, View value2, View sign1, View sign2) const {
  std::string text = text_;
  Utils::replaceSign2String(text, sign1, value1, sign2, value2, kSignLength);
  return text;
}

std::string GameString::GetSign4String(View value1, View value2, View value3, View value4, View sign1, View sign2,
                                       View sign3, View sign4) const {
  std::string text = GetSign2String(value1, value2, sign1, sign2);
  Utils::replaceSign2String(text, sign3, value3, sign4, value4, kSignLength);
  return text;
}

GameStringTbl& GameStringTbl::SharedGameStringTbl() {
  static GameStringTbl table;
  return table;
}

bool GameStringTbl::Load(const std::string& path, int langue_id) {
  if (langue_id_ == langue_id) return true;
  langue_id_ = langue_id;
  Clear();
  return StaticTable::Load(GetCurLangueFile(path, langue_id));
}

bool GameStringTbl::ChangeLangue(int langue_code) {
  const Langue* langue = FindJoined(langue_code + 1);
  return langue && Load(langue->file(), langue->id());
}

std::string GameStringTbl::GetCurLangueFile(const std::string& path, int langue_id) {
  const Langue* langue = FindJoined(langue_id);
  return langue ? langue->file() : path;
}

std::string GameStringTbl::sign_str(EStringId id, int value, View sign) const {
  return sign_str(id, Utils::toStringFromInt(value), sign);
}

std::string GameStringTbl::sign2_str(EStringId id, int value1, int value2, View sign1, View sign2) const {
  return sign2_str(id, Utils::toStringFromInt(value1), Utils::toStringFromInt(value2), sign1, sign2);
}

std::string GameStringTbl::sign2_str(EStringId id, View value1, View value2, View sign1, View sign2) const {
  return Get(id).GetSign2String(value1, value2, sign1, sign2);
}

std::string GameStringTbl::sign4_str(EStringId id, View value1, View value2, View value3, View value4, View sign1,
                                     View sign2, View sign3, View sign4) const {
  return Get(id).GetSign4String(value1, value2, value3, value4, sign1, sign2, sign3, sign4);
}

std::string GameStringTbl::time_str(float seconds) const {
  if (seconds < kMinute) {
    return Utils::toStringGetTimeMinutesFromMinuteSeconds(seconds) + str(EStringId::kUnitMinutes) +
           Utils::toStringGetTimeSecondsFromMinuteSeconds(seconds) + str(EStringId::kUnitSeconds);
  }
  if (seconds < kThreeDays) {
    return Utils::toStringGetTimeHoursFromHourMinute(seconds) + str(EStringId::kUnitHours) +
           Utils::toStringGetTimeMinutesFromHourMinute(seconds) + str(EStringId::kUnitMinutes);
  }
  return Utils::toStringGetTimeDaysFromDayHour(seconds) + str(EStringId::kUnitDays) +
         Utils::toStringGetTimeHoursFromDayHour(seconds) + str(EStringId::kUnitHours);
}

const GameString& GameStringTbl::Get(EStringId id) const {
  static const GameString kMissing(EStringId{});
  const GameString* text = Find(id);
  return text ? *text : kMissing;
}
