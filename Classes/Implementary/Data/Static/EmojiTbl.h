#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// The characters for which one emoji code of a notification stands.
class Emoji : public engine::Ref, public RecordFactory<Emoji> {
 public:
  explicit Emoji(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  const std::string& emoji_ios() const { return emoji_ios_; }
  const std::string& emoji_android() const { return emoji_android_; }

  // The ones for this platform.
  std::string emoji_str() const;

  Emoji& set_emoji_ios(std::string value) {
    emoji_ios_ = std::move(value);
    return *this;
  }
  Emoji& set_emoji_android(std::string value) {
    emoji_android_ = std::move(value);
    return *this;
  }

 private:
  int id_;
  std::string emoji_ios_;
  std::string emoji_android_;
};

// The emoji, by their two-digit code.
class EmojiTbl : public StaticTable<Emoji> {
 public:
  static EmojiTbl& SharedEmojiTbl();

  const Emoji* emoji(int id) const { return Find(id); }
  const Rows& emojis() const { return rows(); }
};
