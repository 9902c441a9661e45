/*
 * Carries a gift popup from opening to leaving, with its purchase, countdown and reports. A
 * derived view binds it once, then for each offer arms the buttons and calls ShowTimeLeft. Each
 * tick calls back into the derived view, which asks KeepsTimeLeft before scheduling the next. The
 * countdown runs as actions on the time text, so stopping those actions ends it.
 */
#include "Classes/Implementary/Screen/Menu/Shop/GiftPopupView.h"

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace shop;

void GiftPopupView::BindPopup(Node* root, std::string_view view, std::string_view time_path,
                              std::source_location where) {
  PopupView::BindPopup(root, view, "Panel_gift", "Image_bg", where);
  set_back_control(Bind(close_, dialog(), "Image_close"));
  Bind(time_, dialog(), time_path);
}

Widget* GiftPopupView::close_button() const { return close_; }

void GiftPopupView::Close() { time_->StopAllActions(); }

bool GiftPopupView::OpenPopup() { return PopupView::OpenPopup({.refuse_if_menu_open = true}); }

void GiftPopupView::ExitGiftMenu(const Callback& on_closed) {
  ClosePopup(on_closed);
  time_->StopAllActions();
}

void GiftPopupView::ArmClose(const Callback& on_closed, const Callback& report) {
  AddTouchListener(close_, [this, on_closed, report] {
    ExitGiftMenu(on_closed);
    report();
  });
}

void GiftPopupView::ArmBuy(Button* button, PurchaseInfo* pack, const Callback& bought) {
  Arm(button, [this, button, pack, bought] {
    // A second tap can't start another purchase while this one is pending. Only failure enables
    // the button again; after success `bought` decides what follows.
    button->set_enabled(false);
    button->set_scale(1);
    Economy().PurchaseForShopItem(pack, Guard(bought), Guard([button] { button->set_enabled(true); }), dialog());
  });
}

bool GiftPopupView::KeepsTimeLeft() const {
  if (is_show_gift()) return true;
  time_->StopAllActions();
  return false;
}

void GiftPopupView::ShowTimeLeft(const std::string& text, float delay, const Callback& again) {
  CountDown(time_, text, delay, again);
}

void GiftPopupView::Report(EGiftEvent event, EGiftMenuType type, bool by_player, int activity_id) {
  using Param = EGrowthParamId;
  FeatureValues values{
      {Param::kGiftKind, ToInt(type)}, {Param::kGiftChoice, ToInt(event)}, {Param::kActivityId, activity_id}};
  values.WithFlag(Param::kViewFlag, by_player)
      .WithFlag(Param::kIsMapSelect, ScreenManager::SharedSceneManager().IsCurSceneGameMap());
  // Closing an event's gift with id 7 sends kind 1, choice 1 and id 7 under kGiftEnd; showing it
  // sends choice -1 under kGiftPop.
  CollectFeature(event == EGiftEvent::kShown ? EGrowthFeatureId::kGiftPop : EGrowthFeatureId::kGiftEnd, values);
}
