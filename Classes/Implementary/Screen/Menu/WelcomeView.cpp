#include "Classes/Implementary/Screen/Menu/WelcomeView.h"

#include <optional>

#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"

using namespace engine;
using namespace hub;

namespace {

constexpr Color kGemOutline{32, 164, 232};
constexpr Color kCoinOutline{207, 139, 104};

struct Greeting {
  int reward_id;
  // kNone keeps the layout's words.
  EStringId title;
  EStringId tips;
  bool (EconomyManager::*pay)(const Callback& done, Node* from);
};

// A type that is neither greeting has none: no words, no gift.
std::optional<Greeting> GreetingFor(EUIWelcomeType type) {
  using enum EStringId;
  if (type == EUIWelcomeType::kSpacialDay)
    return Greeting{RewardList::kSpecialDayReward, kNone, kNone, &EconomyManager::GetSpacialDayReward};
  if (type != EUIWelcomeType::kVersionUpdate) return std::nullopt;
  if (User().NeedThankUser())
    return Greeting{RewardList::kThanksReward, kThanksTitle, kThanksTips, &EconomyManager::GetUserThanksReward};
  return Greeting{RewardList::kVersionReward, kUpdateWelcomeTitle, kUpdateWelcomeTips,
                  &EconomyManager::GetVersionReward};
}

}  // namespace

void WelcomeView::InitView(Node* root) {
  BindPopup(root, "WelcomeView", "Panel_welcome");
  Bind(img_info_, dialog(), "Image_info");
  Bind(text_title_, img_info_, "Text_title");
  Bind(text_tips_, img_info_, "Text_tips");
  Bind(node_reward_, img_info_, "Node_reward");
  set_back_control(Bind(btn_start_, img_info_, "Button_start"));
  Bind(text_date_, img_info_, "Text_date");
  AddChef(ani_npc_, GetChild(img_info_, "Node_npc"), EAniId::kChefEncourage);
}

void WelcomeView::RefreshTexts() { SetText(btn_start_, "Text_words", EStringId::kOk); }

bool WelcomeView::EnterWelcomeMenu(EUIWelcomeType type, Callback done, const Callback& /*cancelled*/) {
  if (!OpenPopup({.refuse_if_menu_open = true})) return false;
  RefreshWelcomeMenu(type);
  show_ani_welcome_npc();
  PlayChef(ani_npc_, EAniId::kChefEncourage, true);
  OfferButton(btn_start_, [this, type, done = std::move(done)] { TakeGift(type, done); });
  return true;
}

void WelcomeView::RefreshWelcomeMenu(EUIWelcomeType type) {
  SetChildrenVisible(node_reward_, {"Image_energy", "Image_gem", "Image_prop1", "Image_prop2"}, false);
  hide_text_welcome_date();
  const std::optional<Greeting> greeting = GreetingFor(type);
  if (!greeting) return;
  // Their rows say whether these texts may shrink to their boxes.
  if (greeting->title != EStringId::kNone) {
    SetText(text_title_, greeting->title, false);
    SetText(text_tips_, greeting->tips, false);
  }
  if (const RewardInfo* gift = User().GetRewardList().reward(greeting->reward_id)) ShowGift(*gift);
}

void WelcomeView::ShowGift(const RewardInfo& gift) {
  if (gift.GetRewardEnergyProp()) {
    GetChild(node_reward_, "Image_energy").Show();
    SetChildText(node_reward_, "Image_energy/Text_time", gift.GetRewardEnergyTimeStr());
  }

  // There is one cell for money, and gems come first.
  const bool gems = gift.GetRewardGem() > 0;
  if (gems || gift.GetRewardCoin() > 0) {
    const auto money = GetChild<ImageView>(node_reward_, "Image_gem");
    const auto amount = GetChild<Text>(money, "Text_nun");
    money.Show();
    if (!gems) RefreshImageResId(money, EResId::kCoinPile);
    SetText(amount, gems ? gift.GetRewardGemStr() : gift.GetRewardCoinStr());
    amount->SetOutline(gems ? kGemOutline : kCoinOutline, amount->outline_width());
  }

  for (int index = 0; index < 2; ++index) {
    const FunctionPropInfo* booster = gift.GetRewardProp(index, true);
    // A booster row without its shop item has no icon, and reading one would crash. Our boosters are all sold, so
    // only a changed table leaves the cell hidden.
    if (!booster || !booster->GetShopItemInfo()) continue;
    const auto cell = GetNumberedChild<ImageView>(node_reward_, "Image_prop", index + 1);
    cell.Show();
    RefreshImageRes(cell, booster->GetShopItemInfo()->GetIconStaticRes());
    SetChildText(cell, "Text_nun", gift.GetRewardPropNumStr(index, true));
  }
}

void WelcomeView::TakeGift(EUIWelcomeType type, const Callback& done) {
  btn_start_->set_enabled(false);
  const std::optional<Greeting> greeting = GreetingFor(type);
  if (!greeting) return;
  const Callback close = Guard([this, done] {
    ExitWelcomeMenu([done] {
      Call(done);
      Runtime().FindChapterLevelKey(false, true);
    });
  });
  // Without its reward row the economy pays nothing and never hands back; the popup, whose start is now off and whose
  // back key presses that start, would hold the map for good. It closes as after a gift.
  if (!(Economy().*greeting->pay)(close, node_reward_)) close();
}
