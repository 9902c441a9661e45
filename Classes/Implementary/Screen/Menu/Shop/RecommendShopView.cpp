/*
 * Offers two gem packs picked for a given need. EnterGameShop slides the panel in, has
 * RefreshGameShop fill the slots, and gives the close button this visit's callback. A pay button
 * leads to Buy, which locks the slots, hands the pack to the economy manager, and redraws and
 * reports once it is bought. Apart from the offer, the view also plays a particle effect at a
 * position the caller names.
 */
#include "Classes/Implementary/Screen/Menu/Shop/RecommendShopView.h"

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/EconomyFeatures.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Engine/Scene/ParticleSystem.h"

using namespace engine;
using namespace shop;

namespace {

// The choices before it are the two slots.
constexpr int kChoseToClose = 2;
constexpr float kSecondButtonDelay = 0.2f;
constexpr float kBadgeDelay = 0.8f;
// The pack just above the need, then the better bargain.
constexpr std::array kSlotNames = {"Image_gem1", "Image_gem2"};

// `choice` is 0 or 1 for the slot bought from and kChoseToClose, 2, for closing. Buy passes the
// slot's index as it is, so a third slot would need the closing number moved.
void ReportChoice(int choice) {
  FeatureValues values{{EGrowthParamId::kRecommendChoice, choice},
                       {EGrowthParamId::kLevelsFlow, User().GetLevelList().user_levels_flow()}};
  CollectFeature(EGrowthFeatureId::kRecommendShop,
                 values.WithLastLevel().WithFlag(EGrowthParamId::kHasProgressActivity, IsAnyActivityInProgress()));
}

// A player who turns the gems down in a level is offered a gift, if one is due.
void AfterClosing(const Callback& on_closed) {
  RuntimeInfo& runtime = RuntimeInfo::SharedRuntimeInfo();
  // Outside a level the callback runs straight away. In a level the gift checks below take its
  // place and it is not called.
  if (!runtime.IsGamePlayScreen()) return Call(on_closed);
  const auto refresh_revive = [] {
    // The HUD is looked up when the callback runs, not when it is made, since it may be gone by
    // then.
    if (GameMenu* hud = Views().GetGameMenuView()) hud->RefreshLevelRevive();
  };
  // The activity's gift is checked only when the new user's check answers false, so one closing
  // does not go on to both.
  if (!runtime.CheckNewUserGiftMenu(refresh_revive)) runtime.activity_manager().CheckActivityGiftMenu(refresh_revive);
}

}  // namespace

void RecommendShopView::InitView(Node* root) {
  VerifyRoot(root, "RecommendShopView");
  Bind(panel_, root, "Panel_shop");
  Bind(bg_, panel_, "Image_bg");
  for (std::size_t index = 0; auto& slot : slots_) Bind(slot, bg_, kSlotNames.at(index++));
  Bind(close_, bg_, "Image_close");
  Bind(effect_, root, "Particle_new");
}

void RecommendShopView::RefreshData() {
  hide_shop();
  hide_effect_new();
}

void RecommendShopView::Open() {
  // An empty handler: a tap on the panel does not close the offer, unlike the panels of
  // PropPanelsView.
  AddTouchListenerNormal(panel_, [] {});
}

void RecommendShopView::RefreshTexts() {
  SetText(bg_, "Image_title", "Text_title", EStringId::kGems);
  for (const auto& slot : slots_) SetGemCardTexts(slot, false);
  SetBadgeTexts(bg_);
}

bool RecommendShopView::OnBackKeyPressed() {
  if (!is_show_shop()) return false;
  // Pressing the button sends the back key down the same path as a tap, with the same report and
  // gift checks.
  close_->Press();
  return true;
}

