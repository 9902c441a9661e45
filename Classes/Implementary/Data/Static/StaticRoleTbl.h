/*
 * Describes guest characters by two lists, one of animations and one of sounds, each looked up by
 * a situation enum of its own. A record gets its id when it is constructed and the rest from Read.
 * Callers then ask for the entry of a situation instead of indexing the lists themselves, and the
 * table finds a character by id.
 */
#pragma once

#include <vector>

#include "Classes/Implementary/Data/Enums/ERoleAniType.h"
#include "Classes/Implementary/Data/Enums/ERoleAudioType.h"
#include "Classes/Implementary/Data/Enums/ERoleOrientationType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticEvent.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One guest character: an animation and a sound for each situation.
class StaticRole : public StaticEvent, public RecordFactory<StaticRole> {
 public:
  explicit StaticRole(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  int character_id() const { return character_id_; }
  const std::vector<EAudioId>& audio() const { return audio_; }
  const std::vector<EAniId>& ani() const { return ani_; }
  EResId res_id() const { return res_id_; }
  ERoleOrientationType orientation_type() const { return orientation_type_; }

  // The enum value picks the position in the list, so the cells of a row must stand in the order
  // of ERoleAniType; reordering the enum changes which animation is found. The same holds for the
  // sounds and ERoleAudioType.
  EAniId ani_id(ERoleAniType type) const { return ItemAt(ani_, type, kSituations); }
  EAudioId audio_id(ERoleAudioType type) const { return ItemAt(audio_, type, kSituations); }
  bool is_orientation_front() const { return orientation_type_ == ERoleOrientationType::kFront; }
  bool is_orientation_left() const { return orientation_type_ == ERoleOrientationType::kLeft; }
  bool is_orientation_right() const { return orientation_type_ == ERoleOrientationType::kRight; }

  StaticRole& set_character_id(int value) {
    character_id_ = value;
    return *this;
  }
  StaticRole& set_res_id(EResId value) {
    res_id_ = value;
    return *this;
  }
  StaticRole& set_orientation_type(ERoleOrientationType value) {
    orientation_type_ = value;
    return *this;
  }

 private:
  // Both lookups pass this one number, so the two lists are expected to have the same length.
  // Another situation means raising it together with the rows and enums.
  static constexpr int kSituations = 10;

  int id_;
  int character_id_ = 0;
  std::vector<EAudioId> audio_;
  std::vector<EAniId> ani_;
  EResId res_id_{};
  ERoleOrientationType orientation_type_{};
};

// The guest characters. Their ids run from 1 without gaps.
class StaticRoleTbl : public StaticTable<StaticRole> {
 public:
  static StaticRoleTbl& SharedStaticRoleTbl();

  const StaticRole* static_role(int id) const { return Find(id); }
  const Rows& static_roles() const { return rows(); }
  int static_roles_size() const { return size(); }
};
