#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Enums/EGameProcessParmIndex.h"
#include "Classes/Implementary/Data/Enums/EMonsterAniType.h"
#include "Classes/Implementary/Data/Enums/EMonsterSoundType.h"
#include "Classes/Implementary/Data/Enums/EMonsterSubType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticEvent.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Geometry.h"

// A scene object that reacts to touches and to field props.
class StaticMonster : public StaticEvent, public RecordFactory<StaticMonster> {
 public:
  explicit StaticMonster(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  EMonsterSubType sub_type() const { return sub_type_; }
  // Relative to its anchor; the zero rectangle stands for its own bounds.
  engine::Rect trigger_rect() const { return trigger_rect_; }
  const std::vector<EAniId>& ani_ids() const { return ani_ids_; }
  const std::vector<EAniId>& ani_ids_const() const { return ani_ids_; }
  const std::vector<EAudioId>& sound_ids() const { return sound_ids_; }

  EAniId ani_id(EMonsterAniType slot) const { return ItemAt(ani_ids_, slot, ToInt(EMonsterAniType::kDone) + 1); }
  EAudioId sound_id(EMonsterSoundType slot) const {
    return ItemAt(sound_ids_, slot, ToInt(EMonsterSoundType::kDone) + 1);
  }
  // The hits it starts with, and the triggers after which it is done; -1 without that event.
  int hit_num() const { return GetEventParm(kHitNumEvent, EGameProcessParmIndex::kFirst); }
  int trigger_num() const { return GetEventParm(kTriggerNumEvent, EGameProcessParmIndex::kFirst); }

  StaticMonster& set_sub_type(EMonsterSubType value) {
    sub_type_ = value;
    return *this;
  }
  StaticMonster& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  StaticMonster& set_trigger_rect(engine::Rect value) {
    trigger_rect_ = value;
    return *this;
  }

 private:
  // EMonsterEvent::kHits and kTriggers; the tables sit below the monsters, so the enumeration is not theirs to see.
  static constexpr int kHitNumEvent = 107;
  static constexpr int kTriggerNumEvent = 115;

  int id_;
  EMonsterSubType sub_type_{};
  std::string name_;
  engine::Rect trigger_rect_;
  std::vector<EAniId> ani_ids_;
  std::vector<EAudioId> sound_ids_;
};

// The monsters. No load stage reads this table.
class StaticMonsterTbl : public StaticTable<StaticMonster> {
 public:
  StaticMonsterTbl() : StaticTable("ClassID") {}

  static StaticMonsterTbl& SharedStaticMonsterTbl();

  const StaticMonster* static_monster(int id) const { return Find(id); }
  const Rows& static_monsters() const { return rows(); }
};
