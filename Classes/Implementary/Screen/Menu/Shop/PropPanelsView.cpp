#include "Classes/Implementary/Screen/Menu/Shop/PropPanelsView.h"

#include <memory>
#include <utility>

#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/EMovementEvent.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/LoadingBar.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace shop;

namespace {

// Where the present batch stands in Image_info: beside the next level's, or alone.
constexpr float kBatchBesideX = 90;
constexpr float kBatchAloneX = 205;
constexpr int kTipsTitleFont = 40;
constexpr int kTipsFont = 28;
constexpr std::array kLevelMarkNames = {"Image_lv1", "Image_lv2", "Image_lv3", "Image_lv4", "Image_lv5"};

struct LevelMark {
  void (PropPanelsView::*show)();
  void (PropPanelsView::*hide)();
};
constexpr std::array<LevelMark, kLevelMarkNames.size()> kLevelMarks{{
    {&PropPanelsView::show_node_cake_menu_lv1, &PropPanelsView::hide_node_cake_menu_lv1},
    {&PropPanelsView::show_node_cake_menu_lv2, &PropPanelsView::hide_node_cake_menu_lv2},
    {&PropPanelsView::show_node_cake_menu_lv3, &PropPanelsView::hide_node_cake_menu_lv3},
    {&PropPanelsView::show_node_cake_menu_lv4, &PropPanelsView::hide_node_cake_menu_lv4},
    {&PropPanelsView::show_node_cake_menu_lv5, &PropPanelsView::hide_node_cake_menu_lv5},
}};

// The screen's buttons come back unless another menu is still open: a cake panel may outlive the shop it opened over
// (the back key closes the shop first), and the buttons stay hidden while any menu shows. The booster tips take the
// back key before the shop, so they never outlive it. Answers whether the panel slides out, sounding `sound`.
bool CloseCakePanel(Widget* panel, Node* bg, EAudioId sound = kMenuInSound) {
  return ViewLogic::MenuOut(panel, bg, {}, sound, true, true);
}

void ExplainNoCakes() {
  if (Player().IsCurCakeLvMax()) {
    return hub::Tell(EStringId::kTopLevelReached, nullptr, nullptr, false, true, true, true, EStringId::kNone);
  }
  hub::Tell(EStringId::kCakesNotReady, nullptr, nullptr, true, false, true, true, EStringId::kNone);
}

}  // namespace

void PropPanelsView::BindPanels(Node* root) {
  Bind(tips_panel_, root, "Panel_prop_tips");
  Bind(tips_bg_, tips_panel_, "Image_bg");

  Bind(cake_panel_, root, "Panel_cake");
  Bind(cake_bg_, cake_panel_, "Image_bg");
  Bind(cake_close_, cake_bg_, "Image_close");
  const auto levels = GetChild(cake_bg_, "Image_lv");
  for (std::size_t index = 0; auto& mark : cake_level_marks_) Bind(mark, levels, kLevelMarkNames.at(index++));
  Bind(cake_current_, cake_bg_, "Image_info/Image_icon_cur");
  Bind(cake_next_, cake_bg_, "Image_info/Image_icon_next");
  cake_level_up_.InitObj(Bind(cake_level_up_button_, cake_bg_, "Button_levelup"), true);
  cake_get_.InitObj(Bind(cake_get_button_, cake_bg_, "Button_get"), true);
  cake_batch_.InitObj(GetChild(cake_current_, "Text_cur_num"), true);
  cake_grade_up_.InitAniEventObj(GetChild<Armature>(cake_bg_, "Image_lv/ani_gradeup"), true);

  Bind(store_panel_, root, "Panel_cake_less");
  Bind(store_bg_, store_panel_, "Image_bg");
  Bind(store_close_, store_bg_, "Image_close");
  Bind(store_get_, store_bg_, "Button_get");
}

void PropPanelsView::RefreshData() {
  hide_prop_tips();
  hide_cake_menu();
  hide_cake_store_menu();
}

