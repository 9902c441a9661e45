/*
 * Drives the map's HUD: it binds the widgets, fills them from the player's data, and connects
 * touches to the shop, the tasks, the energy popup and the other menus. InitView has to come
 * first, since the rest works on the widgets it binds. Energy is drawn from a UI count that may
 * lag behind the real one until ConsumeEnergy has animated the loss. The energy countdown repeats
 * by scheduling itself on its own text, so stopping that text's actions stops the timer.
 */
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"

#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/EnergyMenuView.h"
#include "Classes/Implementary/Screen/Menu/NotchInsets.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/LoadingBar.h"
#include "Engine/UI/ScrollView.h"

using namespace engine;
using namespace hub;

namespace {

// The delay between one icon lighting up and the next during a refill.
constexpr float kRefillStepSeconds = 0.2f;
// The energy icons' pitch, closer with none left to make room for the refill button.
constexpr float kEnergyPitch = 48;
// The pitch is multiplied by the icon's index: the third icon sits at 2 * 48 = 96 normally and at
// 2 * 36 = 72 when no energy is left.
constexpr float kEmptyEnergyPitch = 36;
// A lost icon swells over its row and fades.
constexpr int kLostEnergyZOrder = 100;
constexpr float kLostEnergySwell = 1.3f;
constexpr float kLostEnergySeconds = 0.5f;

// Any one of the three flags is enough to open the coin and gem shortcuts.
bool IsWalletCheatOn() { return User().is_debug() || User().is_edit() || User().is_free(); }

// Either view may be absent, and its step is then skipped. The chapter screen gets to check its UI
// before the shop opens over it.
void OpenShopOverChapter(EShopMenuType tab) {
  if (GameChapterView* chapters = Views().GetChapterView()) chapters->CheckChapterUI();
  if (ShopView* shop = Views().GetShopView()) shop->EnterShop(tab, true);
}

}  // namespace

void FrameMenuView::InitView(Node* root) {
  VerifyRoot(root, "FrameMenuView");
  // The base class binds its own setting panels under the same root.
  BindPanels(root);
  BindStrip(root);
  BindTaskPanels(root);
  BindDayWork(root);

  // The groups that AdjustUI shifts are bound as GameObjects, because it needs their
  // initial_pos().
  menu_.node_btns.InitObj(GetChild(root, "Node_menu_btns"), true);
  Bind(menu_.img_shop, menu_.node_btns.node(), "Image_shop");
  Bind(menu_.img_achievement, menu_.node_btns.node(), "Image_achievement");
  Bind(menu_.img_setting, menu_.node_btns.node(), "Image_setting");
  Bind(menu_.img_gift, menu_.node_btns.node(), "Image_gift");
  Bind(menu_.img_shop_light, menu_.node_btns.node(), "Image_shop_light");
  Bind(menu_.img_world, menu_.node_btns.node(), "Image_world");
  Bind(menu_.img_vip, menu_.node_btns.node(), "Image_vip");
  Bind(menu_.img_vip_light, menu_.node_btns.node(), "Image_vip_light");
  offers_.btn_gift.InitObj(GetChild(root, "Panel_gift_btn"), true);
  Bind(offers_.text_gift_time, offers_.btn_gift.node(), "Text_time");
  Bind(offers_.img_gift_discount, offers_.btn_gift.node(), "Image_discounts");
  offers_.node_activity_tips.InitObj(GetChild(root, "Node_activity_btns"), true);
  offers_.img_free_gems.InitObj(GetChild(root, "Image_free_gems"), true);
}

