/*
 * Opens and closes the map's shop, switches its tabs, and draws and sells the gem packs. EnterShop
 * brings the panel in and has RefreshShop hand the wanted tab to its draw method; ExitShop sends
 * the panel out, and OnShopClosed restores the screen behind it. The `entryFlag` and `onClosed` of
 * an opening travel between them in the close button's listener. A tab's EShopMenuType value is
 * its index in tabs_, in the layout table and in ShowPage's switch table, so all three must keep
 * one order. InitView has to come first, because the other methods work on the nodes that it
 * binds.
 */
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"

#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/EconomyFeatures.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/SettingMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/DaySignMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace shop;

namespace {

// Node names for one tab: `title` is looked up under the background, `page` under the pages node.
// `caption` is the string that RefreshTexts writes on the title.
struct TabLayout {
  const char* title;
  const char* page;
  EStringId caption;
};
// By EShopMenuType.
constexpr std::array<TabLayout, 4> kTabLayouts{{
    {"Image_title_gift", "ListView_gifts", EStringId::kGifts},
    {"Image_title_prop", "ScrollView_props", EStringId::kBoosters},
    {"Image_title_gem", "ScrollView_gems", EStringId::kGems},
    {"Image_title_sub", "Panel_sub_template", EStringId::kClub},
}};

constexpr Color kOpenTabOutline{28, 133, 236};
constexpr Color kClosedTabOutline{255, 126, 0};
constexpr float kTabOutlineWidth = 2;
constexpr float kBadgeDelay = 0.5f;
// A tab that is not open shrinks its icon and caption; the booster icon is drawn larger, and shrinks more.
constexpr float kClosedScale = 0.9f;
constexpr float kClosedPropIconScale = 0.8f;

}  // namespace

// The order matters: the panel, the background and the pages node are each looked up in the one
// before, and the lists must be bound before the rows that are searched for inside them.
void ShopView::InitView(Node* root) {
  VerifyRoot(root, "ShopView");
  Bind(panel_, root, "Panel_shop");
  Bind(bg_, panel_, "Image_bg");
  pages_.InitObj(GetChild(bg_, "Node_bg"), true);
  Bind(close_, bg_, "Image_back");
  Bind(gift_list_, pages_.node(), "ListView_gifts")->set_scroll_bar_color(SettingMenuView::kScrollBarColor);
  Bind(prop_list_, pages_.node(), "ScrollView_props")->set_scroll_bar_color(SettingMenuView::kScrollBarColor);
  Bind(gem_list_, pages_.node(), "ScrollView_gems");
  BindTabs();
  BindSubscription();
  BindPropRows();
  BindGemRows();
  BindGiftRows();
  BindPanels(root);
}

void ShopView::BindTabs() {
  static_assert(kTabLayouts.size() == kTabs);
  // The tabs and the layout table are walked in step, so the first tab gets the gift entry and the
  // fourth the subscription entry; the assertion stops the build if their lengths part.
  for (std::size_t index = 0; Tab & tab : tabs_) {
    const TabLayout& layout = kTabLayouts.at(index++);
    Bind(tab.title, bg_, layout.title);
    Bind(tab.selection, tab.title, "Image_select");
    // Pages start hidden, and ShowPage later reveals the one that is open.
    Bind(tab.page, pages_.node(), layout.page).Hide();
    tab.icon.InitObj(GetChild(tab.title, "Image_icon"), true);
    tab.caption.InitObj(Bind(tab.caption_text, tab.title, "Text_title"), true);
  }
}

// Gives each gem row its product id as its tag, counting from 1, so child number 3 carries tag 3.
// RefreshGemShop reads the tag back to find the pack, so renumbering the layout's children changes
// what a row sells.
void ShopView::BindGemRows() {
  for (int product_id = 1; GameObject & row : gem_rows()) {
    const auto gem = GetNumberedChild<Widget>(gem_list_, "Image_gem", product_id);
    gem->set_tag(product_id++);
    row.InitObj(gem, true);
  }
}

