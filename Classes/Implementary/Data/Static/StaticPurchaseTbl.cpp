/*
 * Reads one store product from its row; its price, old price and discount come from separate
 * columns and are not calculated from each other.
 */
#include "Classes/Implementary/Data/Static/StaticPurchaseTbl.h"

void StaticPurchase::Read(RowReader& row) {
  set_sub_type(row.Enum<EPurchaseSubType>("Type"));
  set_price(row.Float("Price"));
  set_old_price(row.Float("OldPrice"));
  set_discount(row.Int("Discounts"));
  set_shop_item_id(row.Enum<EShopItemId>("ShopItemID"));
  set_sku(row.Text("AndroidSku"));
  set_reward_id(row.Int("RewardID"));
}

StaticPurchaseTbl& StaticPurchaseTbl::SharedStaticPurchaseTbl() {
  static StaticPurchaseTbl table;
  return table;
}