// The order matters: the strip's root is bound first, and then each parent before the widgets that
// are looked up inside it.
void FrameMenuView::BindStrip(const Node* root) {
  Bind(strip_.node_player_info, root, "Image_player_info");
  Bind(strip_.node_player, strip_.node_player_info, "Node_player");
  Bind(strip_.img_player_lv_tips, strip_.node_player, "Image_lv_tips");
  Bind(strip_.node_coin, strip_.node_player_info, "Node_coin");
  Bind(strip_.node_gem, strip_.node_player_info, "Node_gem");
  strip_.img_coin_icon.InitObj(GetChild(strip_.node_coin, "Image_icon"), true);
  strip_.img_gem_icon.InitObj(GetChild(strip_.node_gem, "Image_icon"), true);
  Bind(strip_.img_gem_add, strip_.node_gem, "Image_add");
  Bind(strip_.node_energy_limit, strip_.node_player_info, "Node_energy/Node_limit");
  Bind(strip_.node_energy_nolimit, strip_.node_player_info, "Node_energy/Node_nolimit");
  Bind(strip_.text_energy_recover, strip_.node_player_info, "Node_energy/Text_time");
  Bind(strip_.img_energy_add, strip_.node_energy_limit, "Image_add");
}

// As in the strip, each panel and its background come before what they contain.
void FrameMenuView::BindTaskPanels(const Node* root) {
  Bind(tasks_.chapter_work, root, "Panel_chapter_work");
  Bind(tasks_.img_chapter_work_bg, tasks_.chapter_work, "Image_bg");
  Bind(tasks_.img_chapter_work_close, tasks_.img_chapter_work_bg, "Image_close");
  Bind(tasks_.img_chapter_work_template, tasks_.img_chapter_work_bg, "Image_template");
  Bind(tasks_.scroll_chapter_works, tasks_.img_chapter_work_bg, "ScrollView_works")
      ->set_scroll_bar_color(kScrollBarColor);
  Bind(tasks_.effect_chapter_work_icon, tasks_.img_chapter_work_bg, "effect_icon");
  tasks_.ani_chapter_work_grade.InitAniEventObj(GetChild<Armature>(tasks_.img_chapter_work_bg, "ani_grade"), true);
  Bind(tasks_.fulfil, root, "Panel_fulfil");
  Bind(tasks_.node_fulfil_bg, tasks_.fulfil, "Node_bg");
  Bind(tasks_.btn_fulfil_go, tasks_.node_fulfil_bg, "Button_go");
}

// The button and the card share the Panel_menu parent, which TouchScreen uses to tell touches
// inside from touches outside.
void FrameMenuView::BindDayWork(const Node* root) {
  daywork_.layout_daywork.InitObj(GetChild(root, "Panel_daywork"), true);
  daywork_.daywork_menu.InitObj(GetChild(daywork_.layout_daywork.node(), "Panel_menu"), true);
  Bind(daywork_.btn_daywork, daywork_.daywork_menu.node(), "Panel_btn");
  Bind(daywork_.img_daywork_menu_bg, daywork_.daywork_menu.node(), "Image_menu");
  Bind(daywork_.text_daywork_time, daywork_.btn_daywork, "Image_time/Text_time");
  Bind(daywork_.img_daywork_gift, daywork_.btn_daywork, "Image_gift");
  Bind(daywork_.img_daywork_progress, daywork_.btn_daywork, "Image_progress_bg");
}

void FrameMenuView::RefreshData() {
  const LoadTimer timer("FrameMenuView::RefreshData");
  SettingMenuView::RefreshData();
  // These start hidden whatever was showing before, so an old task panel or card does not reappear
  // when the data is refreshed.
  for (const BoundNode& node : std::initializer_list<BoundNode>{
           tasks_.chapter_work, tasks_.img_chapter_work_template, tasks_.effect_chapter_work_icon, tasks_.fulfil,
           strip_.img_player_lv_tips, daywork_.img_daywork_menu_bg}) {
    node.Hide();
  }
  tasks_.ani_chapter_work_grade.SetVisible(false);
  // The gem button stays off from here until someone calls UnlockUI.
  LockUI();

  RefreshExp();
  RefreshCoin();
  RefreshGem();
  RefreshPlayerEnergy();
  RefreshGiftBtn();
  RefreshShopGift();
  RefreshVipBtn();
  RefreshFreeGem();
  RefreshDayWorkBtn();
  RefreshActivityTips();
  CheckShopMark();
  CheckChapterWorksMark();
  GetChild(menu_.img_setting, "Image_mark").SetVisible(HasUpdate());
  strip_.node_player_info.SetVisible(!Screens().IsCurSceneDecoration());
  // Has to follow the refreshes above, so that none of them can leave a button showing. The side
  // buttons wait for ShowBtnsUI.
  HideBtnsUI();
  // Without a current map the coin keeps the icon it has.
  if (CurMap()) RefreshImageRes(strip_.img_coin_icon.image_node(), CurMap()->GetMapCoinIcon());
}

