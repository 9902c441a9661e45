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
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/UI/LoadingBar.h"
#include "Engine/UI/ScrollView.h"

using namespace engine;
using namespace hub;

namespace {

// How far the side buttons move to clear a notch.
constexpr Vec2 kRightSideInset{-100, 0};
constexpr Vec2 kLeftSideInset{80, 0};
constexpr float kRefillStepSeconds = 0.2f;

bool IsWalletCheatOn() { return User().is_debug() || User().is_edit() || User().is_free(); }

void OpenShopOverChapter(EShopMenuType tab) {
  if (GameChapterView* chapters = Views().GetChapterView()) chapters->CheckChapterUI();
  if (ShopView* shop = Views().GetShopView()) shop->EnterShop(tab, true);
}

}  // namespace

void FrameMenuView::InitView(Node* root) {
  VerifyRoot(root, "FrameMenuView");
  SettingMenuView::InitView(root);
  BindStrip(root);
  BindTaskPanels(root);
  BindDayWork(root);

  node_btns_.InitObj(GetChild(root, "Node_menu_btns"), true);
  Bind(img_shop_, node_btns_.node(), "Image_shop");
  Bind(img_achievement_, node_btns_.node(), "Image_achievement");
  Bind(img_setting_, node_btns_.node(), "Image_setting");
  btn_gift_.InitObj(GetChild(root, "Panel_gift_btn"), true);
  Bind(text_gift_time_, btn_gift_.node(), "Text_time");
  node_activity_tips_.InitObj(GetChild(root, "Node_activity_btns"), true);
  img_free_gems_.InitObj(GetChild(root, "Image_free_gems"), true);
}

void FrameMenuView::BindStrip(const Node* root) {
  Bind(node_player_info_, root, "Image_player_info");
  Bind(node_player_, node_player_info_, "Node_player");
  Bind(img_player_lv_tips_, node_player_, "Image_lv_tips");
  Bind(node_coin_, node_player_info_, "Node_coin");
  Bind(node_gem_, node_player_info_, "Node_gem");
  img_coin_icon_.InitObj(GetChild(node_coin_, "Image_icon"), true);
  img_gem_icon_.InitObj(GetChild(node_gem_, "Image_icon"), true);
  Bind(img_gem_add_, node_gem_, "Image_add");
  Bind(node_energy_limit_, node_player_info_, "Node_energy/Node_limit");
  Bind(node_energy_nolimit_, node_player_info_, "Node_energy/Node_nolimit");
  Bind(text_energy_recover_, node_player_info_, "Node_energy/Text_time");
  Bind(img_energy_add_, node_energy_limit_, "Image_add");
}

void FrameMenuView::BindTaskPanels(const Node* root) {
  Bind(chapter_work_, root, "Panel_chapter_work");
  Bind(img_chapter_work_bg_, chapter_work_, "Image_bg");
  Bind(img_chapter_work_close_, img_chapter_work_bg_, "Image_close");
  Bind(img_chapter_work_template_, img_chapter_work_bg_, "Image_template");
  Bind(scroll_chapter_works_, img_chapter_work_bg_, "ScrollView_works")->set_scroll_bar_color(kScrollBarColor);
  Bind(effect_chapter_work_icon_, img_chapter_work_bg_, "effect_icon");
  ani_chapter_work_grade_.InitAniEventObj(GetChild<Armature>(img_chapter_work_bg_, "ani_grade"), true);
  Bind(fulfil_, root, "Panel_fulfil");
  Bind(node_fulfil_bg_, fulfil_, "Node_bg");
  Bind(btn_fulfil_go_, node_fulfil_bg_, "Button_go");
}

void FrameMenuView::BindDayWork(const Node* root) {
  layout_daywork_.InitObj(GetChild(root, "Panel_daywork"), true);
  daywork_menu_.InitObj(GetChild(layout_daywork_.node(), "Panel_menu"), true);
  Bind(btn_daywork_, daywork_menu_.node(), "Panel_btn");
  Bind(img_daywork_menu_bg_, daywork_menu_.node(), "Image_menu");
  Bind(text_daywork_time_, btn_daywork_, "Image_time/Text_time");
}

