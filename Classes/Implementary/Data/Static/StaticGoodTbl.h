/*
 * Holds the goods as records and finds them by id. A row reaches its record through Read, and the
 * getters then serve the fields unchanged. Animations and sounds are lists with one place per slot
 * of their enum, so an entry is picked by purpose. The weighted choice, shop item and mission are
 * kept as ids alone, not as pointers to their records.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Enums/EGoodAniType.h"
#include "Classes/Implementary/Data/Enums/EGoodSoundType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EGameRandomId.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticEvent.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Geometry.h"

// A scene object that is tied to a weighted choice and a shop item.
class StaticGood : public StaticEvent, public RecordFactory<StaticGood> {
 public:
  explicit StaticGood(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  engine::Rect trigger_rect() const { return trigger_rect_; }
  const std::vector<EAniId>& ani_ids() const { return ani_ids_; }
  const std::vector<EAudioId>& sound_ids() const { return sound_ids_; }
  EGameRandomId random_id() const { return random_id_; }
  EShopItemId shop_item_id() const { return shop_item_id_; }
  int mission_id() const { return mission_id_; }

  // The count is one past the last slot's number, since slots count from 0: a kLast of 2 means
  // three entries. A new slot must move kLast, and the lists need an entry for it.
  EAniId ani_id(EGoodAniType slot) const { return ItemAt(ani_ids_, slot, ToInt(EGoodAniType::kLast) + 1); }
  EAudioId sound_id(EGoodSoundType slot) const { return ItemAt(sound_ids_, slot, ToInt(EGoodSoundType::kLast) + 1); }

  StaticGood& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  StaticGood& set_trigger_rect(engine::Rect value) {
    trigger_rect_ = value;
    return *this;
  }
  StaticGood& set_random_id(EGameRandomId value) {
    random_id_ = value;
    return *this;
  }
  StaticGood& set_shop_item_id(EShopItemId value) {
    shop_item_id_ = value;
    return *this;
  }
  StaticGood& set_mission_id(int value) {
    mission_id_ = value;
    return *this;
  }

 private:
  int id_;
  std::string name_;
  engine::Rect trigger_rect_;
  std::vector<EAniId> ani_ids_;
  std::vector<EAudioId> sound_ids_;
  EGameRandomId random_id_{};
  EShopItemId shop_item_id_{};
  int mission_id_ = 0;
};

// The goods. No load stage reads this table.
class StaticGoodTbl : public StaticTable<StaticGood> {
 public:
  // Gives the base the column name "ClassID", which cls_id() echoes.
  StaticGoodTbl() : StaticTable("ClassID") {}

  static StaticGoodTbl& SharedStaticGoodTbl();

  const StaticGood* static_good(int id) const { return Find(id); }
  const Rows& static_goods() const { return rows(); }
};