void FrameMenuView::Open() {
  SettingMenuView::Open();
  ListenToMenuColumn();
  ListenToDeveloperTaps();
  AddTouchListener(daywork_.btn_daywork, [this] { PressDayWork(); });
  AddTouchListener(strip_.img_gem_add, [] { OpenShopOverChapter(EShopMenuType::kGem); });
  AddTouchListener(strip_.img_energy_add, [] {
    // Nothing waits for this refill, so the callback is empty.
    if (EnergyMenuView* popup = Views().GetEnergyMenuView()) popup->EnterEnergyRecover({});
  });
  AddTouchListener(offers_.btn_gift.widget_node(), OpenGiftOffer);
  AddTouchListener(offers_.img_free_gems.widget_node(), [this] { WatchFreeGemVideo(); });
  // The tip on the free gems button has a listener of its own and starts the same video.
  AddTouchListenerNormal(
      GetChild<Widget>(offers_.img_free_gems.node(), "Image_tips"), [this] { WatchFreeGemVideo(); }, false);
}

void FrameMenuView::ListenToMenuColumn() {
  AddTouchListener(menu_.img_setting, [this] { EnterSettingMenu(); });
  AddTouchListener(menu_.img_achievement, [this] { EnterChapterWork({}, 0); });
  // The tab is chosen at the press, not when the listener is set: the gift tab while the daily
  // sign-in is ready, the props otherwise.
  AddTouchListener(menu_.img_shop,
                   [] { OpenShopOverChapter(IsDaySignReady() ? EShopMenuType::kGift : EShopMenuType::kProp); });
  AddTouchListener(menu_.img_vip, [] { OpenShopOverChapter(EShopMenuType::kSubscription); });
  AddTouchListener(menu_.img_world, [] { Screens().LoadingAndGoToScreen(EGameScreenID::kMapSelect, false); });
}

void FrameMenuView::ListenToDeveloperTaps() {
  const auto raise_level = [this] {
    // Every tap hides the level tips. Only with is_free() on does it go further and raise the
    // level.
    strip_.img_player_lv_tips.Hide();
    if (!User().is_free()) return;
    User().GetPlayerInfo().AddLevelDev(1);
    RefreshExp();
  };
  AddTouchListenerNormal(GetChild<Widget>(strip_.node_player, "Panel_lv_touch"), raise_level, false);

  // The listeners below capture the wallet object itself, not this local name, so the wallet has
  // to outlive them.
  EconomyList& wallet = User().GetEconomyList();
  AddTouchListenerNormal(GetChild<Widget>(strip_.node_coin, "Text_coin"), [this, &wallet] {
    // Tested at each press, so this shortcut follows the flags as they change. The two icon
    // listeners below are only attached if a flag is already on when Open runs.
    if (!IsWalletCheatOn()) return;
    // The current balance is passed as the amount to produce: holding 500 coins asks for 500.
    wallet.EconomyForceProduce({.coins = wallet.user_economy().coins});
    RefreshCoin();
  });
  if (!IsWalletCheatOn()) return;
  AddTouchListenerNormal(strip_.img_coin_icon.widget_node(), [this, &wallet] {
    wallet.ResetUserCoin();
    RefreshCoin();
  });
  AddTouchListenerNormal(strip_.img_gem_icon.widget_node(), [this, &wallet] {
    wallet.ResetUserGem();
    RefreshGem();
  });
}

void FrameMenuView::Close() {
  SettingMenuView::Close();
  // The energy countdown lives as an action on its text. Left running, it would go on calling
  // UpdateEnergyRecoverTime after the view has closed.
  for (const Bound<Text>& countdown : {strip_.text_energy_recover, offers_.text_gift_time, daywork_.text_daywork_time})
    countdown->StopAllActions();
  menu_.node_btns.StopAll();
}