void PropPanelsView::Open() {
  AddTouchListenerNormal(tips_panel_, [this] { ExitShipTips(); });
  AddTouchListenerNormal(cake_panel_, [this] { ExitCakeMenu(); });
  AddTouchListenerNormal(store_panel_, [this] { ExitCakeStore(); });
  AddTouchListener(cake_close_, [this] { ExitCakeMenu(); });
  AddTouchListener(store_close_, [this] { ExitCakeStore(); });
  AddClickListener(cake_level_up_button_, [this] { LevelUpCake(); });
  AddClickListener(cake_get_button_, [this] { HandleCakeGet(true); });
  AddClickListener(store_get_, [this] { HandleCakeGet(false); });
}

void PropPanelsView::RefreshTexts() {
  if (const FunctionPropInfo* cake = Player().GetCurCakeProp())
    SetChildText(cake_bg_, "Image_title/Text_title", cake->GetPropName(), true);
  SetText(cake_next_, "Text_info_words", EStringId::kNextLevel, true);
  SetText(cake_bg_, "Text_num_words", EStringId::kInStock, true);
  SetText(cake_level_up_button_, "Text_words", EStringId::kUpgrade, true);
  SetText(cake_get_button_, "Text_words", EStringId::kGet, true);
  SetText(store_bg_, "Image_title", "Text_title", EStringId::kCakeStoreTitle, true);
  SetText(store_get_, "Text_words", EStringId::kGet, true);
}

bool PropPanelsView::CloseAllUI() {
  const bool was_open = is_show_cake_menu();
  hide_cake_menu();
  return was_open;
}

bool PropPanelsView::OnBackKeyPressed() {
  if (is_show_prop_tips()) {
    tips_panel_->Press();
  } else if (is_show_cake_store_menu()) {
    store_close_->Press();
  } else if (is_show_cake_menu()) {
    cake_close_->Press();
  } else {
    return false;
  }
  return true;
}

void PropPanelsView::EnterShopTips(FunctionPropInfo* prop) {
  if (!prop || !MenuIn(tips_panel_, tips_bg_)) return;
  RefreshPropShopTips(prop);
  EaseInButton(GetChild<Widget>(tips_bg_, "Button_pay"));
}

void PropPanelsView::ExitShipTips() { MenuOut(tips_panel_, tips_bg_, {}, kMenuInSound); }

void PropPanelsView::RefreshPropShopTips(FunctionPropInfo* prop) {
  const auto pay = GetChild<Widget>(tips_bg_, "Button_pay");
  ShowPropIcon(GetChild<ImageView>(tips_bg_, "Image_base/Image_icon"), *prop);
  SetChildText(tips_bg_, "Image_num/Text_num", std::to_string(prop->GetStack()));
  SetText(GetChild<Text>(tips_bg_, "Image_title/Text_title"), prop->GetPropName(), true, false, kTipsTitleFont);
  SetText(GetChild<Text>(tips_bg_, "Text_tips"), prop->GetPropDescribe(), true, false, kTipsFont);
  SetChildText(pay, "Text_pay", std::to_string(PropGemPrice(*prop)));
  SetChildText(pay, "Text_get", prop->GetBuyNumStr(), true);

  Arm(pay, [this, prop, pay] {
    pay->set_enabled(false);
    const auto bought = [this, prop] {
      RefreshPropShopTips(prop);
      if (ShopView* view = shop_view()) view->RefreshShop(EShopMenuType::kProp, false);
    };
    // Short of gems, the economy manager runs neither continuation: it turns the shop to its gems, and the shop sounds
    // that turn with the very sound of the tips' closing. Both at once played it twice for one tap, so the shop's is
    // kept, as the answer to the purchase, and the tips slide out silently. A purchase that failed otherwise runs its
    // cancel and opens nothing: the tips then sound their own closing.
    const auto cancelled = std::make_shared<bool>(false);
    const auto refused = [pay, cancelled] {
      *cancelled = true;
      pay->set_enabled(true);
    };
    if (Economy().BuyFunctionProp(prop, Guard(bought), Guard(refused), pay)) return;
    if (*cancelled) return ExitShipTips();
    MenuOut(tips_panel_, tips_bg_, {}, EAudioId::kNone);
  });
}

