#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// Offers free coins or a free gift for watching a video.
class AdRewardMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void EnterFreeCoinsMenu(engine::Callback on_close);
  void EnterFreeGiftMenu(engine::Callback on_done, engine::Callback on_close);
  void ExitAdRewardMenu(engine::Callback then);
  bool is_show_ad_reward() const;
};