void FrameMenuView::Dispose() { offers_.img_free_gems.Clear(); }

// Moves the buttons clear of the notch: groups on the right go left, groups on the left go right.
// Each target is worked out from the initial position, so repeated calls do not add up, and an
// inset of 0 puts the group back where it started.
void FrameMenuView::AdjustUI() {
  const float right_inset = notch::IsOnRight() ? notch::kRightInset : 0;
  const float left_inset = notch::IsOnLeft() ? notch::kLeftInset : 0;
  for (GameObject* group : {&menu_.node_btns, &offers_.img_free_gems, &daywork_.layout_daywork})
    group->GoPos(group->initial_pos() - Vec2{right_inset, 0});
  for (GameObject* group : {&offers_.btn_gift, &offers_.node_activity_tips})
    group->GoPos(group->initial_pos() + Vec2{left_inset, 0});
}

void FrameMenuView::RefreshTexts() {
  const LoadTimer timer("FrameMenuView::RefreshTexts");
  using enum EStringId;
  RefreshPanelTexts();
  SetText(tasks_.img_chapter_work_bg, "Image_title", "Text_title", kAchievements, true);
  SetCaptions(tasks_.img_chapter_work_template,
              {{"Button_reward/Text_words", kCollect}, {"Image_done/Text_done", kDone}});
  SetText(tasks_.node_fulfil_bg, "Image_title", "Text_title", kWellDone);
  SetText(strip_.node_energy_nolimit, "Text_tips", kUnlimitedEnergy);
  SetText(offers_.img_free_gems.node(), "Text_words", kFree);
  SetText(menu_.img_gift, "Text_name", kDailyGift, true);
  SetText(daywork_.img_daywork_menu_bg, "Image_go", "Text_go", kGo, true);
}

// The daily task's card does not count as an open UI here.
bool FrameMenuView::IsCurUIShow() {
  return SettingMenuView::IsCurUIShow() || tasks_.chapter_work.visible() || tasks_.fulfil.visible();
}

bool FrameMenuView::CloseAllUI() {
  // Has to be read before the hiding below, which would make visible() false. The base call stands
  // first so that short-circuiting cannot skip it.
  const bool closed =
      SettingMenuView::CloseAllUI() || tasks_.chapter_work.visible() || daywork_.img_daywork_menu_bg.visible();
  tasks_.chapter_work.Hide();
  if (daywork_.img_daywork_menu_bg.visible()) ExitDayWorkMenu();
  return closed;
}

void FrameMenuView::ShowBtnsUI() {
  menu_.node_btns.SetVisible(true);
  // The gift, the free gems and the activity tips go through their refresh functions instead of
  // simply being made visible.
  RefreshGiftBtn();
  RefreshFreeGem();
  RefreshActivityTips();
  // The daily task stays hidden until the player has passed its tutorial.
  if (User().IsPassTutor(ETutorId::kDailyTask)) show_layout_daywork();
}

void FrameMenuView::HideBtnsUI() {
  for (GameObject* group : {&menu_.node_btns, &offers_.btn_gift, &offers_.img_free_gems, &daywork_.layout_daywork,
                            &offers_.node_activity_tips})
    group->SetVisible(false);
  // The gift countdown is stopped along with its button, so no timer runs on a hidden text.
  offers_.text_gift_time->StopAllActions();
}

void FrameMenuView::TouchScreen(const Vec2& point) {
  strip_.img_player_lv_tips.Hide();
  // While the button is disabled the card does not count as at rest, and touches outside it are
  // ignored.
  const bool card_at_rest = daywork_.img_daywork_menu_bg.visible() && daywork_.btn_daywork->enabled();
  if (card_at_rest && !daywork_.daywork_menu.node()->ContainsWorldPoint(point)) ExitDayWorkMenu();
}

void FrameMenuView::ViewResume() {
  // Only what is on screen is refreshed. A hidden gift button gets its refresh from ShowBtnsUI.
  if (is_show_layout_daywork()) RefreshDayWorkBtn();
  if (offers_.btn_gift.IsVisible()) RefreshGiftBtn();
}

