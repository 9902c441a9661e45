/*
 * Runs the popup that refills energy for gems or for a watched video. Each opening gives both
 * buttons fresh listeners that carry the caller's callback, then a refresh decides whether the
 * video is offered at all. Pressing either one turns both off and hands the economy two
 * continuations: one closes the popup and passes the callback on, the other puts an offer back.
 * Every choice is also reported as a growth feature.
 */
#include "Classes/Implementary/Screen/Menu/EnergyMenuView.h"

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Shared/Tools/EnumCast.h"

using namespace engine;
using namespace hub;

namespace {

// The numbers themselves are reported, through ToInt, so changing one changes the meaning of the
// collected data.
enum class EChoice : int { kGems = 0, kVideo = 1, kClose = 2 };

void RecordChoice(EChoice choice) {
  CollectFeature(EGrowthFeatureId::kEnergyMenu,
                 FeatureValues{{EGrowthParamId::kEnergyChoice, ToInt(choice)}}.WithLastLevel());
}

}  // namespace

void EnergyMenuView::InitView(Node* root) {
  BindPopup(root, "EnergyMenuView", "Panel_energy_recover");
  set_back_control(Bind(img_close_, dialog(), "Image_close"));
  btn_buy_.InitObj(GetChild<Button>(dialog(), "Button_recover"), true);
  btn_free_.InitObj(GetChild<Button>(dialog(), "Button_free"), true);
}

void EnergyMenuView::Open() {
  AddTouchListener(img_close_, [this] {
    img_close_->set_enabled(false);
    // The empty callback stands for closing without a refill, so the caller's `done` does not run.
    ExitEnergyRecover({});
    RecordChoice(EChoice::kClose);
  });
}

void EnergyMenuView::RefreshTexts() {
  SetCaptions(dialog(), {{"Image_title/Text_title", EStringId::kOutOfEnergyTitle},
                         {"Button_recover/Text_words", EStringId::kRefill}});
}

void EnergyMenuView::EnterEnergyRecover(Callback done) {
  // A refused opening returns before the listeners change, and `done` is dropped.
  if (!OpenPopup()) return;
  ResetControl(btn_buy_.btn_node());
  ResetControl(btn_free_.btn_node());
  // Set on every opening rather than in Open(), because the listeners hold this caller's `done`.
  AddClickListener(btn_buy_.btn_node(), [this, done] { Buy(done); });
  AddClickListener(btn_free_.btn_node(), [this, done] { WatchVideo(done); });
  EaseInClose(img_close_);
  RefreshEnergyRecover();
}

void EnergyMenuView::RefreshEnergyRecover() {
  SetChildText(dialog(), "Text_info", User().GetPlayerInfo().GetRecoverEnergyCost(), true);
  RefreshBtnBlueSkin(btn_buy_.btn_node());
  // With no video to watch, the free button is hidden and only the gem button eases in.
  if (!User().CheckRecoverEnergyVideo()) return OfferGemsOnly();

  RefreshBtnMoreObviousSkin(btn_free_.btn_node());
  Breathe(GetChild(btn_free_.node(), "Image_icon"));
  EaseInPair(btn_buy_, btn_free_);
}

void EnergyMenuView::OfferGemsOnly() {
  hide_btn_energy_recover_free();
  EaseInAlone(btn_buy_);
}

void EnergyMenuView::Buy(const Callback& done) {
  EnableButtons(false);
  // A failed purchase turns both buttons on again, so the player can retry or switch to the video.
  Economy().GetEnergyForBuy(Guard([this, done] { ExitEnergyRecover(done); }), Guard([this] { EnableButtons(true); }));
  // Paying while a video was on offer counts as declining it. This is noted at the press, whatever
  // comes of the purchase.
  if (User().CheckRecoverEnergyVideo()) RecordVideoDeclined(EIncentiveAdPosType::kRecoverEnergy);
  RecordChoice(EChoice::kGems);
}

void EnergyMenuView::WatchVideo(const Callback& done) {
  EnableButtons(false);
  // A failed video withdraws the free offer instead of turning both buttons back on, which leaves
  // gems as the way to refill.
  Economy().GetEnergyForFree(Guard([this, done] { ExitEnergyRecover(done); }), Guard([this] { OfferGemsOnly(); }));
  RecordChoice(EChoice::kVideo);
}

void EnergyMenuView::EnableButtons(bool enable) {
  for (const GameObject* button : {&btn_buy_, &btn_free_}) Bound(button->btn_node())->set_enabled(enable);
}
