// The gift tab: the sign-in strip that the sign-in view lends, the offer to remove the ads, and the gift packs.

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EPurchaseId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ListView.h"

using namespace engine;
using namespace shop;

namespace {

// BindGiftRows gives this name to the copied row and no_ads_row() finds the row by it, so both
// must use the constant.
constexpr const char* kNoAdsRowName = "EPrucahse_NoAds";
// The gift rows in the same list carry product ids as their tags, so this number must stay clear
// of every product id, or GetDaySignWidget could pick up a gift row instead of the strip.
constexpr int kDaySignTag = 5394552;
constexpr int kChinese = 1;
constexpr float kBadgeDelay = 0.5f;
// Must stay in ascending order for the binary search in ShowPropGrid, and each size needs a
// Panel_prop of that number under the row's reward panel. The last size also serves every count
// above it.
constexpr std::array kGridSizes = {3, 4, 6, 8};

// Shows the smallest grid that holds the reward's boosters, energy aside. The slots skip the energy booster too:
// counted among them, a pack that lists its energy first would show the energy twice (it has its own line) and leave
// its last booster out of the grid, so the row would not show what the pack gives.
void ShowPropGrid(const Node* contents, const RewardInfo* reward) {
  // A null reward counts as zero boosters: the grid of 3 is shown with its slots hidden.
  const int count = reward ? reward->GetRewardPropsSize(true) : 0;
  // The search leaves out the last size, so its result can be dereferenced for every count: 5
  // gives 6, 7 runs to the end of {3, 4, 6} and lands on 8, and 9 gives 8 as well, with the ninth
  // booster not drawn.
  const int slots = *std::lower_bound(kGridSizes.begin(), kGridSizes.end() - 1, count);
  for (const int size : kGridSizes) ViewLogic::GetNumberedChild(contents, "Panel_prop", size).SetVisible(size == slots);

  const auto grid = ViewLogic::GetNumberedChild(contents, "Panel_prop", slots);
  for (int index = 0; index < slots; ++index) {
    const auto slot = ViewLogic::GetNumberedChild<ImageView>(grid, "Image_prop", index + 1);
    // The test against `count` also keeps a null reward from being read, as its count is 0. The
    // `true` has to match the one in the size call, or index and count would refer to different
    // lists.
    const FunctionPropInfo* prop = index < count ? reward->GetRewardProp(index, true) : nullptr;
    slot.SetVisible(prop != nullptr);
    if (!prop) continue;
    ShowPropIcon(slot, *prop);
    ViewLogic::SetChildText(slot, "Text_get", reward->GetRewardPropNumStr(index, true));
  }
}

}  // namespace

// Builds the list from nothing: the offer to remove the ads first, then the packs in the
// catalogue's order. Emptying the list takes out a sign-in strip too, so the strip has to be added
// after this.
void ShopView::BindGiftRows() {
  // The templates are hidden before they are copied, so each copy has to be made visible by
  // itself.
  const auto append_copy = [this](std::string_view name) {
    Widget* row = GetChild<Widget>(pages_.node(), name)->Clone();
    row->set_visible(true);
    gift_list_->AddItem(row);
    return row;
  };
  gift_list_->RemoveAllItems();
  hide_img_shop_gift_template();
  hide_panel_noads_template();
  if (!User().isNoAds()) append_copy("Panel_noads_template")->set_name(kNoAdsRowName);

  // A pack the catalogue lacks has nothing to show nor to sell: its row is left out, and so are the rows that the
  // catalogue gives no pack for.
  const PurchaseList& purchases = User().GetPurchaseList();
  std::vector<int> ids;
  purchases.GetUsrShopGiftIds(ids);
  std::erase_if(ids, [&purchases](int id) { return purchases.GetPurchaseInfo(id) == nullptr; });
  Verify(ids.size() >= kGiftRows);
  for (std::size_t index = 0; GameObject & row : gift_rows()) {
    // With fewer packs than rows the remaining rows get no copy here; RefreshGiftShop passes over
    // a row that has no node.
    if (index == ids.size()) break;
    Widget* copy = append_copy("Panel_gift_template");
    // The tag is the row's only link to its product: RefreshGiftRow reads the id back from it.
    copy->set_tag(ids[index++]);
    row.InitObj(copy, true);
  }
}

void ShopView::show_img_shop_gift_template() const { GetChild(pages_.node(), "Panel_gift_template").Show(); }

void ShopView::hide_img_shop_gift_template() const { GetChild(pages_.node(), "Panel_gift_template").Hide(); }