bool FrameMenuView::OnBackKeyPressed() {
  // The base class goes first, so an open setting panel takes the key before the task panels do.
  if (SettingMenuView::OnBackKeyPressed()) return true;
  if (tasks_.chapter_work.visible()) {
    // Pressing the control sends the back key down the same path as a touch, including whatever
    // its listener does.
    tasks_.img_chapter_work_close->Press();
  } else if (tasks_.fulfil.visible()) {
    tasks_.fulfil->Press();
  } else {
    return false;
  }
  return true;
}

void FrameMenuView::LockUI() { strip_.img_gem_add->set_enabled(false); }
void FrameMenuView::UnlockUI() { strip_.img_gem_add->set_enabled(true); }

void FrameMenuView::RefreshCoin() {
  SetChildText(strip_.node_coin, "Text_coin",
               Utils::toStringFromIntForDigits(User().GetEconomyList().user_economy().coins));
}

void FrameMenuView::RefreshGem() {
  SetChildText(strip_.node_gem, "Text_gem",
               Utils::toStringFromIntForDigits(User().GetEconomyList().user_economy().gems));
}

// Draws the total it is given instead of the wallet's balance, so a caller can count the number up
// step by step. RefreshCoin brings back the wallet's own figure.
void FrameMenuView::RefreshAddCoin(int total) {
  SetChildText(strip_.node_coin, "Text_coin", Utils::toStringFromIntForDigits(total));
  // The icon shakes about its initial position, not its current one, so overlapping shakes cannot
  // make it drift.
  Tweens().VibrateNode(strip_.img_coin_icon.node(), strip_.img_coin_icon.initial_pos());
}

void FrameMenuView::RefreshAddGem(int total) {
  SetChildText(strip_.node_gem, "Text_gem", Utils::toStringFromIntForDigits(total));
  Tweens().VibrateNode(strip_.img_gem_icon.node(), strip_.img_gem_icon.initial_pos());
}

void FrameMenuView::RefreshExp() {
  const PlayerInfo& player = User().GetPlayerInfo();
  SetChildText(strip_.node_player, "Text_lv", player.GetPlayerLvStr());
  SetChildText(strip_.node_player, "Text_exp", player.GetPlayerExpStr());
  GetChild<LoadingBar>(strip_.node_player, "LoadingBar_exp")->set_percent(player.GetPlayerExpPercent());
}

// Draws the experience for the values passed in, which may differ from the player's own while a
// reward is counting up. The level number is left alone until RefreshExp.
void FrameMenuView::RefreshAddExp(int exp, int level) {
  const PlayerInfo& player = User().GetPlayerInfo();
  SetChildText(strip_.node_player, "Text_exp", player.GetPlayerExpStr(exp, level));
  GetChild<LoadingBar>(strip_.node_player, "LoadingBar_exp")->set_percent(player.GetPlayerExpPercent(exp, level));
}

void FrameMenuView::RefreshPlayerEnergy() { UpdateEnergyRecoverTime(); }

void FrameMenuView::UpdateEnergyRecoverTime() {
  const PlayerInfo& player = User().GetPlayerInfo();
  const bool unlimited = player.IsEnergyNoLimit();
  strip_.node_energy_nolimit.SetVisible(unlimited);
  strip_.node_energy_limit.SetVisible(!unlimited);
  if (!unlimited) RefreshEnergyItems();

  // Drops the tick that is still pending, so calling this at any moment leaves at most one timer.
  strip_.text_energy_recover->StopAllActions();
  // Full energy has nothing to count down: the text shows the time one energy takes, and no new
  // tick is scheduled. A later call has to start the countdown again.
  if (!unlimited && player.IsFullEnergy())
    return SetText(strip_.text_energy_recover, player.GetRecorverEnergyPerTimeStr());
  SetText(strip_.text_energy_recover, unlimited ? player.GetNolimitEnergyTimeStr() : player.GetRecorverEnergyTimeStr());
  // The text node carries the delay, which is why StopAllActions on it ends the countdown. The
  // player's data sets the interval.
  DelayTimeFunc(
      player.GetEnergyTimeUpdateDelta(), [this] { UpdateEnergyRecoverTime(); }, strip_.text_energy_recover);
}

