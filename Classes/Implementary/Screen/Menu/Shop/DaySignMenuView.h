#pragma once

#include <array>

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

// The strip of seven sign-in days. It is no popup: on a day when a gift is due the view lends the strip to the
// head of the shop's gift list, and takes it back once the gift is collected.
class DaySignMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void RefreshTexts() override;
  bool CloseAllUI() override { return false; }

  // Opens the shop on the strip; false, with `on_closed` dropped, when the growth strategy does not allow it.
  bool EnterDaysSign(const engine::Callback& on_closed);
  void AddDaysSign();
  void RemoveDaysSign(const engine::Callback& done);
  void RefreshDaysSign();

  void show_day_sign() { strip_.Show(); }
  void hide_day_sign() { strip_.Hide(); }
  void show_ani_day_sign_firewords() { fireworks_.SetVisible(true); }
  void hide_ani_day_sign_firewords() { fireworks_.SetVisible(false); }

 private:
  static constexpr int kDays = 7;

  void RefreshCard(int index, bool is_today);
  void Collect(engine::Node* card);

  Bound<engine::Widget> strip_;
  // Held here because the shop's list, its other owner, drops it when the screen is left.
  engine::RefPtr<engine::Widget> held_strip_;
  GameAniEventObject fireworks_;
  std::array<Bound<engine::Widget>, kDays> cards_;
};
