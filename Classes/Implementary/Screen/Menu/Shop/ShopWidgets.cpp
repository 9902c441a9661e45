/*
 * Draws the parts that several shop pages have in common: buttons, turning lights, badges, gem
 * cards and the subscription page. The functions keep no state of their own; they find a node's
 * children by name and fill them from the shared purchase, reward and text tables. Gem cards need
 * an order of calls: HideBadges first, because ShowGemPack only ever shows a badge, and
 * EaseInBadges last, because it passes over hidden ones. On the subscription page SetClubTexts
 * writes the words, ArmClubLinks makes the links work, and RemoveLinkUnderlines takes back only
 * their underlines.
 */
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"

#include <array>
#include <cmath>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EWealthType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/Shop/ESubPurchaseType.h"
#include "Classes/Implementary/Screen/Msgbox/WebBoxView.h"
#include "Classes/Implementary/Screen/SpineTools.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace shop {
namespace {

constexpr Color kGreyOutline{128, 128, 128};
constexpr float kOutlineWidth = 3;
constexpr float kLightTurnSeconds = 5;
// ShowGemPack picks from this list by index, 0 for hot and 1 for discounted, so the order matters.
constexpr std::array kBadges = {"Image_hot", "Image_discounts"};

// One link of the subscription page: the text widget, its words, and the file that a touch opens
// in the web box.
struct Link {
  const char* widget;
  EStringId words;
  const char* file;
};
// SetClubTexts, ArmClubLinks and RemoveLinkUnderlines all run over this table, so a new link needs
// one entry here and a widget of that name on every page they are called for.
constexpr std::array<Link, 3> kLinks{{
    {"Text_autorenew", EStringId::kSubscriptionTerms, "html/subscription.txt"},
    {"Text_privacy", EStringId::kPrivacyPolicy, "html/tarvolinprivacypolicy.txt"},
    {"Text_instruction", EStringId::kTermsOfUse, "html/tarvolintermsofuse.txt"},
}};

std::string ConstantText(EConstantID id) { return std::to_string(ConstantTbl::SharedConstantTbl().constant_value(id)); }

// Sizes the text to its lines, so that the list scrolls over all of them.
void SetPolicyText(const Node* page) {
  const auto list = ViewLogic::GetChild<ListView>(page, "ListView_Policy");
  const auto policy = ViewLogic::GetChild<Text>(list, "Text_policy");
  // The text's height is free: our text box shrinks its font to fit its height, so the list's own height stands in
  // until the text has its lines. It is shrunk only when the string table marks the string for it.
  policy->set_content_size({list->width(), list->height()});
  ViewLogic::SetText(policy, EStringId::kClubPolicy, false, true);
  // The line count is right only now that the text has its width and its words. Rounding up keeps
  // the last line whole: 7 lines of 22.5 make 157.5, and the box becomes 158 high.
  policy->set_content_size(
      {list->width(), std::ceil(static_cast<float>(policy->line_count()) * policy->line_height())});
  // The item has changed its height since the list last placed it, so the list has to lay out its
  // items again.
  list->ArrangeItems();
}

}  // namespace

ActionCollection& Motion() { return Common::SharedActionCollection(); }

PlayerInfo& Player() { return User().GetPlayerInfo(); }

void SetUsable(Widget* button, std::string_view label, bool usable, Color outline) {
  if (!button) return;
  button->set_enabled(usable);
  // The gem picture on the button is greyed along with it, by its own call. The cast only gives
  // both entries of the list the same type.
  for (Node* node : {static_cast<Node*>(button), button->GetChildByName("Image_gem")}) hub::SetGrey(node, !usable);
  ViewLogic::GetChild<Text>(button, label)->SetOutline(usable ? outline : kGreyOutline, kOutlineWidth);
}

void Arm(Widget* button, const Callback& action) {
  ViewLogic::ResetControl(button);
  ViewLogic::AddClickListener(button, action);
}

void EaseInButton(Widget* button) { Motion().UIBtnEaseIn(button, kDefaultDelay, true, true); }

void EaseInSticker(Widget* sticker) { Motion().UICloseBtnEaseIn(sticker, kDefaultDelay, true, true); }

