#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One text in the current language. A sign is one character that stands for a value.
class GameString : public engine::Ref, public RecordFactory<GameString, EStringId> {
 public:
  explicit GameString(EStringId id) : id_(id) {}

  void Read(RowReader& row);

  EStringId id() const { return id_; }
  const std::string& text() const { return text_; }
  // Whether the text may shrink to fit its label.
  bool is_fit() const { return is_fit_; }

  using View = std::string_view;
  std::string GetStringWithoutSign(View sign) const;
  std::string GetSignString(View value, View sign) const;
  std::string GetSign2String(View value1, View value2, View sign1, View sign2) const;
  std::string GetSign4String(View value1, View value2, View value3, View value4, View sign1, View sign2, View sign3,
                             View sign4) const;

  GameString& set_text(std::string value) {
    text_ = std::move(value);
    return *this;
  }
  GameString& set_is_fit(bool value) {
    is_fit_ = value;
    return *this;
  }

 private:
  EStringId id_;
  std::string text_;
  bool is_fit_ = false;
};

// Every text that the player sees, in one language at a time. An id that is missing reads as "".
class GameStringTbl : public StaticTable<GameString, EStringId> {
 public:
  static GameStringTbl& SharedGameStringTbl();

  const GameString* game_string(EStringId id) const { return Find(id); }
  const Rows& game_strings() const { return rows(); }

  using View = std::string_view;

  // Reads the language's own file if it is offered, else `path`. Does nothing for the language of the last call.
  bool Load(const std::string& path, int langue_id);
  // Takes the engine's language code. False for a language that is not offered.
  bool ChangeLangue(int langue_code);
  static std::string GetCurLangueFile(const std::string& path, int langue_id);

  const std::string& str(EStringId id) const { return Get(id).text(); }
  bool is_str_fit(EStringId id) const { return Get(id).is_fit(); }
  std::string str_without_sign(EStringId id, View sign) const { return Get(id).GetStringWithoutSign(sign); }
  std::string sign_str(EStringId id, int value, View sign) const;
  std::string sign_str(EStringId id, View value, View sign) const { return Get(id).GetSignString(value, sign); }
  std::string sign2_str(EStringId id, int value1, int value2, View sign1, View sign2) const;
  std::string sign2_str(EStringId id, View value1, View value2, View sign1, View sign2) const;
  std::string sign4_str(EStringId id, View value1, View value2, View value3, View value4, View sign1, View sign2,
                        View sign3, View sign4) const;
  // With a line break for every "/".
  std::string str_line_feed(EStringId id) const { return sign_str(id, "\n", "/"); }
  // A duration in its two largest units.
  std::string time_str(float seconds) const;

 private:
  const GameString& Get(EStringId id) const;

  // 0 for none.
  int langue_id_ = 0;
};
