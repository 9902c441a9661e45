#include "Classes/Implementary/Data/Dynamic/Events/EAchievementType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomySteps.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace economy;
using UnlockType = EShopItemUnlockType;

namespace {

// One item's way from the tap to its unlock.
struct Sale {
  RefPtr<ShopItemInfo> item;
  Callback done;
  Callback cancelled;
  Vec2 position;

  const StaticShopItem& row() const { return *item->static_shop_item(); }
  bool Unlock() const { return User().GetShopItemList().Unlock(item->id(), 1); }
  // An unlock that the list refused (a full stack, a price that cannot be paid) is no sale: done would tell the caller
  // that the item was bought.
  void Finish(bool paid) const { paid ? CelebrateUnlock(position, done) : Call(cancelled); }
};

// Null for an item that has no price. An id that names no item, or an economy id without its entry, is reported and
// sells nothing: every step after it reads the item's row or its price.
ShopItemInfo* PricedItem(EShopItemId id) {
  ShopItemInfo* item = User().GetShopItemList().shopitem_info(id);
  if (!Verify(item) || item->static_shop_item()->economy_id() == EGameEconomyId::kNone) return nullptr;
  return Verify(item->GetEconomyInfo()) ? item : nullptr;
}

bool IsShort(const ShopItemInfo& item, EWealthType currency, int count) {
  const WealthPackage balance = Wallet().user_economy();
  const int held = currency == EWealthType::kCoin  ? balance.coins
                   : currency == EWealthType::kGem ? balance.gems
                                                   : balance.crystals;
  return held < std::int64_t{item.GetEconomyInfo()->GetConsume(currency)} * count;
}

void AskPrice(MsgBoxView* box, const Sale& sale, EWealthType currency) {
  const bool for_gems = currency == EWealthType::kGem;
  const auto buy = [sale, currency, for_gems] {
    if (!IsShort(*sale.item, currency, 1)) return sale.Finish(sale.Unlock());
    if (for_gems) OpenGemShop(false);
    Call(sale.cancelled);
  };
  // An item with an icon shows its price even to a player who cannot pay it.
  if (sale.row().icon_tex_id() == EResId{} && IsShort(*sale.item, currency, 1)) return buy();
  if (!box) return;
  box->EnterMsgWithYN(for_gems ? EStringId::kGemPriceQuestion : EStringId::kCoinPriceQuestion,
                      sale.item->GetEconomyInfo()->GetConsume(currency), buy, for_gems ? Callback() : sale.cancelled,
                      {}, false, true, true, EStringId::kNone, EStringId::kNone);
}

void SellForVideo(const Sale& sale) {
  if (!User().IsVideoAdEnable(true)) return ShowSorry(EStringId::kNoVideo, sale.cancelled);
  const auto watched = [sale] {
    sale.Unlock();
    sale.Finish(true);
  };
  PlayVideo(EIncentiveAdPosType::kShopItem,
            {.watched = watched, .closed = sale.cancelled, .unavailable = sale.cancelled});
}

// The currency whose balance is tested before a count of items is paid.
EWealthType TokenCurrency(const StaticShopItem& row) {
  switch (row.unlock_type()) {
    case UnlockType::kDefault:
    case UnlockType::kBoutiqueGift:
      if (row.obj_type() == EGameObjectType::kCrystalGoods) return EWealthType::kCrystal;
      return row.obj_type() == EGameObjectType::kCollectible ? EWealthType::kCoin : EWealthType::kNone;
    case UnlockType::kCoin:
      return EWealthType::kCoin;
    case UnlockType::kGem:
      return EWealthType::kGem;
    case UnlockType::kCompetition:
      return EWealthType::kCrystal;
    default:
      return EWealthType::kNone;
  }
}

bool PayTokens(const StaticShopItem& row, int count) {
  if (row.obj_type() == EGameObjectType::kCrystalGoods) return true;
  ShopItemList& items = User().GetShopItemList();
  switch (row.unlock_type()) {
    case UnlockType::kDefault:
    case UnlockType::kCoin:
    case UnlockType::kBoutiqueGift:
      return items.UnlockForCoin(row.id(), count);
    case UnlockType::kGem:
      return items.UnlockForGem(row.id(), count, true);
    case UnlockType::kCompetition:
      return items.UnlockForCrystal(row.id(), count);
    default:
      return true;
  }
}

void TellShortage(UnlockType type) {
  if (type == UnlockType::kCompetition) return ShowTip(EStringId::kNotEnoughCrystals);
  if (type == UnlockType::kCoin) return ShowTip(EStringId::kNotEnoughCoins);
  OpenGemShop(false);
}

}  // namespace

bool EconomyManager::ConsumeEconomyForShop(EShopItemId id, Then done, Then cancelled, Vec2 position) {
  const Sale sale{PricedItem(id), done, cancelled, position};
  if (!sale.item) return false;
  if (sale.item->is_unlock()) {
    Call(done);
    return true;
  }
  // Without the message box only the steps that would show it are left out: a video still sells, and a price that
  // cannot be paid still cancels.
  MsgBoxView* box = Views().GetMsgBoxView();
  Verify(box);
  const auto tell = [box](EStringId text) {
    if (box) box->EnterMsgWithOk(text, {}, {}, false, true, true, true, EStringId::kNone);
  };

  const UnlockType type = sale.row().unlock_type();
  if (type == UnlockType::kCoin) AskPrice(box, sale, EWealthType::kCoin);
  if (type == UnlockType::kGem) AskPrice(box, sale, EWealthType::kGem);
  if (type == UnlockType::kVideo) SellForVideo(sale);
  if (type == UnlockType::kNotForSale) tell(EStringId::kNotForSale);
  if (type == UnlockType::kNotForSaleYet) tell(EStringId::kNotForSaleYet);
  if (type == UnlockType::kBoutiqueGift) tell(EStringId::kOnlyAsGift);
  return false;
}

bool EconomyManager::ConsumeTokenForItem(EShopItemId id, int count, Then done, Then cancelled, Vec2 position) {
  const Sale sale{PricedItem(id), done, cancelled, position};
  if (!sale.item) return false;
  Verify(Views().GetMsgBoxView());
  const StaticShopItem& row = sale.row();
  if (const EWealthType currency = TokenCurrency(row);
      currency != EWealthType::kNone && IsShort(*sale.item, currency, count)) {
    TellShortage(row.unlock_type());
    Call(cancelled);
    return false;
  }

  // The collector counts a collectible once it is bought: an unlock that the list refused bought nothing.
  const bool is_new_collectible = !sale.item->is_unlock() && row.obj_type() == EGameObjectType::kCollectible;
  const bool paid = PayTokens(row, count);
  if (paid && is_new_collectible) RuntimeInfo::SharedRuntimeInfo().HandleAchievement(EAchievementType::kCollector, 1);
  sale.Finish(paid);
  return paid;
}