void EaseInBadge(Widget* badge, float delay) {
  if (!badge || !badge->visible()) return;
  // An earlier animation may have been cut off halfway; the pop has to start from full scale, not
  // from what was left.
  badge->set_scale(1);
  Motion().UIRewardBtnEaseIn(badge, delay, true);
}

void TurnLight(Node* light, bool on) {
  if (light) light->set_visible(on);
  SpinLight(light, on);
}

void SpinLight(Node* light, bool on) {
  if (!light) return;
  // Without this, repeated calls would pile up endless rotations on the same light. It ends every
  // other action on the light too.
  light->StopAllActions();
  on ? Motion().NodeRotate(light, kLightTurnSeconds, ActionCollection::kForever) : light->set_rotation(0);
}

void CountDown(Text* text, const std::string& value, float delay, const Callback& again) {
  if (!text) return;
  ViewLogic::SetText(text, value);
  // The timer hangs on the text itself, so this drops the one before. Otherwise each new call
  // would add a timer and `again` would run several times over.
  text->StopAllActions();
  ViewLogic::DelayTimeFunc(delay, again, text);
}

void ShowPropIcon(ImageView* icon, const FunctionPropInfo& prop) {
  if (const ShopItemInfo* item = prop.GetShopItemInfo()) ViewLogic::RefreshImageRes(icon, item->GetIconStaticRes());
}

void ShowProductIcon(ImageView* icon, const PurchaseInfo& product) {
  // A product without a shop item leaves the picture as it was.
  if (const ShopItemInfo* item = product.GetShopItemInfo()) ViewLogic::RefreshImageRes(icon, item->GetIconStaticRes());
}

// Goes from the booster to its shop item and on to that item's price. A gap anywhere on the way
// gives 0, so 0 can mean that no price is known, not that the booster is free.
int PropGemPrice(const FunctionPropInfo& prop) {
  const ShopItemInfo* item = prop.GetShopItemInfo();
  const EconomyInfo* price = item ? item->GetEconomyInfo() : nullptr;
  return price ? price->GetConsume(EWealthType::kGem) : 0;
}

void ShowEnergyBonus(Node* row, const PurchaseInfo& product) {
  if (!row) return;
  const RewardInfo* reward = product.GetRewardInfo();
  const FunctionPropInfo* energy = reward ? reward->GetRewardEnergyProp() : nullptr;
  // Set both ways, so that a card drawn again for another product does not keep the earlier one's
  // row.
  row->set_visible(energy != nullptr);
  if (energy) ViewLogic::SetChildText(row, "Text_time", energy->GetEnergyTimeStr(1));
}

void ShowGemPack(Node* card, Node* board, const PurchaseInfo& pack, bool energy_row_optional) {
  ShowProductIcon(ViewLogic::GetChild<ImageView>(card, "Image_base/Image_icon"), pack);
  ViewLogic::SetChildText(card, "Text_get", pack.GetProductGemStr());
  ViewLogic::SetChildText(card, "Button_pay/Text_pay", pack.GetPruchasePriceStr(), true);
  ShowEnergyBonus(ViewLogic::GetChild(card, "Image_base/Image_energy", !energy_row_optional), pack);

  // A plain pack leaves both badges untouched. A pack that is both hot and discounted gets the hot
  // badge alone.
  if (!pack.IsHotPurchase() && !pack.IsDiscountPurchase()) return;
  const auto badge = ViewLogic::GetChild(board, kBadges.at(pack.IsHotPurchase() ? 0 : 1));
  badge.Show();
  if (!badge->parent()) return;
  // The badge and the button may have different parents, so the button's place goes through world
  // coordinates: at world x 500, under an unscaled parent that starts at 120, the badge gets x
  // 380. Its height stays as laid out.
  const Vec2 pay = badge->parent()->ConvertToNodeSpace(ViewLogic::GetChild(card, "Button_pay")->WorldPosition());
  badge->set_position_x(pay.x);
}

void SetGemCardTexts(const Node* card, bool energy_row_optional) {
  ViewLogic::SetText(ViewLogic::GetChild<Text>(card, "Image_base/Image_energy/Text_words", !energy_row_optional),
                     EStringId::kUnlimitedShort, true);
}

