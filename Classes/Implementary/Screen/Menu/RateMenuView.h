#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/PopupView.h"

// Asks how the player likes the game: a happy one is taken to the store's rating page, any other to the contact form.
// Every answer sets when the question comes again.
class RateMenuView : public PopupView {
 public:
  using PopupView::PopupView;

  void InitView(engine::Node* root) override;
  void RefreshData() override { hide_rate(); }
  void RefreshTexts() override;

  // False when another menu is open or this one shows already: then nothing opens and `on_close` is dropped.
  bool EnterRateMenu(engine::Callback on_close);
  // The question is the same every time: the texts are set once and nothing depends on the player.
  void RefreshRateMenu() {}
  void ExitRateMenu(engine::Callback then) { ClosePopup(std::move(then)); }
  void hide_rate() const { HidePanel(); }
  bool is_show_rate() const { return is_open(); }
  void show_ani_rate_npc() { ani_npc_.SetVisible(true); }

 private:
  enum class EAnswer : int { kLow = 0, kHigh = 1, kNone = 2 };

  void Answer(EAnswer answer, const engine::Callback& on_close);

  Bound<engine::Button> btn_high_;
  Bound<engine::Button> btn_low_;
  Bound<engine::ImageView> img_close_;
  GameAniEventObject ani_npc_;
};
