#pragma once

#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/Screen/Menu/PopupView.h"

// Offers an energy refill for gems, or for a video when there is one to watch. The economy does the refilling.
class EnergyMenuView : public PopupView {
 public:
  using PopupView::PopupView;

  void InitView(engine::Node* root) override;
  void RefreshData() override { hide_energy_recover(); }
  void Open() override;
  void RefreshTexts() override;

  // `done` runs only after a refill, once the popup has closed.
  void EnterEnergyRecover(engine::Callback done);
  void ExitEnergyRecover(engine::Callback then) { ClosePopup(std::move(then)); }
  void RefreshEnergyRecover();
  void hide_energy_recover() const { HidePanel(); }
  bool is_show_energy_recover() const { return is_open(); }
  void hide_btn_energy_recover_free() { btn_free_.SetVisible(false); }

 private:
  void Buy(const engine::Callback& done);
  void WatchVideo(const engine::Callback& done);
  void OfferGemsOnly();
  void EnableButtons(bool enable);

  Bound<engine::ImageView> img_close_;
  GameObject btn_buy_;
  GameObject btn_free_;
};