void SetBadgeTexts(const Node* board) {
  ViewLogic::SetText(board, "Image_hot", "Text_words", EStringId::kHot, true);
  ViewLogic::SetText(board, "Image_discounts", "Text_words", EStringId::kBestValue, true);
}

void HideBadges(const Node* board) {
  for (const char* name : kBadges) ViewLogic::GetChild(board, name).Hide();
}

void EaseInBadges(const Node* board, float delay) {
  for (const char* name : kBadges) EaseInBadge(ViewLogic::GetChild<Widget>(board, name), delay);
}

Skeleton* AddHostChef(const Node* page) {
  Skeleton* chef =
      Common::SharedSpineTools().AddAnimation(EAniId::kChefIdle, ViewLogic::GetChild(page, "Node_npc"), {0, 0}, true);
  Verify(chef);
  return chef;
}

void SetClubTexts(const Node* page, bool reward_texts_optional) {
  ViewLogic::SetText(page, "Text_title", EStringId::kClubTitle, true);
  for (const Link& link : kLinks) ViewLogic::SetText(page, link.widget, link.words, true);
  SetPolicyText(page);

  const RewardInfo* reward = User().GetRewardList().reward(RewardList::kSubscriberReward);
  const FunctionPropInfo* energy = reward ? reward->GetRewardEnergyProp() : nullptr;
  // Without the reward the page still gets its texts, with 0 gems and 0 hours.
  const std::string gems = reward ? reward->GetRewardGemStr() : "0";
  constexpr int kMinutesPerHour = 60;
  // Whole hours only, rounded down: 90 minutes show as 1 and 45 as 0.
  const std::string hours = std::to_string(energy ? energy->GetEnergyMinutes() / kMinutesPerHour : 0);
  const GameStringTbl& texts = GameStringTbl::SharedGameStringTbl();
  const auto reward_text = [page, reward_texts_optional](std::string_view path) {
    // The flag is turned round because the last argument of GetChild says whether the child is
    // required.
    return ViewLogic::GetChild<Text>(page, path, !reward_texts_optional);
  };
  ViewLogic::SetText(reward_text("Image_reward_gem/Text_gem"), "X " + gems);
  ViewLogic::SetText(reward_text("Image_reward_energy/Text_energy"), "X " + hours + "h");
  // Values and markers pair up in order: hours replace "#", gems "^", the free gems factor "&" and
  // the work changes "*". Swapping two on one side alone would put the numbers in the wrong
  // places.
  const std::string benefits =
      texts.sign4_str(EStringId::kClubRewards, hours, gems, ConstantText(EConstantID::kSubscriberFreeGemsFactor),
                      ConstantText(EConstantID::kSubscriberDayWorkChanges), "#", "^", "&", "*");
  ViewLogic::SetText(reward_text("Text_reward"), benefits, true, true);
}

void ArmClubLinks(const Node* page) {
  for (const Link& link : kLinks) {
    const auto text = ViewLogic::GetChild<Text>(page, link.widget);
    text->set_underline(1);
    // The file's name is copied into the listener, and the web box is looked up only at the touch;
    // if there is none then, the touch does nothing.
    ViewLogic::AddTouchListenerNormal(text, [file = link.file] {
      if (WebBoxView* box = Views().GetWebBoxView()) box->EnterWebViewWithUrl(file);
    });
  }
}

void RemoveLinkUnderlines(const Node* page) {
  for (const Link& link : kLinks) ViewLogic::GetChild<Text>(page, link.widget)->set_underline(0);
}

std::string TrialPriceText() {
  const PurchaseInfo* week =
      User().GetPurchaseList().GetPurchaseInfoForType(PurchaseSubTypeOf(ESubPurchaseType::kWeek));
  // With no weekly product there is no price to quote, and the callers get an empty text to show.
  if (!week) return {};
  return GameStringTbl::SharedGameStringTbl().sign2_str(EStringId::kFreeTrialTips,
                                                        ConstantText(EConstantID::kSubscriptionTrialDays),
                                                        week->GetPruchasePriceStr(), "#", "^");
}

}  // namespace shop
