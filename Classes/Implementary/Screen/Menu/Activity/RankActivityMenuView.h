#pragma once

#include "Classes/Implementary/Screen/Menu/Activity/EventMenuView.h"

class RankGroup;
struct RankingInfo;

// The rank event on the map: a track of objectives and, below it, two tabs with the ranking and with what each
// final rank earns.
class RankActivityMenuView : public EventMenuView {
 public:
  using EventMenuView::EventMenuView;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override;
  void RefreshData() override;
  void Open() override;
  void Close() override;
  void HideBtnsUI() override;
  bool OnBackKeyPressed() override { return help_.PressIfShown() || info_.PressIfShown(); }

  void RefreshActivityBtn(bool rearm) override;

  // With a reward due, closing the panel claims it too, and `cancelled` is not used.
  void EnterInfo(const engine::Callback& done, const engine::Callback& cancelled);
  void ExitInfo(const engine::Callback& next);
  void RefreshInfo();
  void RefreshInfoActivityTime();
  bool is_show_info() const { return info_.visible(); }

  void EnterHelp(const engine::Callback& done, const engine::Callback& cancelled);
  void ExitHelp(const engine::Callback& next) { help_.Exit(next); }
  void RefreshHelp();
  void RefreshHelpActivityTime();
  bool is_show_help() const { return help_.visible(); }

  // The rules, over the info or the help panel. `next` runs only from the start button.
  void EnterDescribe(const engine::Callback& next);
  void ExitDescribe(const engine::Callback& next);
  void RefreshDecribe();

  void EnterRankReward(const engine::Callback& done);
  void ExitRankReward(const engine::Callback& next);
  void RefreshRankReward();
  bool is_show_rank_reward() const { return reward_.visible(); }

  // The tabs.
  void RefreshInfoRankPlayers();
  void RefreshInfoRankRewards();
  void RefreshInfoRankPlayer(const RankingInfo* player, engine::Widget* row);
  // Pins the player's own row to the edge of the list that is nearer to `row`.
  void RefreshInfoRankUserItemPos(engine::Node* row, const engine::Vec2& margin);
  void ShowPostRankWaiting();
  void HidePostRankWaiting();

  // Each shows or hides its widget at once, with no animation, or tells whether it shows.
  void hide_info() const { info_.Hide(); }
  void hide_help() const { help_.Hide(); }
  void hide_describe() const { describe_.Hide(); }
  void hide_rank_reward() const { reward_.Hide(); }
  void show_btn_info_start() const;
  void hide_btn_info_start() const;
  bool is_show_btn_info_start() const;
  void show_btn_info_reward() const;
  void hide_btn_info_reward() const;
  bool is_show_btn_info_reward() const;
  void show_img_info_describe() const;
  void hide_img_info_describe() const;
  // The reward tip over the objective track.
  void show_node_info_reward() const;
  void hide_node_info_reward() const;
  bool is_show_node_info_reward() const;
  void show_scroll_info_rank_players() const { ranking_.Show(); }
  void hide_scroll_info_rank_players() const { ranking_.Hide(); }
  bool is_show_scroll_info_rank_players() const { return ranking_.visible(); }
  void show_node_info_rank_reward() const { rank_rewards_.Show(); }
  void hide_node_info_rank_reward() const { rank_rewards_.Hide(); }
  void hide_img_info_rank_player_template() const { row_template_.Hide(); }
  void show_img_info_rank_user() const { user_row_.Show(); }
  void hide_img_info_rank_user() const { user_row_.Hide(); }
  bool is_show_img_info_rank_user() const { return user_row_.visible(); }
  void show_img_info_rank_tips() const { rank_tips_.Show(); }
  void hide_img_info_rank_tips() const { rank_tips_.Hide(); }
  void show_img_info_rank_waiting() const;
  void hide_img_info_rank_waiting() const;

 private:
  void HandleTimeUp();
  void ClaimDueRewards(const engine::Callback& done);
  void RefreshTrack(ActivityInfo& event, bool with_tips);
  void ToggleRewardTip(ActivityInfo& event, int stage, const engine::Node& slot);
  void HideRankTips();

  void SelectTab(bool ranking);
  void EnableTabs(bool enabled);
  void FillRanking();
  void PinUserRow(int user_index);
  void FillRewardRow(const RankGroup& group, int number);

  EventPanel info_;
  EventPanel help_;
  EventPanel describe_;
  EventPanel reward_;
  Bound<engine::ScrollView> ranking_;
  Bound<engine::ImageView> row_template_;
  Bound<engine::ImageView> user_row_;
  Bound<engine::Node> rank_rewards_;
  Bound<engine::Node> rank_tips_;
};
