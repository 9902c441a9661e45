/*
 * Runs a button that shows how far the player's piggy has filled with gems, and the menu where it
 * is opened, free or for a price. The amounts are read from Player() on each refresh, so the view
 * has no copy to keep in step. EnterPiggyMenu opens the menu, arms its controls with the caller's
 * callback and has RefreshPiggyMenu fill it. HandlePiggyPurchase locks the controls, buys, shows
 * the new state and leaves after a short delay. The time line renews itself while an offer is
 * active.
 */
#include "Classes/Implementary/Screen/Menu/Shop/PiggyMenuView.h"

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyTag.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/NotchInsets.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Animation/Armature.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LoadingBar.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace shop;

namespace {

constexpr float kPiggyDelay = 0.1f;
// How long the menu stays after a purchase, so the player sees the new state before it leaves.
constexpr float kLeaveDelay = 0.5f;

// How full the piggy is, as the growth features count it.
enum class EFill : int { kFilling = 0, kReady = 1, kFull = 2 };

}  // namespace

void PiggyMenuView::InitView(Node* root) {
  VerifyRoot(root, "PiggyMenuView");
  button_object_.InitObj(Bind(button_, root, "Panel_piggy_btn"), true);
  Bind(img_btn_piggy_light_, button_, "Image_progress/Image_shadow");
  Bind(img_btn_piggy_full_, button_, "Image_full");
  button_gem_.InitObj(GetChild(button_, "Image_progress/Image_icon"), true);

  Bind(piggy_menu_, root, "Panel_piggy");
  Bind(bg_, piggy_menu_, "Image_bg");
  ani_piggy_menu_piggy_.InitAniEventObj(GetChild<Armature>(bg_, "Node_piggy/ani"), true);
  Bind(img_piggy_menu_progress_cur_, bg_, "Image_cur_gem");
  Bind(img_piggy_menu_progress_over_, bg_, "Image_over_gem");
  Bind(text_piggy_menu_time_, bg_, "Image_time/Text_time");
  Bind(img_piggy_menu_light_, bg_, "Image_light");
  Bind(img_piggy_menu_di_, bg_, "Image_di");
  Bind(btn_pyggy_menu_free_, bg_, "Button_free");
  Bind(btn_pyggy_menu_purchase_, bg_, "Button_buy");
  Bind(img_piggy_menu_full_, bg_, "Image_full");
  Bind(close_, bg_, "Image_close");
}

Button* PiggyMenuView::btn_pyggy_menu_free() const { return btn_pyggy_menu_free_; }

void PiggyMenuView::RefreshData() {
  hide_piggy_menu();
  RefreshPiggyBtn();
  HideBtnsUI();
}

void PiggyMenuView::Open() {
  AddTouchListener(button_, [this] {
    // Asked again at the tap, since the offer may have ended after the button was last refreshed.
    if (Player().CheckPiggyActive(false)) EnterPiggyMenu(true);
  });
  AddTouchListener(GetChild<Widget>(bg_, "Image_help"), [] {
    // The amounts are read when the help is tapped, so they fit the current piggy and not the one
    // at opening.
    hub::Tell(EStringId::kPiggyHelp, Player().GetCurPiggyProgressSignStr(), Player().GetCurPiggyProgressMaxStr(), "#1",
              "#2", nullptr, nullptr, true, true, true, true, EStringId::kNone);
  });
}

void PiggyMenuView::Close() { text_piggy_menu_time()->StopAllActions(); }

void PiggyMenuView::AdjustUI() {
  // Counted from the starting position and not the current one: with the notch on the right, two
  // calls still move the button by one inset.
  button_object_.GoPos(button_object_.initial_pos() - Vec2{notch::IsOnRight() ? notch::kRightInset : 0, 0});
}

void PiggyMenuView::RefreshTexts() {
  SetText(img_btn_piggy_full(), "Text_words", EStringId::kFull, true);
  SetText(img_piggy_menu_full(), "Text_words", EStringId::kFull, true);
  SetText(bg_, "Image_title", "Text_title", EStringId::kPiggyTitle, true);
  SetText(btn_pyggy_menu_free_, "Text_words", EStringId::kPiggyFree, true);
  SetText(img_piggy_menu_progress_over(), "Image_gem", "Text_tips", EStringId::kPiggyOverflow, true);
}

void PiggyMenuView::ViewResume() {
  if (is_show_btn_piggy()) RefreshPiggyBtn();
  if (is_show_piggy_menu()) RefreshPiggyTime();
}

bool PiggyMenuView::OnBackKeyPressed() {
  if (!is_show_piggy_menu()) return false;
  // Goes through the close button because its listener holds the report and on_closed; calling
  // ExitPiggyMenu directly would lose both.
  close_->Press();
  return true;
}