void RecommendShopView::EnterGameShop(int gems, const Callback& on_closed) {
  // When the menu may not open, the call ends here: the close button keeps its earlier listener
  // and `on_closed` is dropped.
  if (!MenuIn(panel_, bg_)) return;
  RefreshGameShop(gems);
  // The listener carries this visit's `on_closed`, so it is attached at each entry and not once in
  // Open, after the control has been reset.
  ResetControl(close_);
  AddTouchListener(close_, [this, on_closed] {
    ExitGameShop([on_closed] { AfterClosing(on_closed); });
    ReportChoice(kChoseToClose);
  });

  // Each delay builds on the figure returned for the button before it: if the first call returns
  // 0.5, the second button gets 0.7.
  float delay = kDefaultDelay;
  for (const auto& slot : slots_)
    delay = Motion().UIBtnEaseIn(GetChild<Widget>(slot, "Button_pay"), delay, true, true) + kSecondButtonDelay;
  EaseInSticker(close_);
}

void RecommendShopView::ExitGameShop(const Callback& on_closed) { MenuOut(panel_, bg_, on_closed, kMenuInSound); }

void RecommendShopView::RefreshGameShop(int gems) {
  const PurchaseList& purchases = User().GetPurchaseList();
  PurchaseInfo* accurate = purchases.GetAccuratePurchase(gems);
  // A need beyond every pack has no accurate one. Left unfilled, the first slot would still show, and its button still
  // sell, the pack of the last offer; it offers the largest pack instead.
  const std::array packs = {accurate ? accurate : purchases.GetLargestGemPurchase(),
                            purchases.GetExpectantPurchase(gems)};

  // The badges hang on the background both slots share, so they are cleared once before the packs
  // are drawn and eased in once after.
  HideBadges(bg_);
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    PurchaseInfo* pack = packs.at(slot);
    if (!pack || !slots_.at(slot)) continue;
    ShowGemPack(slots_.at(slot), bg_, *pack, false);
    // The action holds the pack and the need of this drawing, so a slot that gets another pack
    // must be armed again with it.
    Arm(GetChild<Widget>(slots_.at(slot), "Button_pay"), [=, this] { Buy(slot, pack, gems); });
  }
  EaseInBadges(bg_, kBadgeDelay);
}

void RecommendShopView::Buy(std::size_t slot, PurchaseInfo* pack, int gems) {
  // Locked before the purchase is handed over. Both continuations unlock, and any further way out
  // of a purchase has to do so too.
  LockGameShopItems();
  const auto bought = [this, slot, gems] {
    UnlockGameShopItems();
    RefreshGameShop(gems);
    // Only the first slot's purchase closes the panel; after the second's it stays open with the
    // packs redrawn. The empty callback means that neither AfterClosing nor the caller's
    // `on_closed` follows a purchase.
    if (slot == 0) {
      if (GameMenu* hud = Views().GetGameMenuView()) hud->RefreshReviveTotalGem(gems);
      ExitGameShop({});
    }
    ReportChoice(static_cast<int>(slot));
  };
  Economy().PurchaseForShopItem(pack, Guard(bought), Guard([this] { UnlockGameShopItems(); }),
                                GetChild(slots_.at(slot), "Image_base/Image_icon"));
}

// Touches the pay buttons alone; the close button keeps its state.
void RecommendShopView::EnablePayButtons(bool enabled) {
  for (const auto& slot : slots_) GetChild<Widget>(slot, "Button_pay")->set_enabled(enabled);
}

void RecommendShopView::EnterUnlockComplete(Vec2 position, const Callback& done, bool with_sound) {
  if (ParticleSystem* effect = effect_.get()) {
    // RefreshData and StopCompleteEffect leave the effect hidden, so it is shown before each
    // restart.
    show_effect_new();
    // `position` is in world coordinates, while a node is placed relative to its parent.
    effect->set_position(effect->parent()->ConvertToNodeSpace(position));
    effect->Restart();
  }
  if (with_sound) Common::SharedAudio().PlayEffect(EAudioId::kUnlock);
  // Runs at once, without waiting for the particles to finish, and also when no effect is bound.
  Call(done);
}

void RecommendShopView::StopCompleteEffect() {
  if (ParticleSystem* effect = effect_.get()) effect->Stop();
  hide_effect_new();
}