void PropPanelsView::EnterCakeMenu() {
  if (!MenuIn(cake_panel_, cake_bg_)) return;
  RefreshCakeMenu();
  EaseInCakeButtons();
  EaseInSticker(cake_close_);
}

void PropPanelsView::EaseInCakeButtons() {
  hide_btn_cake_menu_levelup();
  hide_btn_cake_menu_get();
  const auto ease_in = [](GameObject& object, Button* button) {
    object.SetVisible(true);
    if (!button) return;
    button->set_enabled(true);
    EaseInButton(button);
  };
  if (!Player().IsCurCakeLvMax()) ease_in(cake_level_up_, cake_level_up_button_);
  if (Player().IsCurCakeGetRewardTimeOut()) ease_in(cake_get_, cake_get_button_);

  const bool both = cake_level_up_.IsVisible() && cake_get_.IsVisible();
  if (!cake_level_up_.IsVisible() && !cake_get_.IsVisible()) return;
  // A single button sits in the middle of the menu; the hidden one is placed and skinned with it.
  for (const auto& [object, button] : {std::pair<GameObject*, Button*>{&cake_level_up_, cake_level_up_button_},
                                       std::pair<GameObject*, Button*>{&cake_get_, cake_get_button_}}) {
    if (!button) continue;
    if (both) {
      object->GoInitialPos();
    } else {
      button->set_position_x(cake_bg_->width() / 2);
    }
    RefreshBtnMoreObviousSkin(button);
  }
}

void PropPanelsView::ExitCakeMenu() { CloseCakePanel(cake_panel_, cake_bg_); }

void PropPanelsView::RefreshCakeMenu() {
  const PlayerInfo& player = Player();
  hide_ani_cake_menu_levelup();
  RefreshCakeLevelMarks();

  player.IsCurCakeLvMax() ? hide_node_cake_menu_nextlv() : show_node_cake_menu_nextlv();
  cake_current_->set_position_x(cake_next_.visible() ? kBatchBesideX : kBatchAloneX);
  if (cake_next_.visible()) {
    SetChildText(cake_next_, "Text_next_num", std::to_string(player.GetNextCakeProductNum()));
    SetChildText(cake_level_up_button_, "Text_cost", std::to_string(player.GetNextCakeGradeUpCost()));
  }
  const std::string batch = std::to_string(player.GetCurCakeProductNum());
  SetText(cake_batch_.text_node(), batch);
  SetChildText(cake_get_button_, "Text_num", batch);
  SetChildText(cake_bg_, "Text_num", player.GetCurCakeNumStr());
}

void PropPanelsView::RefreshCakeLevelMarks() {
  const auto bubble = GetChild(cake_bg_, "Image_lv/Image_tips");
  SetChildText(bubble, "Text_tips", Player().GetCurCakeLevelStr());

  const int level = Player().cur_cake_lv();
  for (const LevelMark& mark : kLevelMarks) (this->*mark.hide)();
  if (level < 1 || level > kCakeLevels) return;
  for (int index = 0; index < level; ++index) (this->*kLevelMarks.at(index).show)();
  const float x = cake_level_marks_.at(level - 1)->position_x();
  bubble->set_position_x(x);
  if (Node* burst = cake_grade_up_.node()) burst->set_position_x(x);
}

