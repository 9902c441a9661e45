#pragma once

#include <functional>
#include <vector>

#include "Classes/Implementary/Screen/Menu/ERewardMenuItemType.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

enum class EIncentiveAdPosType : int;

// Shows a reward and lets the player collect it, or double it with a video. It grants nothing itself: it reports each
// cell to the caller, who pays it and then closes the popup.
class RewardMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  // The amount is never the doubled one.
  using ItemCallback = std::function<void(ERewardMenuItemType type, engine::Widget* cell, int amount, bool doubled)>;

  // A placement of -1 offers no doubling. A call while the popup is up is dropped with its callbacks.
  void EnterRewards(int coins, int gems, ItemCallback on_item, engine::Callback on_close,
                    EIncentiveAdPosType placement);
  void EnterRewards(int coins, int gems, int prop_id, int prop_count, ItemCallback on_item, engine::Callback on_close,
                    EIncentiveAdPosType placement);
  void EnterRewards(int coins, int gems, const std::vector<int>& prop_ids, const std::vector<int>& prop_counts,
                    ItemCallback on_item, engine::Callback on_close, EIncentiveAdPosType placement);
  void ExitRewards(engine::Callback then);
};
