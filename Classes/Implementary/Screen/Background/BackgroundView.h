#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// A chapter's scrolling backdrop with its decoration slots, and the chapter's music. No screen lists such a view at
// present; the play screen uses only PlayBgm.
class BackgroundView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;

  void RefreshBg(bool play_music);
  // Plays the music of the selected chapter.
  static void PlayBgm();

 private:
  void LayOutForPlay();
  void LayOutForDecorating();

  Bound<engine::Node> node_bg_;
  Bound<engine::ScrollView> scroll_bg_;
  Bound<engine::ImageView> img_bg_;
  Bound<engine::Node> panel_decorate_;
};
