#include "Classes/Implementary/Data/Static/EmojiTbl.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"

void Emoji::Read(RowReader& row) {
  set_emoji_ios(row.Text("IOS"));
  set_emoji_android(row.Text("Android"));
}

std::string Emoji::emoji_str() const {
  PlatformInterface& platform = Common::SharedPlatform();
  if (platform.IsIOS()) return emoji_ios_;
  return platform.IsAndroid() ? emoji_android_ : "";
}

EmojiTbl& EmojiTbl::SharedEmojiTbl() {
  static EmojiTbl table;
  return table;
}
