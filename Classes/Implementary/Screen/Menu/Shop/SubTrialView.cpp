#include "Classes/Implementary/Screen/Menu/Shop/SubTrialView.h"

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"

using namespace engine;
using namespace shop;

void SubTrialView::InitView(Node* root) {
  if (!VerifyRoot(root, "SubTrialView")) return;
  Bind(panel_, root, "Panel_trial");
  Bind(bg_, panel_, "Image_bg");
  host_.InitSpineObj(AddHostChef(bg_), true);
  Bind(trial_, bg_, "Button_trial");
  Bind(close_, bg_, "Image_close");
}

void SubTrialView::RefreshTexts() {
  SetClubTexts(bg_);
  SetText(trial_, "Text_trial", EStringId::kFreeTrial, true);
  std::string note = TrialPriceText();
  std::erase(note, '/');
  SetChildText(trial_, "Text_trial_tips", note, true);
  ArmClubLinks(bg_);
}

bool SubTrialView::CloseAllUI() {
  const bool was_open = is_show_trial();
  hide_trial();
  return was_open;
}

bool SubTrialView::OnBackKeyPressed() {
  if (!is_show_trial()) return false;
  trial_->Press();
  return true;
}

void SubTrialView::EnterTrialMenu(bool fromShop, const Callback& done) {
  if (!MenuIn(panel_, bg_, {.hide_buttons = true})) return;
  if (!fromShop) User().AddShowDaysAboutSubcribeMenu();
  RefreshTrialMenu();

  Arm(trial_, [=, this] { Answer(true, fromShop, done); });
  ResetControl(close_);
  AddTouchListener(close_, [=, this] { Answer(false, fromShop, done); });
  show_ani_trial_npc();
  host_.StopSpine();
  host_.PlaySpine(EAniId::kChefEncourage, {}, true);
  EaseInButton(trial_);
}

void SubTrialView::RefreshTrialMenu() { ArmClubLinks(bg_); }

void SubTrialView::ExitTrialMenu(const Callback& done) {
  RemoveLinkUnderlines(bg_);
  MenuOut(panel_, bg_, {.done = done, .show_buttons = true});
}

void SubTrialView::Answer(bool accepted, bool fromShop, const Callback& done) {
  trial_->set_enabled(false);
  CollectFeature(
      EGrowthFeatureId::kSubTrial,
      FeatureValues().WithFlag(EGrowthParamId::kViewFlag, fromShop).WithFlag(EGrowthParamId::kTrialChoice, accepted));
  if (!accepted || fromShop) return ExitTrialMenu(done);
  // The shop's entrance closes this popup.
  if (ShopView* shop_view = Views().GetShopView()) shop_view->EnterShop(EShopMenuType::kSubscription, false, done);
}
