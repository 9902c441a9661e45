#pragma once

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Screen/Menu/Activity/PartyMenuView.h"

// The single parties on the map: a side button for each one in progress, and the panels of one at a time. A party
// is one chapter's levels, played in order, with a gift after each group of them.
class SinglePartyMenuView : public PartyMenuView {
 public:
  using PartyMenuView::PartyMenuView;

  void InitView(engine::Node* root) override;
  void RefreshData() override;

  void InitActivityBtns();
  // Clones the party's button when it has none yet.
  engine::ImageView* GetActivityBtn(ActivityInfo* party);
  void RefreshActivityBtns(bool rearm);
  void RefreshActivityBtn(bool rearm) override { RefreshActivityBtns(rearm); }
  void RefreshActivityBtn(ActivityInfo* party, engine::ImageView* button, bool rearm);

  void EnterInfo(ActivityInfo* party, const engine::Callback& built) { OpenInfo(party, built); }
  void EnterHelp(ActivityInfo* party, const engine::Callback& on_start, const engine::Callback& on_close) {
    OpenHelp(party, on_start, on_close);
  }
  void EnterReward(ActivityInfo* party, const engine::Callback& done) { OpenReward(party, done); }

  void RefreshInfo(const engine::Callback& built) override;
  // `grade_up` is a level just won and not yet celebrated, or null.
  void RefreshInfoSubInfo(int number, engine::Widget* cell, ActivityInfo* party, ChapterInfo* chapter,
                          LevelInfo* grade_up);
  void TriggerLevelComplete(LevelInfo* passed, LevelInfo* current, engine::Widget* cell, const engine::Callback& done);
  void RefreshHelp() override;
  void RefreshReward() override;

  void show_node_activity_btns() const { buttons_.Show(); }
  void hide_node_activity_btns() const { buttons_.Hide(); }
  bool is_show_node_activity_btns() const { return buttons_.visible(); }
  void show_img_activity_template() const { button_template_.Show(); }
  void hide_img_activity_template() const { button_template_.Hide(); }
  // The help panel's progress board, and the three ways it tells a party: one gift, three gifts, or none.
  void show_img_help_progress() const { help_.Find("Image_progress").Show(); }
  void hide_img_help_progress() const { help_.Find("Image_progress").Hide(); }
  void show_node_help_party5() const { help_.Find("Image_progress/Node_party5").Show(); }
  void hide_node_help_party5() const { help_.Find("Image_progress/Node_party5").Hide(); }
  void show_node_help_party9() const { help_.Find("Image_progress/Node_party9").Show(); }
  void hide_node_help_party9() const { help_.Find("Image_progress/Node_party9").Hide(); }
  void show_node_help_party40() const { help_.Find("Node_party40").Show(); }
  void hide_node_help_party40() const { help_.Find("Node_party40").Hide(); }

 private:
  ActivityInfo* shown_party() const override { return party_; }
  void set_shown_party(ActivityInfo* party) override { party_ = party; }
  void RefreshDetailPictures(ActivityInfo& party, ChapterInfo& chapter, LevelInfo& level) override;
  void OnClaimed() override;

  void StopSideCountdown() override;

  engine::Widget* FocusGrid(ActivityInfo& party, LevelInfo* grade_up);
  void RefreshLevelCell(engine::Widget& cell, ActivityInfo& party, LevelInfo& level, const LevelInfo* grade_up);
  void RefreshGiftCell(int number, engine::Widget& cell, ActivityInfo& party, ChapterInfo& chapter);
  void RefreshHelpPath(ActivityInfo& party);

  ActivityInfo* party_ = nullptr;
  Bound<engine::Node> buttons_;
  Bound<engine::ImageView> button_template_;
};