void PiggyMenuView::RefreshPiggyBtn() {
  const PlayerInfo& player = Player();
  button_.SetVisible(player.CheckPiggyActive(false));
  if (!is_show_btn_piggy()) return;

  RefreshGemForPiggy();
  // Both marks are hidden first and at most one is shown again, the light taking precedence.
  hide_img_btn_piggy_full();
  hide_img_btn_piggy_light();
  const bool can_open = player.IsCurPiggyProgrssFulfil();
  if (can_open) {
    show_img_btn_piggy_light();
  } else if (player.IsCurPiggyProgrssTotalFulfil()) {
    show_img_btn_piggy_full();
  }
  SpinLight(img_btn_piggy_light(), can_open);
  button_->set_enabled(true);
}

void PiggyMenuView::RefreshGemForPiggy() {
  ShowButtonProgress(Player().GetCurPiggyProgressPercent(), Player().GetCurPiggyProgressStr());
}

// Shows the progress computed for `gems` without storing anything here. The shake is given the
// icon's starting position, so one that begins during another does not take a displaced spot as
// its home.
void PiggyMenuView::RefreshAddPiggyProgress(int gems) {
  ShowButtonProgress(Player().GetCurPiggyProgressPercent(gems), Player().GetCurPiggyProgressStr(gems));
  Motion().VibrateNode(button_gem_.node(), button_gem_.initial_pos());
}

void PiggyMenuView::ShowButtonProgress(int percent, const std::string& text) {
  GetChild<LoadingBar>(button_, "Image_progress/LoadingBar_progress")->set_percent(static_cast<float>(percent));
  SetChildText(button_, "Image_progress/Text_progress", text);
}

bool PiggyMenuView::EnterPiggyMenu(bool by_player, const Callback& on_closed) {
  // If the menu does not open, nothing is armed or reported and on_closed is not run.
  if (!MenuIn(piggy_menu(), bg_, {}, kMenuInSound, true, false, {}, true)) return false;
  // Both buttons get the same handler, though RefreshMenuButtons shows just one; the handler tells
  // free from paid by which is visible.
  for (Widget* button : {btn_pyggy_menu_free_.get(), btn_pyggy_menu_purchase().get()})
    Arm(button, [=, this] { HandlePiggyPurchase(by_player, on_closed); });
  // A successful purchase leaves the close button disabled, so it has to be reset on each entry.
  ResetControl(close_);
  AddTouchListener(close_, [=, this] {
    // Reported before leaving, so nothing that on_closed starts can change the piggy's figures
    // first.
    Report(by_player, EOutcome::kClosed);
    ExitPiggyMenu(on_closed);
  });
  // Has to precede the entrance below, which skips hidden widgets: this call decides whether the
  // overflow mark shows and which of the two buttons does.
  RefreshPiggyMenu();

  EaseInBadge(img_piggy_menu_full(), kDefaultDelay);
  for (Widget* widget : std::initializer_list<Widget*>{img_piggy_menu_progress_over(), btn_pyggy_menu_free_,
                                                       btn_pyggy_menu_purchase()}) {
    if (widget && widget->visible()) EaseInButton(widget);
  }
  EaseInSticker(close_);
  Report(by_player, EOutcome::kNone);
  return true;
}

void PiggyMenuView::ExitPiggyMenu(const Callback& on_closed) {
  MenuOut(piggy_menu(), bg_, on_closed, kMenuOutSound, true, true);
}

void PiggyMenuView::RefreshPiggyMenu() {
  RefreshMenuProgress();
  RefreshMenuButtons();
  // The piggy stays hidden until the delayed PlayPiggy shows it, so it does not appear with an
  // outdated skin.
  hide_ani_piggy_menu_piggy();
  Delay(kPiggyDelay, [this] { PlayPiggy(EAniId::kPiggyIdle); });
  RefreshPiggyTime();
}

void PiggyMenuView::PlayPiggy(EAniId animation) {
  show_ani_piggy_menu_piggy();
  // The skin is chosen on each play, because the piggy's state can differ from the last time.
  ani_piggy_menu_piggy_.RefreshAniRes("crown", Player().GetCurPiggyAniSkinIndex());
  ani_piggy_menu_piggy_.PlayAni(animation);
}

void PiggyMenuView::RefreshMenuProgress() {
  const PlayerInfo& player = Player();
  const auto track = GetChild(bg_, "Image_progress");
  GetChild<LoadingBar>(track, "LoadingBar_progress")
      ->set_percent(static_cast<float>(player.GetCurPiggyProgressPercent()));
  // The mark sits at its share of the track: on a track 400 wide, a ratio of 0.25 puts it at x =
  // 100.
  GetChild(track, "Image_sign")->set_position_x(track->width() * player.GetCurPiggyProgressSignRatio());
  SetChildText(track, "Image_sign/Text_progress", player.GetCurPiggyProgressSignStr());
  SetChildText(track, "Image_end/Text_progress", player.GetCurPiggyProgressMaxStr());

  SetChildText(img_piggy_menu_progress_cur(), "Text_cur", player.GetCurPiggyProgressCurStr());
  show_img_piggy_menu_progress_cur();
  // The idle effect from an earlier refresh may have left the node part-way through a pulse, so
  // the new one starts from full size.
  img_piggy_menu_progress_cur()->set_scale(1);
  Motion().UIBtnIdle(img_piggy_menu_progress_cur(), 0, true);
  if (player.IsCurPiggyProgressOver()) {
    show_img_piggy_menu_progress_over();
    SetChildText(img_piggy_menu_progress_over(), "Image_gem/Text_over", player.GetCurPiggyProgressOverStr());
  } else {
    hide_img_piggy_menu_progress_over();
  }

  // Three states come out: not yet openable shows the plain backing, openable shows the light, and
  // openable with the total reached adds the full badge. Each branch sets all three widgets, so
  // nothing lingers from the last refresh.
  const bool can_open = player.IsCurPiggyProgrssFulfil();
  if (can_open) {
    show_img_piggy_menu_light();
    hide_img_piggy_menu_di();
    player.IsCurPiggyProgrssTotalFulfil() ? show_img_piggy_menu_full() : hide_img_piggy_menu_full();
  } else {
    hide_img_piggy_menu_light();
    show_img_piggy_menu_di();
    hide_img_piggy_menu_full();
  }
  SpinLight(img_piggy_menu_light(), can_open);
  SetChildText(bg_, "Text_tips", player.GetCurPiggyProgressTips(), true);
}