void ShopView::RefreshData() {
  PropPanelsView::RefreshData();
  hide_shop();
  hide_img_shop_gift_template();
  hide_panel_noads_template();
  hide_panel_sub_template();
  CheckShopMark();
  DaySignMenuView* sign_in = Views().GetDaySignMenuView();
  // Asked for only while the gift list holds no strip yet, so that refreshing the data again does
  // not request a second one.
  if (sign_in && !IsDaySignReady() && RuntimeInfo::SharedRuntimeInfo().CanShowDaySign()) sign_in->AddDaysSign();
  show_img_shop_sub_title();
  show_img_shop_sub_select();
}

void ShopView::Open() {
  PropPanelsView::Open();
  for (int index = 0; Tab & tab : tabs_) {
    // The type is computed once, when the listener is made, so each tab keeps its own value from 0
    // to 3. On a shop that is already showing, EnterShop then just plays the sound and draws the
    // tapped page.
    AddTouchListener(tab.title, [this, type = static_cast<EShopMenuType>(index++)] {
      if (type == EShopMenuType::kSubscription) is_refresh_shop_from_btn_ = true;
      EnterShop(type, true);
    });
  }
}

// The strip belongs to the sign-in view, so it leaves the list here, and no countdown keeps
// running on a label of a closed screen.
void ShopView::Close() {
  RemoveDaySign();
  StopCakeCountdown();
}

void ShopView::Dispose() { host_.Clear(); }

void ShopView::RefreshTexts() {
  const hub::LoadTimer timer("ShopView::RefreshText");
  PropPanelsView::RefreshTexts();
  for (std::size_t index = 0; Tab & tab : tabs_) SetText(tab.caption_text, kTabLayouts.at(index++).caption, true);
  for (const GameObject& row : prop_rows())
    SetText(GetChild<Text>(row.node(), "Button_get/Text_words", false), EStringId::kGet, true);
  for (const GameObject& row : gem_rows()) SetGemCardTexts(row.node(), true);
  SetBadgeTexts(gem_list_);
  for (const GameObject& row : gift_rows()) {
    // A gift row's wrapper may have no node, so it is tested before its children are looked up;
    // EnablePurchaseButtons makes the same test.
    if (row.is_node_null()) continue;
    SetText(row.node(), "Image_bg", "Panel_reward", "Image_energy", "Text_words", EStringId::kUnlimitedShort, true);
    SetText(row.node(), "Image_bg", "Image_discounts", "Text_words", EStringId::kBestValue, true);
  }
  if (const Node* row = no_ads_row()) SetText(row, "Image_bg", "Text_words", EStringId::kNoAdsWords, true);
  RefreshSubscriptionTexts();
}

bool ShopView::OnBackKeyPressed() {
  // Booster tips lie over the shop and take the key first, through the base class, which also
  // handles the key while the shop is hidden.
  if (is_show_prop_tips() || !is_show_shop()) return PropPanelsView::OnBackKeyPressed();
  // Pressing the button, instead of calling ExitShop, is what supplies the right arguments: only
  // the button's listener holds this opening's `entryFlag` and `onClosed`.
  close_->Press();
  return true;
}

void ShopView::EnterShop(const EShopMenuType& tab, bool entryFlag, const Callback& onClosed) {
  const auto unlock = [this] {
    UnlockShopBoard();
    UnlockPurchaseBtn();
  };
  // The board and the pay buttons stay locked until the panel has come in, so a tap during the
  // motion cannot buy or switch tabs. An open shop has no motion to wait for and is unlocked at
  // once.
  LockShopBoard();
  LockPurchaseBtn();
  User().GetPurchaseList().CheckPurchaseInfo();

  if (is_show_shop()) {
    unlock();
    SoundMenu(kMenuInSound);
  } else {
    MenuIn(panel_, bg_, unlock, kMenuInSound, false, true, {}, true);
    ResetControl(close_);
    // Armed anew at each opening, because the listener captures the arguments of that opening.
    AddTouchListener(close_, [this, entryFlag, onClosed] { ExitShop(entryFlag, onClosed); });
    EaseInSticker(close_);
    CollectFeature(EGrowthFeatureId::kShopOpen,
                   FeatureValues()
                       .WithFlag(EGrowthParamId::kShopEnterFlag, entryFlag)
                       .WithLastLevel()
                       .WithFlag(EGrowthParamId::kHasProgressActivity, IsAnyActivityInProgress()));
    // Starts the stay that ExitShop ends and reports. Changing tabs does not reach this line, so
    // one stay covers the whole visit.
    User().StartCurStayTime();
  }
  RefreshShop(tab, true);
}

