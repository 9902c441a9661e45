#pragma once

#include <string>

#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Engine/UI/ImageView.h"

// A modal box that scrolls through a long text packaged with the game. It uses neither a browser nor the network.
class WebBoxView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override { hide_panel(); }
  bool OnBackKeyPressed() override;

  void EnterWebViewWithUrl(const std::string& path, bool closable = true, bool background_closes = true);
  void ExitMsg();
  void LockBtns() { img_close_->set_enabled(false); }
  void UnlockockBtns() { img_close_->set_enabled(true); }
  void hide_panel() { panel_bg_.Hide(); }
  bool is_show_panel() const { return panel_bg_.visible(); }

 private:
  void FillTexts(const std::string& path);

  Bound<engine::Panel> panel_bg_;
  Bound<engine::ImageView> img_close_;
  Bound<engine::ScrollView> web_view_;
};