void FrameMenuView::RefreshData() {
  const LoadTimer timer("FrameMenuView::RefreshData");
  SettingMenuView::RefreshData();
  for (const BoundNode& node :
       std::initializer_list<BoundNode>{chapter_work_, img_chapter_work_template_, effect_chapter_work_icon_, fulfil_,
                                        img_player_lv_tips_, img_daywork_menu_bg_}) {
    node.Hide();
  }
  ani_chapter_work_grade_.SetVisible(false);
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
  GetChild(img_setting_, "Image_mark").SetVisible(HasUpdate());
  node_player_info_.SetVisible(!Screens().IsCurSceneDecoration());
  HideBtnsUI();
  if (CurMap()) RefreshImageRes(img_coin_icon_.image_node(), CurMap()->GetMapCoinIcon());
}

void FrameMenuView::Open() {
  SettingMenuView::Open();
  ListenToMenuColumn();
  ListenToDeveloperTaps();
  AddTouchListener(btn_daywork_, [this] { PressDayWork(); });
  AddTouchListener(img_gem_add_, [] { OpenShopOverChapter(EShopMenuType::kGem); });
  AddTouchListener(img_energy_add_, [] {
    if (EnergyMenuView* popup = Views().GetEnergyMenuView()) popup->EnterEnergyRecover({});
  });
  AddTouchListener(btn_gift_.widget_node(), OpenGiftOffer);
  AddTouchListener(img_free_gems_.widget_node(), [this] { WatchFreeGemVideo(); });
  AddTouchListenerNormal(
      GetChild<Widget>(img_free_gems_.node(), "Image_tips"), [this] { WatchFreeGemVideo(); }, false);
}

void FrameMenuView::ListenToMenuColumn() {
  AddTouchListener(img_setting_, [this] { EnterSettingMenu(); });
  AddTouchListener(img_achievement_, [this] { EnterChapterWork({}, 0); });
  AddTouchListener(img_shop_,
                   [] { OpenShopOverChapter(IsDaySignReady() ? EShopMenuType::kGift : EShopMenuType::kProp); });
  AddTouchListener(GetChild<Widget>(node_btns_.node(), "Image_vip"),
                   [] { OpenShopOverChapter(EShopMenuType::kSubscription); });
  AddTouchListenerNormal(
      GetChild<Widget>(node_btns_.node(), "Image_gift"), [] { OpenShopOverChapter(EShopMenuType::kGift); }, false);
  AddTouchListener(GetChild<Widget>(node_btns_.node(), "Image_world"),
                   [] { Screens().LoadingAndGoToScreen(EGameScreenID::kMapSelect, false); });
}

void FrameMenuView::ListenToDeveloperTaps() {
  const auto raise_level = [this] {
    img_player_lv_tips_.Hide();
    if (!User().is_free()) return;
    User().GetPlayerInfo().AddLevelDev();
    RefreshExp();
  };
  AddTouchListenerNormal(GetChild<Widget>(node_player_, "Panel_lv_touch"), raise_level, false);

  EconomyList& wallet = User().GetEconomyList();
  AddTouchListenerNormal(GetChild<Widget>(node_coin_, "Text_coin"), [this, &wallet] {
    if (!IsWalletCheatOn()) return;
    wallet.EconomyForceProduce({.coins = wallet.user_economy().coins});
    RefreshCoin();
  });
  if (!IsWalletCheatOn()) return;
  AddTouchListenerNormal(img_coin_icon_.widget_node(), [this, &wallet] {
    wallet.ResetUserCoin();
    RefreshCoin();
  });
  AddTouchListenerNormal(img_gem_icon_.widget_node(), [this, &wallet] {
    wallet.ResetUserGem();
    RefreshGem();
  });
}

void FrameMenuView::Close() {
  SettingMenuView::Close();
  for (const Bound<Text>& countdown : {text_energy_recover_, text_gift_time_, text_daywork_time_})
    countdown->StopAllActions();
  node_btns_.StopAll();
}

void FrameMenuView::Dispose() { img_free_gems_.Clear(); }

void FrameMenuView::AdjustUI() {
  PlatformInterface& platform = Common::SharedPlatform();
  const bool notch_right = platform.IsFullScreen() && platform.IsScreenLandscapeLeft();
  const bool notch_left = platform.IsFullScreen() && !notch_right;
  for (GameObject* group : {&node_btns_, &img_free_gems_, &layout_daywork_})
    group->GoPos(group->initial_pos() + (notch_right ? kRightSideInset : Vec2{}));
  for (GameObject* group : {&btn_gift_, &node_activity_tips_})
    group->GoPos(group->initial_pos() + (notch_left ? kLeftSideInset : Vec2{}));
}