void ShopView::ExitShop(bool entryFlag, const Callback& onClosed) {
  RemoveLinkUnderlines(subscription_);
  // A shop that refuses to leave because it is still popping in is unlocked again when it has popped in.
  LockShopBoard();
  LockPurchaseBtn();
  MenuOut(
      panel_, bg_, [this, onClosed] { OnShopClosed(onClosed); }, kMenuOutSound, true, true);
  // A booster that was marked but not reached by a draw would otherwise jump at some later
  // opening.
  EraseProp();
  // With the helper's closing this is one press, heard once; a close that the helper refuses (a second press while
  // the shop still slides) is heard here.
  SoundMenu(kMenuOutSound);
  // Without a stay to end there is nothing to report, so the close feature is skipped.
  if (!User().EndCurStayTime()) return;
  CollectFeature(EGrowthFeatureId::kShopClose,
                 FeatureValues()
                     .WithFlag(EGrowthParamId::kShopEnterFlag, entryFlag)
                     .With(EGrowthParamId::kShopLongStay, User().GetFeatureParamIndexFromCurStaySec()));
}

// Runs once the panel has gone out. The scales go back to 1 for the next opening, and `onClosed`
// is called before the frame's player info and buttons return and before the chapter panel may
// open again. That panel opens only if it asked to be shown and a chapter is still selected.
void ShopView::OnShopClosed(const Callback& onClosed) {
  bg_->set_scale(1);
  pages_.GoScale({1, 1});
  StopCakeCountdown();
  Call(onClosed);

  if (FrameMenuView* hud = Views().GetMenuFrameView()) {
    hud->show_node_player_info();
    hud->show_img_achievement();
    hud->show_img_setting();
  }
  RuntimeInfo& runtime = RuntimeInfo::SharedRuntimeInfo();
  GameChapterView* panel = Views().GetChapterView();
  if (panel && panel->is_need_show_chapter() && runtime.GetSelectChapterInfo())
    panel->EnterChapterInfo(runtime.cur_chapter_cls_id(), panel->cur_page(), 0);
  runtime.CheckNewUserGiftMenuForShopStay({});
}

void ShopView::RefreshShop(const EShopMenuType& tab, bool refresh) {
  // Whatever tab comes next, the old countdown stops first; drawing the booster tab starts a new
  // one if a cake is still in the making.
  StopCakeCountdown();
  switch (tab) {
    case EShopMenuType::kGift:
      return RefreshGiftShop(refresh);
    case EShopMenuType::kProp:
      return RefreshPropShop(refresh, 0);
    case EShopMenuType::kSubscription:
      is_refresh_shop_from_btn_ = false;
      return RefreshSubsShop(refresh);
    // Gems are the fallback: kGem and any value without a case of its own land here.
    default:
      return RefreshGemShop(refresh);
  }
}

