#pragma once

#include <functional>
#include <vector>

#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/Screen/Menu/ERewardMenuItemType.h"
#include "Classes/Implementary/Screen/Menu/PopupView.h"

enum class EIncentiveAdPosType : int;

// Shows a reward and lets the player collect it, or double it with a video. It grants nothing itself: it reports each
// cell to the caller, who pays it and then closes the popup. It opens over other menus and does not count as one.
class RewardMenuView : public PopupView {
 public:
  using PopupView::PopupView;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override;
  bool IsCurUIShow() override { return false; }
  bool CloseAllUI() override { return false; }

  // The amount is never the doubled one.
  using ItemCallback = std::function<void(ERewardMenuItemType type, engine::Widget* cell, int amount, bool doubled)>;

  // A negative placement offers no doubling. A call while the popup is up is dropped with its callbacks.
  void EnterRewards(int coins, int gems, ItemCallback on_item, engine::Callback on_close,
                    EIncentiveAdPosType placement);
  void EnterRewards(int coins, int gems, int prop_id, int prop_count, ItemCallback on_item, engine::Callback on_close,
                    EIncentiveAdPosType placement);
  void EnterRewards(int coins, int gems, const std::vector<int>& prop_ids, const std::vector<int>& prop_counts,
                    ItemCallback on_item, engine::Callback on_close, EIncentiveAdPosType placement);
  void ExitRewards(engine::Callback then);
  using Grant = std::function<void(bool doubled)>;
  // Arms both buttons: collecting grants the cells as they are, doubling grants them doubled after a video.
  void RefreshReward(const Grant& grant, const engine::Callback& on_close, EIncentiveAdPosType placement);
  void hide_reward() const { HidePanel(); }
  void show_btn_reward_double() { btn_double_.SetVisible(true); }
  void hide_btn_reward_double() { btn_double_.SetVisible(false); }
  bool is_show_btn_reward_double() const { return btn_double_.IsVisible(); }

 private:
  bool EnterPanel();
  Grant ReportCells(int coins, int gems, ItemCallback on_item) const;
  void OfferSingleReward();
  void OfferDoubleReward();
  void DisableButtons();

  Bound<engine::Node> img_shadow_;
  Bound<engine::Node> node_rewards_;
  GameObject btn_get_;
  GameObject btn_double_;
};
