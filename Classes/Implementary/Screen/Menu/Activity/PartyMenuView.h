#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventMenuView.h"

class ChapterInfo;
class LevelInfo;

// What the two kinds of party menu share: an info panel with a grid of levels and the detail of the one to play,
// a help panel and a reward panel.
class PartyMenuView : public EventMenuView {
 public:
  static constexpr int kColumns = 3;

  using EventMenuView::EventMenuView;

  void RefreshTexts() override;
  void RefreshData() override;
  void Open() override;
  void Close() override;
  bool OnBackKeyPressed() override;

  // Also clears the party being played.
  void ExitInfo(const engine::Callback& done);
  void ExitHelp(const engine::Callback& done) { help_.Exit(done); }
  void ExitReward(const engine::Callback& done) { reward_.Exit(done); }

  // `built` runs when the grid is complete.
  virtual void RefreshInfo(const engine::Callback& built) = 0;
  virtual void RefreshHelp() = 0;
  virtual void RefreshReward();
  void RefreshInfoActivityTime();
  // Also makes this the level that the chapter view starts.
  void RefreshInfoDetail(ActivityInfo* party, ChapterInfo* chapter, LevelInfo* level, bool hide_start);
  // The grid's cell with that tag, or null.
  engine::Widget* GetSubInfoItem(int tag) const;

  // Each shows or hides its widget at once, with no animation, or tells whether it shows.
  void hide_info() const { info_.Hide(); }
  bool is_show_info() const { return info_.visible(); }
  void hide_help() const { help_.Hide(); }
  bool is_show_help() const { return help_.visible(); }
  void hide_reward() const { reward_.Hide(); }
  bool is_show_reward() const { return reward_.visible(); }
  void show_ani_info_level_pass() { level_pass_.ShowAni(); }
  void hide_ani_info_level_pass() { level_pass_.HideAni(); }
  void show_node_info_reward() const { reward_tip_.Show(); }
  void hide_node_info_reward() const { reward_tip_.Hide(); }
  bool is_show_node_info_reward() const { return reward_tip_.visible(); }
  void show_node_info_detail() const { detail_.Show(); }
  void hide_node_info_detail() const { detail_.Hide(); }
  void show_img_reward_light() const { reward_.Find("Image_box/Image_light").Show(); }
  void hide_img_reward_light() const { reward_.Find("Image_box/Image_light").Hide(); }
  engine::Node* node_info_detail() const { return detail_; }

 protected:
  // The wait between a finished grid and the effect for a level just won.
  static constexpr float kCelebrationDelay = 0.5f;

  void InitParty(engine::Node* root, std::string_view side_buttons, std::string_view reward_tip);

  // The party that the panels show; null when there is none.
  virtual ActivityInfo* shown_party() const = 0;
  // The party that a panel about to open was asked for.
  virtual void set_shown_party(ActivityInfo* /*party*/) {}
  virtual void RefreshDetailPictures(ActivityInfo& party, ChapterInfo& chapter, LevelInfo& level) = 0;
  virtual void HandleLevelStart();
  virtual void OnClaiming(ActivityInfo& /*party*/) {}
  virtual void OnClaimed() = 0;

  void OpenInfo(ActivityInfo* party, const engine::Callback& built);
  void OpenHelp(ActivityInfo* party, const engine::Callback& on_start, const engine::Callback& on_close);
  void OpenReward(ActivityInfo* party, const engine::Callback& done);

  // One party's button; `again` is its countdown, and may be empty.
  void RefreshSideButton(ActivityInfo* party, engine::Widget* button, float base_y, const engine::Callback& again);
  // The info panel's title, skin and time.
  void BeginInfo(ActivityInfo& party);
  // Starts the grid's stepwise fill; `grid` needs no count of columns or steps.
  void FillGrid(int count, int left_margin, engine::Vec2 spacing, const ItemCallback& fill,
                const std::function<engine::Widget*()>& scroll_target, engine::Widget* row_decoration,
                engine::Vec2 decoration_offset);
  static void FillLevelCell(engine::Widget& cell, ChapterInfo& chapter, LevelInfo& level, EResId look, bool passed);
  void PlayLevelPass(LevelInfo& passed, engine::Node& cell, const engine::Callback& done);
  // What follows a celebration: asks for a reward that is due, and comes back after it unless it was the last.
  engine::Callback ThenCheckReward(ActivityInfo* party);
  // The bar and the three gifts under `parent`; those still to come breathe.
  static void FillHelpGifts(engine::Node* parent, ActivityInfo& party);
  void FillHelpTexts(ActivityInfo& party);

  EventPanel info_;
  EventPanel help_;
  EventPanel reward_;
  Bound<engine::ScrollView> grid_;
  Bound<engine::Node> reward_tip_;
  Bound<engine::Node> detail_;
  GameAniEventObject level_pass_;

 private:
  void Claim(ActivityInfo* party, const engine::Callback& done);
  void RefreshDetailObjective(LevelInfo& level);
  void RefreshDetailStart(bool hidden);
  void RefreshDetailBoosters();
};
