#pragma once

#include "Classes/Implementary/Screen/Menu/Activity/PartyMenuView.h"

// The multiple party on the map: three chapters side by side, any of whose next levels may be played, and a bar
// that every win fills towards three gifts. At most one is in progress. A cell's tag is its level's id.
class MultiplePartyMenuView : public PartyMenuView {
 public:
  using PartyMenuView::PartyMenuView;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;

  void RefreshActivityBtn(bool rearm) override;

  void EnterInfo(const engine::Callback& built) { OpenInfo(shown_party(), built); }
  void EnterHelp(const engine::Callback& on_start, const engine::Callback& on_close) {
    OpenHelp(shown_party(), on_start, on_close);
  }
  void EnterReward(const engine::Callback& done) { OpenReward(shown_party(), done); }

  void RefreshInfo(const engine::Callback& built) override;
  void RefreshInfoSubInfo(int number, engine::Widget* cell, ActivityInfo* party, LevelInfo* to_play);
  // While `pending`, the bar leaves out the level just won.
  void RefreshInfoActivityProgress(bool pending);
  void SelectLevel(ActivityInfo* party, LevelInfo* level, bool scroll);
  // `done` runs when the element has flown into the bar.
  void TriggerLevelComplete(LevelInfo* passed, LevelInfo* next, engine::Widget* cell, const engine::Callback& done);
  // The flight starts at the cell; the level is not read.
  void EffectLevelComplete(LevelInfo* level, engine::Widget* cell, const engine::Callback& done);
  // These levels cost energy.
  void HandleLevelStart() override;
  void RefreshHelp() override;
  void hide_img_info_level_board_template() const { info_.Find("Node_levels/Image_board_template").Hide(); }

  static int GetChapterIndexFromUIIndex(int number) { return number % kColumns; }
  static int GetLevelIndexFromUIIndex(int number) { return number / kColumns; }
  static int GetUIIndexFromChapterLevelIndex(int chapter, int level) { return chapter + kColumns * level; }
  static int GetUIIndexFromChapterLevel(ActivityInfo& party, LevelInfo& level);

 private:
  ActivityInfo* shown_party() const override;
  void RefreshDetailPictures(ActivityInfo& party, ChapterInfo& chapter, LevelInfo& level) override;
  void OnClaiming(ActivityInfo& party) override;
  void OnClaimed() override { RefreshActivityBtn(true); }

  engine::Widget* FocusGrid(ActivityInfo& party, LevelInfo* to_play);
  engine::Widget* GetLevelCell(const LevelInfo* level) const;
  void MarkCell(const LevelInfo& level);
};
