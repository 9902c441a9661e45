#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/EUIWelcomeType.h"
#include "Classes/Implementary/Screen/Menu/PopupView.h"

class RewardInfo;

// Greets the player after an update or on a special day, with a gift.
class WelcomeView : public PopupView {
 public:
  using PopupView::PopupView;

  void InitView(engine::Node* root) override;
  void RefreshData() override { hide_welcome(); }
  void RefreshTexts() override;

  // `done` runs once the gift is paid and the popup has closed; `cancelled` never does, as the gift cannot be declined.
  // False when another menu is open or this one shows already: then nothing opens and `done` is dropped.
  bool EnterWelcomeMenu(EUIWelcomeType type, engine::Callback done, const engine::Callback& cancelled);
  void ExitWelcomeMenu(engine::Callback then) { ClosePopup(std::move(then)); }
  void RefreshWelcomeMenu(EUIWelcomeType type);
  void hide_welcome() const { HidePanel(); }
  bool is_show_welcome() const { return is_open(); }
  void show_ani_welcome_npc() { ani_npc_.SetVisible(true); }
  void hide_text_welcome_date() const { text_date_.Hide(); }

 private:
  void ShowGift(const RewardInfo& gift);
  void TakeGift(EUIWelcomeType type, const engine::Callback& done);

  Bound<engine::Node> img_info_;
  Bound<engine::Text> text_title_;
  Bound<engine::Text> text_tips_;
  Bound<engine::Node> node_reward_;
  Bound<engine::Button> btn_start_;
  Bound<engine::Text> text_date_;
  GameAniEventObject ani_npc_;
};
