#pragma once

#include <array>

#include "Classes/Implementary/Screen/ViewLogic.h"

class PurchaseInfo;

// Offers two gem packs, chosen for the gems that an action needs, on the map and in a level. It also carries the
// particle burst that marks an unlock. An open offer does not count as an open menu.
class RecommendShopView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void RefreshTexts() override;
  bool OnBackKeyPressed() override;

  // `on_closed` runs only when the player closes the offer outside a level.
  void EnterGameShop(int gems, const engine::Callback& on_closed = {});
  void ExitGameShop(const engine::Callback& on_closed);
  void RefreshGameShop(int gems);
  void LockGameShopItems() { EnablePayButtons(false); }
  void UnlockGameShopItems() { EnablePayButtons(true); }

  // Bursts at a world position, and runs `done` at once.
  void EnterUnlockComplete(engine::Vec2 position, const engine::Callback& done, bool with_sound);
  void StopCompleteEffect();

  void hide_shop() { panel_.Hide(); }
  bool is_show_shop() const { return panel_.visible(); }
  void show_effect_new() { effect_.Show(); }
  void hide_effect_new() { effect_.Hide(); }

 private:
  void EnablePayButtons(bool enabled);
  void Buy(std::size_t slot, PurchaseInfo* pack, int gems);

  Bound<engine::Widget> panel_;
  Bound<engine::Widget> bg_;
  std::array<Bound<engine::Widget>, 2> slots_;
  Bound<engine::Widget> close_;
  Bound<engine::ParticleSystem> effect_;
};
