/*
 * Runs the popup that asks the player to share the game for gems. Entering it opens the panel,
 * fills in the reward, starts the chef's animation and gives the two buttons their actions. Both
 * actions end in the same closing callback: the go button hands it to the economy together with
 * the gem image, while the later button runs it at once. The caller's callback travels inside it
 * to the closing of the popup.
 */
#include "Classes/Implementary/Screen/Menu/FacebookMenuView.h"

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"

using namespace engine;
using namespace hub;

namespace {

void RecordChoice(bool shared) {
  CollectFeature(EGrowthFeatureId::kFacebookMenu, FeatureValues().WithFlag(EGrowthParamId::kFacebookChoice, shared));
}

}  // namespace

void FacebookMenuView::InitView(Node* root) {
  BindPopup(root, "FacebookMenuView", "Panel_facebook");
  // Kept as the parent of both the reward text and the gem image, which are looked up beneath it
  // when needed.
  Bind(img_reward_, dialog(), "Panel_info/Image_tips");
  Bind(btn_go_, dialog(), "Button_go");
  set_back_control(Bind(btn_later_, dialog(), "Button_later"));
  AddChef(ani_npc_, GetChild(dialog(), "Node_npc"), EAniId::kChefEncourage);
}

void FacebookMenuView::RefreshTexts() {
  using enum EStringId;
  SetCaptions(dialog(), {{"Panel_info/Image_tips/Text_tips", kShareRewardTips},
                         {"Panel_info/Text_tips", kShareTips},
                         {"Button_go/Text_words", kShareNow},
                         {"Button_later/Text_words", kLater}});
}

bool FacebookMenuView::EnterFacebookMenu(Callback on_close) {
  // Nothing is touched before this check, so a refused opening leaves the panel as it was.
  if (!OpenPopup({.refuse_if_menu_open = true})) return false;
  RefreshFacebookMenu();
  RunStarsEffect(GetChild(dialog(), "Node_stars"));
  show_ani_facebook_npc();
  PlayChef(ani_npc_, EAniId::kChefEncourage, true);

  const Callback close = Guard([this, on_close = std::move(on_close)] { ExitFacebookMenu(on_close); });
  const auto share = [this, close] {
    // `close` is handed over, not called, so the popup stays up until the economy runs it.
    Economy().LinkFBGetReward(close, GetChild(img_reward_, "Image_gem"));
    // Recorded at the press, without waiting for the outcome of the share.
    RecordChoice(true);
  };
  const auto put_off = [close] {
    close();
    RecordChoice(false);
  };
  // The inner call runs first and its result feeds the outer one, so the go button is offered
  // before the later button.
  OfferButton(btn_later_, put_off, OfferButton(btn_go_, share));
  return true;
}

void FacebookMenuView::RefreshFacebookMenu() {
  // The amount comes from the economy's reward package, so the caption follows the data: 20 gems
  // read "X 20".
  const int gems = User().GetEconomyList().GetEconomyProducePackage(EGameEconomyId::kFacebookReward).gems;
  SetChildText(img_reward_, "Text_reward", "X " + std::to_string(gems));
}
