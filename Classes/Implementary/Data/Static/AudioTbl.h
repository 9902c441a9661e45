/*
 * Describes the game's sounds as rows found by id. A row starts with its id alone; Read then fills
 * in the rest through the setters, which return the row itself so that calls can be chained. The
 * table hands out rows as const, so a caller only reads path, kind and looping from them.
 */
#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Enums/EAudioPlayType.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One music track or sound effect.
class Audio : public engine::Ref, public RecordFactory<Audio, EAudioId> {
 public:
  explicit Audio(EAudioId id) : id_(id) {}

  void Read(RowReader& row);

  EAudioId id() const { return id_; }
  // Without folder and extension; "null" for a row that has no sound.
  const std::string& file() const { return file_; }
  EAudioPlayType play_type() const { return play_type_; }
  bool is_loop() const { return is_loop_; }

  // With file() "click" this gives "sound/android/click.ogg". The name "null" is not treated apart
  // here, so test file() for it first.
  std::string GetFullFilePath() const { return "sound/android/" + file_ + ".ogg"; }

  Audio& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  Audio& set_file(std::string value) {
    file_ = std::move(value);
    return *this;
  }
  Audio& set_play_type(EAudioPlayType value) {
    play_type_ = value;
    return *this;
  }
  Audio& set_is_loop(bool value) {
    is_loop_ = value;
    return *this;
  }

 private:
  EAudioId id_;
  std::string name_;
  std::string file_;
  EAudioPlayType play_type_{};
  bool is_loop_ = false;
};

// Every sound of the game, for the GameAudioManager.
class AudioTbl : public StaticTable<Audio, EAudioId> {
 public:
  static AudioTbl& SharedAudioTbl();

  const Rows& audios() const { return rows(); }

  // Answers kNone itself, so that an unset sound gives null without a lookup.
  const Audio* audio(EAudioId id) const { return id == EAudioId::kNone ? nullptr : Find(id); }
};
