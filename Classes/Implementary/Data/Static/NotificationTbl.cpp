/*
 * Fills notification templates from table rows and turns a template into the title and body to
 * show. Building a text picks one index for title and content and looks both up in the shared
 * string table. On copies of the two strings, emoji codes are replaced first and the sign last.
 */
#include "Classes/Implementary/Data/Static/NotificationTbl.h"

#include <string_view>

#include "Classes/Implementary/Data/Static/EmojiTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Random.h"

namespace {

constexpr size_t kCodeLength = 3;

const Emoji* EmojiAt(std::string_view text, size_t at) {
  const std::string_view digits = text.substr(at + 1, kCodeLength - 1);
  // Near the end of the text substr gives fewer characters, so "^1" at the end fails the length
  // test; "^1a" fails the digit test.
  if (digits.size() < kCodeLength - 1 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return nullptr;
  return EmojiTbl::SharedEmojiTbl().emoji(Utils::toIntFromString(digits));
}

}  // namespace

void Notification::Read(RowReader& row) {
  set_type(row.Enum<ENotifyTimeType>("Type"));
  set_time_data(row.Int("TimeData"));
  title_ids_ = row.List<EStringId>("TitleIds");
  text_ids_ = row.List<EStringId>("TextIds");
}

const std::string& Notification::title(int index) const {
  return GameStringTbl::SharedGameStringTbl().str(ItemOrNone(title_ids_, index));
}

const std::string& Notification::content(int index) const {
  return GameStringTbl::SharedGameStringTbl().str(ItemOrNone(text_ids_, index));
}

int Notification::text_index() const {
  // One text gives 0, none gives -1, and three give 1 or 2.
  return text_size() > 1 ? engine::Random::Int(1, text_size() - 1) : text_size() - 1;
}

NotifyText Notification::text(const std::string& sign, const std::string& value) const {
  const int index = text_index();
  if (index < 0) return {};
  NotifyText result{title(index), content(index)};
  GetEmojiString(result.title, "", "");
  GetEmojiString(result.body, sign, value);
  return result;
}

void Notification::GetEmojiString(std::string& text, const std::string& sign, const std::string& value) {
  for (size_t at = text.find('^'); at != std::string::npos; at = text.find('^', at)) {
    if (const Emoji* emoji = EmojiAt(text, at)) {
      const std::string picture = emoji->emoji_str();
      text.replace(at, kCodeLength, picture);
      // On after the inserted characters: searching again from the start would replace, for ever, an emoji whose
      // own characters hold a code.
      at += picture.size();
    } else {
      // Steps over a caret that starts no known code, which find would otherwise return again
      // without end.
      ++at;
    }
  }
  // Coming last, this keeps a caret inside the value from being read as an emoji code.
  Utils::replaceSignString(text, sign, value);
}

NotificationTbl& NotificationTbl::SharedNotificationTbl() {
  static NotificationTbl table;
  return table;
}