void PiggyMenuView::RefreshMenuButtons() {
  // The piggy is free until its tutorial has been passed, and is sold at the product's price from
  // then on.
  const bool is_free = !User().IsPassTutor(ETutorId::kPiggyBank);
  if (is_free) {
    show_btn_pyggy_menu_free();
    hide_btn_pyggy_menu_purchase();
  } else {
    hide_btn_pyggy_menu_free();
    show_btn_pyggy_menu_purchase();
    if (const PurchaseInfo* product = Player().GetCurPiggyPurchaseInfo())
      SetChildText(btn_pyggy_menu_purchase(), "Text_pay", product->GetPruchasePriceStr(), true);
  }
  // The button can be used only once the piggy may be opened. The two buttons name their label
  // differently, so the name is chosen along with the button.
  SetUsable(is_free ? btn_pyggy_menu_free_ : btn_pyggy_menu_purchase(), is_free ? "Text_words" : "Text_pay",
            Player().IsCurPiggyProgrssFulfil());
}

void PiggyMenuView::RefreshPiggyTime() {
  const StrategyTag* offer = Player().CheckPiggyActive(false) ? Player().GetPiggyStrategyTag() : nullptr;
  // With no active offer the time is hidden and no further tick is scheduled, which ends the
  // chain.
  if (!offer) return hide_text_piggy_menu_time();
  show_text_piggy_menu_time();
  CountDown(text_piggy_menu_time(), offer->GetActiveTimeStr(), offer->GetActiveTimeUpdateDelta(),
            [this] { RefreshPiggyTime(); });
}

// Includes the close button, so the menu can't be left by it while a purchase is pending.
void PiggyMenuView::EnableControls(bool enabled) {
  close_->set_enabled(enabled);
  btn_pyggy_menu_free_->set_enabled(enabled);
  btn_pyggy_menu_purchase()->set_enabled(enabled);
}

void PiggyMenuView::HandlePiggyPurchase(bool by_player, const Callback& on_closed) {
  EnableControls(false);
  // Read before the purchase, because the refresh that follows success can swap the free button
  // for the paid one, and the report would then name the wrong outcome.
  const bool is_free = is_show_btn_pyggy_menu_free();
  const auto emptied = [this, on_closed] {
    RefreshPiggyMenu();
    Delay(kLeaveDelay, [this, on_closed] { ExitPiggyMenu(on_closed); });
  };
  // Only failure enables the controls again. After success they stay as `emptied` leaves them,
  // since the menu is about to go.
  Economy().PurchaseForShopItem(
      Player().GetCurPiggyPurchaseInfo(), Guard(emptied), Guard([this] { EnableControls(true); }), img_piggy_menu_di(),
      [=] { Report(by_player, is_free ? EOutcome::kClaimed : EOutcome::kBought); }, is_free);
}

void PiggyMenuView::Report(bool by_player, EOutcome outcome) {
  using Param = EGrowthParamId;
  const PlayerInfo& player = Player();
  // The total is tested first, so a piggy that meets both conditions counts as kFull and not as
  // kReady.
  const EFill fill = player.IsCurPiggyProgrssTotalFulfil() ? EFill::kFull
                     : player.IsCurPiggyProgrssFulfil()    ? EFill::kReady
                                                           : EFill::kFilling;
  FeatureValues values{{Param::kPiggyLevel, player.cur_piggy_lv()}, {Param::kPiggyFill, ToInt(fill)}};
  values.WithFlag(Param::kViewFlag, by_player);
  // kNone stands for the opening, which goes out without energy or action. Closing, claiming and
  // buying add both and use the other feature id.
  if (outcome == EOutcome::kNone) return CollectFeature(EGrowthFeatureId::kPiggyOpen, values);
  values.With(Param::kEnergy, player.GetCurEnergyAnalytiscData()).With(Param::kPiggyAction, ToInt(outcome));
  CollectFeature(EGrowthFeatureId::kPiggyAction, values);
}