void PropPanelsView::LevelUpCake() {
  const auto onSuccess = [this] { PlayCakeLevelUp(); };
  // Too few gems: the economy manager has shown its tip, and the gems are for sale in the shop. The shop sounds as it
  // turns to its gems (or slides in) with the very sound of the menu's closing; both at once played it twice for one
  // tap, so the shop's is kept, as with a booster bought from its tips, and the menu slides out silently.
  const auto onFail = [this] {
    ShopView* view = shop_view();
    CloseCakePanel(cake_panel_, cake_bg_, view ? EAudioId::kNone : kMenuInSound);
    if (view) view->EnterShop(EShopMenuType::kGem, false);
  };
  Economy().LevelUpCake(onSuccess, onFail);
}

void PropPanelsView::PlayCakeLevelUp() {
  if (ShopView* view = shop_view()) view->RefreshCakeBtn();
  RefreshCakeMenu();
  show_ani_cake_menu_levelup();
  cake_grade_up_.PlayMovementEventAni(EAniId::kCakeGradeUp, [this](EMovementEvent event) {
    if (event != EMovementEvent::kComplete) return;
    hide_ani_cake_menu_levelup();
    if (Player().IsCurCakeLvMax()) ExitCakeMenu();
  });
  Motion().VibrateNode(cake_batch_.node(), cake_batch_.initial_pos());
}

void PropPanelsView::EnterCakeStore() {
  if (!MenuIn(store_panel_, store_bg_)) return;
  RefreshCakeStore();
  // A collect from the store disables its button, and nothing else enables it: without this the store's next visit
  // would offer a collect button that never answers.
  store_get_->set_enabled(true);
  EaseInButton(store_get_);
  EaseInSticker(store_close_);
}

void PropPanelsView::ExitCakeStore() { CloseCakePanel(store_panel_, store_bg_); }

void PropPanelsView::RefreshCakeStore() {
  const PlayerInfo& player = Player();
  GetChild<LoadingBar>(store_bg_, "Image_info/Image_store/LoadingBar_store")
      ->set_percent(static_cast<float>(player.GetCurCakeNumPercent()));
  SetChildText(store_bg_, "Image_info/Text_num", player.GetCurCakeNumStr());
  SetChildText(store_bg_, "Text_tips", player.GetCurCakeRewardLessTips());
  SetChildText(store_get_, "Text_num", std::to_string(player.GetCurCakeLessReward()));
}

void PropPanelsView::HandleCakeGet(bool openStoreWhenFull) {
  const PlayerInfo& player = Player();
  if (openStoreWhenFull && player.IsCurCakeRewardLess()) return EnterCakeStore();
  if (!player.CanGetCurCakeReward()) return ExplainNoCakes();
  if (is_show_cake_store_menu()) return CollectCakes(store_get_, player.GetCurCakeLessReward());
  if (is_show_cake_menu()) CollectCakes(cake_get_button_, player.GetCurCakeProductNum());
}

void PropPanelsView::CollectCakes(Widget* button, int amount) {
  if (amount <= 0 || !button) return;
  button->set_enabled(false);
  Player().GetCurCakeReward();
  if (ShopView* view = shop_view()) view->CheckShopMark();
  if (FrameMenuView* hud = Views().GetMenuFrameView()) hud->CheckShopMark();

  const auto landed = [this] {
    if (ShopView* view = shop_view()) view->RefreshCakeBtn();
    // The cakes that land close the cake menu and the cake store over it at once, with one sound: two closings at
    // once played it twice for one landing. The menu's is kept, as the panel the store belongs to, and the store
    // slides out silently, unless the menu was already on its way out.
    const bool heard = is_show_cake_menu() && CloseCakePanel(cake_panel_, cake_bg_);
    if (is_show_cake_store_menu()) CloseCakePanel(store_panel_, store_bg_, heard ? EAudioId::kNone : kMenuInSound);
  };
  if (TutorView* overlay = Views().GetTutorView())
    overlay->RefreshPropGetAni(ToInt(EFunctionPropId::kCake), amount, Guard(landed), GetChild(button, "Image_icon"));
}
