/*
 * Fetches the item from the player's list and adds to the stack; another id replaces the item but
 * keeps the earlier count.
 */
#include "Classes/Implementary/Data/Dynamic/Shop/GameItemInfo.h"

#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"

void GameItemInfo::AddItem(EShopItemId id, int count) {
  item_info_ = User().GetShopItemList().shopitem_info(id);
  AddStack(count);
}
