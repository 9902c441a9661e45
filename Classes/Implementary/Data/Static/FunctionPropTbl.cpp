#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"

#include "Classes/Implementary/Data/Static/GameStringTbl.h"

void FunctionProp::Read(RowReader& row) {
  set_sub_type(row.Enum<EFunctionPropSubType>("SubType"));
  set_shop_item_id(row.Enum<EShopItemId>("ShopItemID"));
  set_buy_num(row.Int("BuyNum"));
  set_default_num(row.Int("DefaultNum"));
  set_level_id_limit(row.Int("LevelIDLimit"));
  set_describe_id(row.Enum<EStringId>("DescribeID"));
  ani_ids_ = row.List<EAniId>("AniIds");
  set_tips_id(row.Enum<EStringId>("TipsID"));
}

const std::string& FunctionProp::describe() const { return GameStringTbl::SharedGameStringTbl().str(describe_id_); }

FunctionPropTbl& FunctionPropTbl::SharedFunctionPropTbl() {
  static FunctionPropTbl table;
  return table;
}