void ShopView::show_panel_noads_template() const { GetChild(pages_.node(), "Panel_noads_template").Show(); }

void ShopView::hide_panel_noads_template() const { GetChild(pages_.node(), "Panel_noads_template").Hide(); }

// The row is missing for a player without ads and after RefreshNoAdsRow has removed it, so the
// lookup is an optional one and callers must check for null.
Bound<Widget> ShopView::no_ads_row() const { return GetChild<Widget>(gift_list_, kNoAdsRowName, false); }

void ShopView::RefreshGiftShop(bool /*refresh*/) {
  ShowPage(EShopMenuType::kGift);
  RefreshNoAdsRow();
  for (const GameObject& row : gift_rows()) {
    if (!row.is_node_null()) RefreshGiftRow(row.node());
  }
}

void ShopView::RefreshNoAdsRow() {
  Widget* row = no_ads_row();
  if (!row) return;
  PurchaseInfo* product = User().GetPurchaseList().GetPurchaseInfo(ToInt(EPurchaseId::kRemoveAds));
  // The row is taken out of the list, not hidden, and only BindGiftRows makes it again.
  if (User().isNoAds() || !product) return gift_list_->RemoveItem(gift_list_->IndexOf(row));

  const auto card = GetChild(row, "Image_bg");
  const auto icon = GetChild<ImageView>(card, "Image_icon");
  User().GetCurLangue() == kChinese ? RefreshImageResId(icon, EResId::kNoAdsChinese) : ShowProductIcon(icon, *product);
  SetChildText(card, "Button_pay/Text_pay", product->GetPruchasePriceStr(), true);
  AddClickListener(GetChild<Widget>(card, "Button_pay"), [this, product, card] {
    Buy(product, card, EShopMenuType::kGift,
        [] { hub::Tell(EStringId::kAdsRemoved, nullptr, nullptr, true, true, true, true, EStringId::kNone); });
  });
}

void ShopView::RefreshGiftRow(Node* row) {
  const PurchaseList& purchases = User().GetPurchaseList();
  PurchaseInfo* product = row ? purchases.GetPurchaseInfo(row->tag()) : nullptr;
  // The shop item is checked here because its name is read further down without another test. A
  // row that fails keeps whatever it showed before.
  if (!Verify(product && product->GetShopItemInfo())) return;

  const auto card = GetChild(row, "Image_bg");
  const auto contents = GetChild(card, "Panel_reward");
  ShowProductIcon(GetChild<ImageView>(card, "Image_icon"), *product);
  // The ribbons are consecutive resource ids in the order of the gift packs: a pack at index 2
  // gets kGiftRibbon + 2. A pack added to the catalogue needs its picture at the matching place.
  const auto ribbon = static_cast<EResId>(ToInt(EResId::kGiftRibbon) + purchases.GetGiftPurchaseIndex(product->id()));
  RefreshImageResId(GetChild<ImageView>(card, "Image_name"), ribbon);
  SetChildText(card, "Image_name/Text_name", product->GetShopItemInfo()->GetItemName(), true);
  SetChildText(contents, "Image_gem/Text_get", product->GetProductGemStr());
  ShowEnergyBonus(GetChild(contents, "Image_energy"), *product);
  ShowPropGrid(contents, product->GetRewardInfo());

  const auto pay = GetChild<Widget>(card, "Button_pay");
  SetChildText(pay, "Text_pay", product->GetPruchasePriceStr(), true);
  pay->set_scale(1);
  AddClickListener(pay, [this, product, card] { Buy(product, card, EShopMenuType::kGift); });

  const auto badge = GetChild<Widget>(card, "Image_discounts");
  // Visibility has to be settled before the animation, since EaseInBadge returns at once for a
  // hidden badge.
  badge.SetVisible(product->IsDiscountPurchase());
  EaseInBadge(badge, kBadgeDelay);
}

// An earlier strip is removed first, so that the list holds one strip at most and the lookup by
// tag stays unambiguous. Index 0 puts it above the offer to remove the ads.
void ShopView::AddDaySign(Widget* strip) {
  RemoveDaySign();
  strip->set_tag(kDaySignTag);
  gift_list_->InsertItem(strip, 0);
}

void ShopView::RemoveDaySign() {
  if (const Widget* strip = GetDaySignWidget()) gift_list_->RemoveItem(gift_list_->IndexOf(strip));
}

// Null when the list holds no strip, which RemoveDaySign relies on to do nothing.
Widget* ShopView::GetDaySignWidget() const { return dynamic_cast<Widget*>(gift_list_->GetChildByTag(kDaySignTag)); }