void FrameMenuView::RefreshTexts() {
  const LoadTimer timer("FrameMenuView::RefreshTexts");
  using enum EStringId;
  SettingMenuView::RefreshTexts();
  SetText(img_chapter_work_bg_, "Image_title/Text_title", kAchievements, true);
  SetCaptions(img_chapter_work_template_, {{"Button_reward/Text_words", kCollect}, {"Image_done/Text_done", kDone}});
  SetText(node_fulfil_bg_, "Image_title/Text_title", kWellDone);
  SetText(node_energy_nolimit_, "Text_tips", kUnlimitedEnergy);
  SetText(img_free_gems_.node(), "Text_words", kFree);
  SetText(node_btns_.node(), "Image_gift/Text_name", kDailyGift, true);
  SetText(img_daywork_menu_bg_, "Image_go/Text_go", kGo, true);
}

bool FrameMenuView::IsCurUIShow() {
  return SettingMenuView::IsCurUIShow() || chapter_work_.visible() || fulfil_.visible();
}

bool FrameMenuView::CloseAllUI() {
  const bool closed = SettingMenuView::CloseAllUI() || chapter_work_.visible() || img_daywork_menu_bg_.visible();
  chapter_work_.Hide();
  if (img_daywork_menu_bg_.visible()) ExitDayWorkMenu();
  return closed;
}

void FrameMenuView::ShowBtnsUI() {
  node_btns_.SetVisible(true);
  RefreshGiftBtn();
  RefreshFreeGem();
  RefreshActivityTips();
  if (!User().IsPassTutor(ETutorId::kDailyTask)) return;
  show_layout_daywork();
  RefreshDayWorkBtn();
}

void FrameMenuView::HideBtnsUI() {
  for (GameObject* group : {&node_btns_, &btn_gift_, &img_free_gems_, &layout_daywork_, &node_activity_tips_})
    group->SetVisible(false);
  text_gift_time_->StopAllActions();
}

void FrameMenuView::TouchScreen(const Vec2& point) {
  img_player_lv_tips_.Hide();
  const bool card_at_rest = img_daywork_menu_bg_.visible() && btn_daywork_->enabled();
  if (card_at_rest && !daywork_menu_.node()->ContainsWorldPoint(point)) ExitDayWorkMenu();
}

void FrameMenuView::ViewResume() {
  if (is_show_layout_daywork()) RefreshDayWorkBtn();
  if (btn_gift_.IsVisible()) RefreshGiftBtn();
}

bool FrameMenuView::OnBackKeyPressed() {
  if (SettingMenuView::OnBackKeyPressed()) return true;
  if (chapter_work_.visible()) {
    img_chapter_work_close_->Press();
  } else if (fulfil_.visible()) {
    fulfil_->Press();
  } else {
    return false;
  }
  return true;
}

void FrameMenuView::LockUI() { img_gem_add_->set_enabled(false); }
void FrameMenuView::UnlockUI() { img_gem_add_->set_enabled(true); }

void FrameMenuView::RefreshCoin() {
  SetChildText(node_coin_, "Text_coin", Utils::toStringFromIntForDigits(User().GetEconomyList().user_economy().coins));
}

void FrameMenuView::RefreshGem() {
  SetChildText(node_gem_, "Text_gem", Utils::toStringFromIntForDigits(User().GetEconomyList().user_economy().gems));
}

void FrameMenuView::RefreshAddCoin(int total) {
  SetChildText(node_coin_, "Text_coin", Utils::toStringFromIntForDigits(total));
  Tweens().VibrateNode(img_coin_icon_.node(), img_coin_icon_.initial_pos());
}

void FrameMenuView::RefreshAddGem(int total) {
  SetChildText(node_gem_, "Text_gem", Utils::toStringFromIntForDigits(total));
  Tweens().VibrateNode(img_gem_icon_.node(), img_gem_icon_.initial_pos());
}

void FrameMenuView::RefreshExp() {
  const PlayerInfo& player = User().GetPlayerInfo();
  SetChildText(node_player_, "Text_lv", player.GetPlayerLvStr());
  SetChildText(node_player_, "Text_exp", player.GetPlayerExpStr());
  GetChild<LoadingBar>(node_player_, "LoadingBar_exp")->set_percent(player.GetPlayerExpPercent());
}

