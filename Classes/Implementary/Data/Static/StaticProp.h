#pragma once

#include <vector>

#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Enums/EItemAniType.h"
#include "Classes/Implementary/Data/Enums/EItemSoundType.h"
#include "Classes/Implementary/Data/Enums/EPropSubType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/RowReader.h"
#include "Classes/Implementary/Data/Static/StaticEvent.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Geometry.h"

// A field prop: something that the player touches, or drags onto its targets.
class StaticProp : public StaticEvent, public RecordFactory<StaticProp> {
 public:
  explicit StaticProp(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  EPropSubType sub_type() const { return sub_type_; }
  // The handler prop or cell prop that holds its details.
  int sub_type_id() const { return sub_type_id_; }
  // Rows of an object type and then ids.
  const std::vector<std::vector<int>>& targets() const { return targets_; }
  const std::vector<EAudioId>& sound_ids() const { return sound_ids_; }
  EShopItemId shop_item_id() const { return shop_item_id_; }

  void GetTargets(EGameObjectType type, std::vector<int>& out) const;
  bool exist_target(EGameObjectType type, int id) const;
  EAudioId sound_id(EItemSoundType slot) const { return ItemAt(sound_ids_, slot, ToInt(EItemSoundType::kRelease) + 1); }

  StaticProp& set_sub_type(EPropSubType value) {
    sub_type_ = value;
    return *this;
  }
  StaticProp& set_sub_type_id(int value) {
    sub_type_id_ = value;
    return *this;
  }
  StaticProp& set_shop_item_id(EShopItemId value) {
    shop_item_id_ = value;
    return *this;
  }

 private:
  int id_;
  EPropSubType sub_type_{};
  int sub_type_id_ = 0;
  std::vector<std::vector<int>> targets_;
  std::vector<EAudioId> sound_ids_;
  EShopItemId shop_item_id_{};
};

// The details of a prop that can be dragged.
class StaticHandlerProp : public StaticEvent, public RecordFactory<StaticHandlerProp> {
 public:
  // The map's key is its id: the record keeps none of its own.
  explicit StaticHandlerProp(int /*id*/) {}

  void Read(RowReader& row);

  engine::Rect trigger_range() const { return trigger_range_; }
  // What must stay inside the move range.
  engine::Rect display_rect() const { return display_rect_; }
  // In the world.
  engine::Rect move_range() const { return move_range_; }
  const std::vector<EAniId>& ani_ids() const { return ani_ids_; }
  const std::vector<EShopItemId>& skin_item_ids() const { return skin_item_ids_; }

  EAniId ani_id(EItemAniType slot) const { return ItemAt(ani_ids_, slot); }
  EShopItemId skin_item_id(int index) const { return ItemAt(skin_item_ids_, index); }

  StaticHandlerProp& set_trigger_range(engine::Rect value) {
    trigger_range_ = value;
    return *this;
  }
  StaticHandlerProp& set_display_rect(engine::Rect value) {
    display_rect_ = value;
    return *this;
  }
  StaticHandlerProp& set_move_range(engine::Rect value) {
    move_range_ = value;
    return *this;
  }

 private:
  engine::Rect trigger_range_;
  engine::Rect display_rect_;
  engine::Rect move_range_;
  std::vector<EAniId> ani_ids_;
  std::vector<EShopItemId> skin_item_ids_;
};

// The details of a dress-up prop.
class StaticCellProp : public StaticEvent, public RecordFactory<StaticCellProp> {
 public:
  // As a handler prop, it keeps no id of its own.
  explicit StaticCellProp(int /*id*/) {}

  void Read(RowReader& row);
};
