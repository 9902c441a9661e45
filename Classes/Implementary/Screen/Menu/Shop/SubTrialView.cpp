/*
 * Runs the popup that offers the subscription, from its texts to the player's answer.
 * EnterTrialMenu arms the trial and close controls, and both end in Answer, which records the
 * choice and then either closes the popup or opens the shop's subscription tab. `done` is handed
 * along this path to whichever way out is taken.
 */
#include "Classes/Implementary/Screen/Menu/Shop/SubTrialView.h"

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Engine/UI/Button.h"

using namespace engine;
using namespace shop;

void SubTrialView::InitView(Node* root) {
  BindPopup(root, "SubTrialView", "Panel_trial");
  host_.InitSpineObj(AddHostChef(dialog()), true);
  set_back_control(Bind(trial_, dialog(), "Button_trial"));
  Bind(close_, dialog(), "Image_close");
}

void SubTrialView::RefreshTexts() {
  SetClubTexts(dialog(), true);
  SetText(trial_, "Text_trial", EStringId::kFreeTrial, true);
  std::string note = TrialPriceText();
  // The note stands here without break marks, so each "/" that TrialPriceText put in is taken out.
  std::erase(note, '/');
  SetChildText(trial_, "Text_trial_tips", note, true);
  ArmClubLinks(dialog());
}

void SubTrialView::EnterTrialMenu(bool fromShop, const Callback& done) {
  // If the popup does not open, nothing is counted or armed and `done` is not run.
  if (!OpenPopup()) return;
  if (!fromShop) User().AddShowDaysAboutSubcribeMenu();
  RefreshTrialMenu();

  Arm(trial_, [=, this] { Answer(true, fromShop, done); });
  ResetControl(close_);
  AddTouchListener(close_, [=, this] { Answer(false, fromShop, done); });
  show_ani_trial_npc();
  hub::PlayChef(host_, EAniId::kChefEncourage, true);
  EaseInButton(trial_);
}

// The links keep what the texts gave them when the view was entered: a popup closed once shows them plain.
void SubTrialView::RefreshTrialMenu() {}

void SubTrialView::ExitTrialMenu(const Callback& done) {
  RemoveLinkUnderlines(dialog());
  ClosePopup(done);
}

void SubTrialView::Answer(bool accepted, bool fromShop, const Callback& done) {
  // Disabled first, so that a second press cannot answer again; Arm enables it at the next
  // entrance.
  trial_->set_enabled(false);
  CollectFeature(
      EGrowthFeatureId::kSubTrial,
      FeatureValues().WithFlag(EGrowthParamId::kViewFlag, fromShop).WithFlag(EGrowthParamId::kTrialChoice, accepted));
  // Only a yes given outside the shop goes on to open it.
  if (!accepted || fromShop) return ExitTrialMenu(done);
  // The shop's entrance closes this popup.
  if (ShopView* shop_view = Views().GetShopView()) shop_view->EnterShop(EShopMenuType::kSubscription, false, done);
}
