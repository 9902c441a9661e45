#pragma once

#include <string>
#include <vector>

#include "Classes/Implementary/Data/Enums/EFunctionPropAniType.h"
#include "Classes/Implementary/Data/Enums/EFunctionPropSubType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"
#include "Classes/Shared/Tools/EnumCast.h"

// One booster.
class FunctionProp : public engine::Ref, public RecordFactory<FunctionProp> {
 public:
  explicit FunctionProp(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  EFunctionPropSubType sub_type() const { return sub_type_; }
  // The item whose stack is the player's stock, and whose economy entry is the price.
  EShopItemId shop_item_id() const { return shop_item_id_; }
  // The units in one purchase; for an energy booster also the minutes that a unit gives.
  int buy_num() const { return buy_num_; }
  int default_num() const { return default_num_; }
  // The level to pass before it can be used; 0 for none.
  int level_id_limit() const { return level_id_limit_; }
  EStringId describe_id() const { return describe_id_; }
  const std::vector<EAniId>& ani_ids() const { return ani_ids_; }
  EStringId tips_id() const { return tips_id_; }

  bool is_revive_type() const { return sub_type_ == EFunctionPropSubType::kRevive; }
  bool is_attach_type() const { return sub_type_ == EFunctionPropSubType::kAttach; }
  bool is_moment_type() const { return sub_type_ == EFunctionPropSubType::kMoment; }
  bool is_energy_type() const { return sub_type_ == EFunctionPropSubType::kEnergy; }
  bool is_main_type() const { return is_revive_type() || is_attach_type() || id_ == ToInt(EFunctionPropId::kSugar); }
  bool is_cake_prop() const { return id_ == ToInt(EFunctionPropId::kCake); }
  const std::string& describe() const;

  EAniId ani_id(EFunctionPropAniType type) const { return ItemOrNone(ani_ids_, type); }
  EAniId ani_idle_id() const { return ani_id(EFunctionPropAniType::kIdle); }
  EAniId ani_trigger_id() const { return ani_id(EFunctionPropAniType::kTrigger); }
  EAniId ani_scene_id() const { return ani_id(EFunctionPropAniType::kScene); }
  bool exsit_ani_idle_id() const { return ani_idle_id() != EAniId{}; }
  bool exsit_ani_trigger_id() const { return ani_trigger_id() != EAniId{}; }
  bool exsit_ani_scene_id() const { return ani_scene_id() != EAniId{}; }

  FunctionProp& set_sub_type(EFunctionPropSubType value) {
    sub_type_ = value;
    return *this;
  }
  FunctionProp& set_shop_item_id(EShopItemId value) {
    shop_item_id_ = value;
    return *this;
  }
  FunctionProp& set_buy_num(int value) {
    buy_num_ = value;
    return *this;
  }
  FunctionProp& set_default_num(int value) {
    default_num_ = value;
    return *this;
  }
  FunctionProp& set_level_id_limit(int value) {
    level_id_limit_ = value;
    return *this;
  }
  FunctionProp& set_describe_id(EStringId value) {
    describe_id_ = value;
    return *this;
  }
  FunctionProp& set_tips_id(EStringId value) {
    tips_id_ = value;
    return *this;
  }

 private:
  int id_;
  EFunctionPropSubType sub_type_{};
  EShopItemId shop_item_id_{};
  int buy_num_ = 0;
  int default_num_ = 0;
  int level_id_limit_ = 0;
  EStringId describe_id_{};
  std::vector<EAniId> ani_ids_;
  EStringId tips_id_{};
};

// The boosters.
class FunctionPropTbl : public StaticTable<FunctionProp> {
 public:
  static FunctionPropTbl& SharedFunctionPropTbl();

  const FunctionProp* function_prop(int id) const { return Find(id); }
  const Rows& function_props() const { return rows(); }
  int function_props_size() const { return size(); }

  const FunctionProp* function_prop(EFunctionPropId id) const { return Find(ToInt(id)); }
  // The boosters that reward lists leave out: the energy ones, and the cake with them.
  static bool IsEnergyProp(int id) {
    return id >= ToInt(EFunctionPropId::kCake) && id <= ToInt(EFunctionPropId::kEnergyLong);
  }
};