// Lights icons up to the UI count: with a count of 2, icons 1 and 2 are lit and the rest are dark.
// At 0 the icons close up and the refill button appears.
void FrameMenuView::RefreshEnergyItems() {
  const int shown = User().GetPlayerInfo().ui_energy_num();
  for (int index = 0; index < PlayerInfo::kEnergyMax; ++index) {
    const Bound<CheckBox> item = GetEnergyItem(index + 1);
    item->set_selected(index < shown);
    item->set_position_x(static_cast<float>(index) * (shown == 0 ? kEmptyEnergyPitch : kEnergyPitch));
  }
  strip_.img_energy_add.SetVisible(shown == 0);
}

CheckBox* FrameMenuView::GetEnergyItem(int number) const {
  return GetNumberedChild<CheckBox>(strip_.node_energy_limit, "CheckBox_energy", number);
}

CheckBox* FrameMenuView::GetLastEnergyItem() const {
  // With no energy left this falls back to icon 1, as there is no icon 0.
  return GetEnergyItem(std::max(User().GetPlayerInfo().ui_energy_num(), 1));
}

void FrameMenuView::ConsumeEnergy(Callback done) {
  PlayerInfo& player = User().GetPlayerInfo();
  const int shown = player.ui_energy_num();
  // With unlimited energy, or with the icons already up to date, there is nothing to animate and
  // `done` runs at once.
  if (player.IsEnergyNoLimit() || player.IsUIEnergyReal()) return Call(std::move(done));

  // A tutorial that starts takes `done` over.
  if (RuntimeInfo::SharedTutorManager().CheckTutor(ETutorId::kEnergy, {}, {}, done, 0, true)) done = nullptr;
  // A tick during the animation would redraw the icons from the old UI count and light those just
  // taken away.
  strip_.text_energy_recover->StopAllActions();
  // Covers the icons between the real count and the shown one: with 2 left and 4 shown, icons 3
  // and 4 go out together.
  for (int number = player.cur_energy_num() + 1; number <= shown; ++number) {
    const Bound<CheckBox> item = GetEnergyItem(number);
    item->set_selected(false);
    // The icon itself only goes dark. A separate sprite in the same place plays the loss and is
    // removed when it ends.
    Sprite* lost = CreateSprite(StaticResTbl::SharedStaticResTbl().static_res(EResId::kEnergyIcon));
    lost->set_position(item->position());
    strip_.node_energy_limit->AddChild(lost, kLostEnergyZOrder);
    // Every sprite cleans up after itself, but only that of the highest icon finishes the whole
    // effect, so `done` runs once.
    const auto gone = [this, &player, lost, last = number == shown, done] {
      lost->RemoveFromParent();
      if (!last) return;
      // The UI count has to catch up first, because the next call draws the icons from it.
      player.UpdateUIEnergyFromReal();
      UpdateEnergyRecoverTime();
      Call(done);
    };
    Tweens().NodeScaleInOut(lost, 1, kLostEnergySwell, kLostEnergySeconds, gone, false);
  }
}

// Lights the first `count` icons one after another. With a count of 5 they light at 0, 0.2, 0.4,
// 0.6 and 0.8 seconds, and the closing step follows at 1.0.
void FrameMenuView::EffectRecoverAllEnergy(int count, Callback done) {
  strip_.text_energy_recover->StopAllActions();
  for (int index = 0; index < count; ++index) {
    Delay(static_cast<float>(index) * kRefillStepSeconds,
          [this, index] { Bound(GetEnergyItem(index + 1))->set_selected(true); });
  }
  // Redraws the icons from the player's data and restarts the countdown before `done` runs. With a
  // count of 0 this step still comes, without any wait.
  Delay(static_cast<float>(count) * kRefillStepSeconds, [this, done = std::move(done)] {
    UpdateEnergyRecoverTime();
    Call(done);
  });
  // A single icon goes straight to the closing sound, as there is no run of icons to accompany.
  PlaySound(count == 1 ? EAudioId::kEnergyRefillEnd : EAudioId::kEnergyRefillStart);
}