void ShopView::ShowPage(EShopMenuType open) {
  const float closed_icon_scale = open == EShopMenuType::kProp ? kClosedPropIconScale : kClosedScale;
  // Pointers to the named show and hide methods, so that one loop can switch all the tabs. The
  // entries must stand in the order of tabs_, since the loop pairs them by index.
  struct Switches {
    void (ShopView::*show_page)();
    void (ShopView::*hide_page)();
    void (ShopView::*show_mark)();
    void (ShopView::*hide_mark)();
  };
  // By EShopMenuType.
  static constexpr std::array<Switches, kTabs> kSwitches{{
      {&ShopView::show_list_shop_gifts, &ShopView::hide_list_shop_gifts, &ShopView::show_img_shop_gift_select,
       &ShopView::hide_img_shop_gift_select},
      {&ShopView::show_scroll_shop_props, &ShopView::hide_scroll_shop_props, &ShopView::show_img_shop_prop_select,
       &ShopView::hide_img_shop_prop_select},
      {&ShopView::show_scroll_shop_gems, &ShopView::hide_scroll_shop_gems, &ShopView::show_img_shop_gem_select,
       &ShopView::hide_img_shop_gem_select},
      {&ShopView::show_panel_sub_template, &ShopView::hide_panel_sub_template, &ShopView::show_img_shop_sub_select,
       &ShopView::hide_img_shop_sub_select},
  }};
  for (std::size_t index = 0; Tab & each : tabs_) {
    const bool is_open = &each == &tab(open);
    const Switches& switches = kSwitches.at(index++);
    (this->*(is_open ? switches.show_page : switches.hide_page))();
    (this->*(is_open ? switches.show_mark : switches.hide_mark))();
    each.icon.GoScale(each.icon.initial_scale() * (is_open ? 1 : closed_icon_scale));
    // Scaled from the initial size, not the current one, so repeated draws do not add up: a
    // caption closed twice running stays at 0.9 of its size and does not fall to 0.81.
    each.caption.GoScale(each.caption.initial_scale() * (is_open ? 1 : kClosedScale));
    each.caption_text->SetOutline(is_open ? kOpenTabOutline : kClosedTabOutline, kTabOutlineWidth);
  }
}

void ShopView::LockShopBoard() { panel_->set_enabled(false); }

void ShopView::UnlockShopBoard() { panel_->set_enabled(true); }

// Gift rows and the no-ads row can be absent and are passed over. Unlocking does not simply enable
// the subscriber's button: it stays disabled unless a gift is due.
void ShopView::EnablePurchaseButtons(bool enabled) {
  for (const GameObject& row : gem_rows()) GetChild<Widget>(row.node(), "Button_pay")->set_enabled(enabled);
  for (const GameObject& row : gift_rows()) {
    if (!row.is_node_null()) GetChild<Widget>(row.node(), "Image_bg/Button_pay")->set_enabled(enabled);
  }
  if (const Node* row = no_ads_row()) GetChild<Widget>(row, "Image_bg/Button_pay")->set_enabled(enabled);
  for (const GameObject& button : offer_buttons()) Bound<Widget>(button.widget_node())->set_enabled(enabled);
  GetChild<Widget>(subscription_, "Button_get")->set_enabled(enabled && IsSubscriberGiftDue());
}

// On success `bought` runs first, so the redraw shows what it changed, and the redraw comes after
// the unlock, so it has the last word on the buttons it sets. A failure only unlocks, and the page
// stays as drawn.
void ShopView::Buy(PurchaseInfo* product, Node* from, EShopMenuType redraw, const Callback& bought) {
  LockPurchaseBtn();
  const auto done = [this, redraw, bought] {
    Call(bought);
    UnlockPurchaseBtn();
    RefreshShop(redraw, false);
  };
  Economy().PurchaseForShopItem(product, Guard(done), Guard([this] { UnlockPurchaseBtn(); }), from);
}

void ShopView::RefreshGemShop(bool /*refresh*/) {
  ShowPage(EShopMenuType::kGem);
  HideBadges(gem_list_);
  for (const GameObject& object : gem_rows()) {
    const Bound<Widget> row = object.widget_node();
    PurchaseInfo* pack = User().GetPurchaseList().GetPurchaseInfo(row->tag());
    // A catalogue without this pack has no gems, price or product for the row: drawing it would read through null,
    // so the row is left as it is.
    if (!Verify(pack)) continue;
    ShowGemPack(row, gem_list_, *pack, true);
    const auto pay = GetChild<Widget>(row, "Button_pay");
    pay->set_scale(1);
    AddClickListener(pay, [this, pack, row] {
      // Checked at the tap and not at the draw, because the gem count can change while the page is
      // open. With full gems no purchase starts, and the tutor overlay, if there is one, shows a
      // tip.
      if (!User().GetEconomyList().IsUserGemFull())
        return Buy(pack, GetChild(row, "Image_base/Image_icon"), EShopMenuType::kGem);
      if (TutorView* overlay = Views().GetTutorView()) overlay->RefreshFunctionTips(EStringId::kGemsFull);
    });
  }
  // The badges were hidden before the rows were drawn, so they come in after the cards, once the
  // delay has passed.
  EaseInBadges(gem_list_, kBadgeDelay);
}
