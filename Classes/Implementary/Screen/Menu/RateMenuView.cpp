/*
 * Puts one question in a popup and turns the player's reply into an action. EnterRateMenu opens
 * the popup and arms three controls, which all lead to Answer with a different value. Answer acts
 * on the choice, closes the popup with the caller's callback and records the choice.
 */
#include "Classes/Implementary/Screen/Menu/RateMenuView.h"

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"

using namespace engine;
using namespace hub;

void RateMenuView::InitView(Node* root) {
  BindPopup(root, "RateMenuView", "Panel_rate");
  Bind(btn_high_, dialog(), "Button_high");
  Bind(btn_low_, dialog(), "Button_low");
  // The back key presses this image too, so it counts as closing without an answer.
  set_back_control(Bind(img_close_, dialog(), "Image_close"));
  AddChef(ani_npc_, GetChild(dialog(), "Node_npc"), EAniId::kChefEncourage);
  // Each language's logo is drawn at its own size; the layout scales the widget, not the picture.
  const auto logo = GetChild<ImageView>(dialog(), "Image_logo");
  logo->set_auto_size(true);
  logo->LoadPicture(User().GetCurLangueLogo());
}

void RateMenuView::RefreshTexts() {
  using enum EStringId;
  SetCaptions(dialog(), {{"Image_info/Text_title", kRateTitle},
                         {"Text_tips", kRateTips},
                         {"Button_low/Text_words", kRateLow},
                         {"Button_high/Text_words", kRateHigh}});
}

bool RateMenuView::EnterRateMenu(Callback on_close) {
  if (!OpenPopup({.refuse_if_menu_open = true})) return false;
  RefreshRateMenu();
  show_ani_rate_npc();
  PlayChef(ani_npc_, EAniId::kChefEncourage, true);
  // The outer lambda is used up within this call, so it may hold `on_close` by reference; the
  // handlers it makes stay on the controls and hold a copy.
  const auto answer = [this, &on_close](EAnswer given) { return [this, given, on_close] { Answer(given, on_close); }; };
  // The inner call runs first, and its result is passed to the low button's call.
  OfferButton(btn_low_, answer(EAnswer::kLow), OfferButton(btn_high_, answer(EAnswer::kHigh)));
  OfferClose(img_close_, answer(EAnswer::kNone));
  return true;
}

void RateMenuView::Answer(EAnswer answer, const Callback& on_close) {
  if (answer == EAnswer::kHigh) {
    User().RateGoto();
  } else {
    User().RateClose();
  }
  if (answer == EAnswer::kLow) Common::SharedPlatform().ContactUs(User().GetFeedbackVersionInfo());
  ExitRateMenu(on_close);
  // The number itself is recorded: low 0, high 1, closed 2. Renumbering EAnswer would change what
  // the records mean.
  CollectFeature(EGrowthFeatureId::kRate, FeatureValues{{EGrowthParamId::kRateChoice, ToInt(answer)}});
}