void FrameMenuView::RefreshAddExp(int exp, int level) {
  const PlayerInfo& player = User().GetPlayerInfo();
  SetChildText(node_player_, "Text_exp", player.GetPlayerExpStr(exp, level));
  GetChild<LoadingBar>(node_player_, "LoadingBar_exp")->set_percent(player.GetPlayerExpPercent(exp, level));
}

void FrameMenuView::RefreshPlayerEnergy() { UpdateEnergyRecoverTime(); }

void FrameMenuView::UpdateEnergyRecoverTime() {
  const PlayerInfo& player = User().GetPlayerInfo();
  const bool unlimited = player.IsEnergyNoLimit();
  node_energy_nolimit_.SetVisible(unlimited);
  node_energy_limit_.SetVisible(!unlimited);
  if (!unlimited) RefreshEnergyItems();

  text_energy_recover_->StopAllActions();
  if (!unlimited && player.IsFullEnergy()) return SetText(text_energy_recover_, player.GetRecorverEnergyPerTimeStr());
  SetText(text_energy_recover_, unlimited ? player.GetNolimitEnergyTimeStr() : player.GetRecorverEnergyTimeStr());
  DelayTimeFunc(
      player.GetEnergyTimeUpdateDelta(), [this] { UpdateEnergyRecoverTime(); }, text_energy_recover_);
}

// With no energy left, the icons close up to make room for the refill button.
void FrameMenuView::RefreshEnergyItems() {
  const int shown = User().GetPlayerInfo().ui_energy_num();
  for (int index = 0; index < PlayerInfo::kEnergyMax; ++index) {
    const Bound<CheckBox> item = GetEnergyItem(index + 1);
    item->set_selected(index < shown);
    item->set_position_x(static_cast<float>(index * (shown == 0 ? 36 : 48)));
  }
  img_energy_add_.SetVisible(shown == 0);
}

CheckBox* FrameMenuView::GetEnergyItem(int number) const {
  return GetNumberedChild<CheckBox>(node_energy_limit_, "CheckBox_energy", number);
}

CheckBox* FrameMenuView::GetLastEnergyItem() const {
  return GetEnergyItem(std::max(User().GetPlayerInfo().ui_energy_num(), 1));
}

void FrameMenuView::ConsumeEnergy(Callback done) {
  PlayerInfo& player = User().GetPlayerInfo();
  const int shown = player.ui_energy_num();
  if (player.IsEnergyNoLimit() || player.GetUIEnergyDifferNum() <= 0) return Call(std::move(done));

  // A tutorial that starts takes `done` over.
  if (RuntimeInfo::SharedTutorManager().CheckTutor(ETutorId::kEnergy, {.on_end = done})) done = nullptr;
  text_energy_recover_->StopAllActions();
  for (int number = player.cur_energy_num() + 1; number <= shown; ++number) {
    const Bound<CheckBox> item = GetEnergyItem(number);
    item->set_selected(false);
    Sprite* lost = CreateSprite(StaticResTbl::SharedStaticResTbl().static_res(EResId::kEnergyIcon));
    lost->set_position(item->position());
    node_energy_limit_->AddChild(lost, 100);
    const auto gone = [this, &player, lost, last = number == shown, done] {
      lost->RemoveFromParent();
      if (!last) return;
      player.UpdateUIEnergyFromReal();
      UpdateEnergyRecoverTime();
      Call(done);
    };
    Tweens().NodeScaleInOut(lost, 1, 1.3f, 0.5f, gone, false);
  }
}

void FrameMenuView::EffectRecoverAllEnergy(int count, Callback done) {
  text_energy_recover_->StopAllActions();
  for (int index = 0; index < count; ++index) {
    Delay(static_cast<float>(index) * kRefillStepSeconds,
          [this, index] { Bound(GetEnergyItem(index + 1))->set_selected(true); });
  }
  Delay(static_cast<float>(count) * kRefillStepSeconds, [this, done = std::move(done)] {
    UpdateEnergyRecoverTime();
    Call(done);
  });
  PlaySound(count == 1 ? EAudioId::kEnergyRefillEnd : EAudioId::kEnergyRefillStart);
}
