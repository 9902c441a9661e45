#pragma once

#include "Classes/Implementary/Screen/Menu/Activity/EventMenuView.h"

// The goods event on the map: gather combos, guests, dishes or drinks towards three rewards. The info panel is
// also where a reward is claimed.
class GoodsActivityMenuView : public EventMenuView {
 public:
  using EventMenuView::EventMenuView;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override;
  void Open() override;
  void Close() override;
  void HideBtnsUI() override;
  bool OnBackKeyPressed() override { return help_.PressIfShown() || info_.PressIfShown(); }

  void RefreshActivityBtn(bool rearm) override;

  // With a reward due, closing the panel claims it too.
  void EnterInfo(const engine::Callback& on_start_or_claim, const engine::Callback& on_close);
  void ExitInfo(const engine::Callback& done) { info_.Exit(done); }
  void EnterReward(const engine::Callback& done) { EnterInfo(done, done); }
  void RefreshInfo();
  void RefreshInfoActivityTime();

  void EnterHelp(const engine::Callback& on_start, const engine::Callback& on_close);
  void ExitHelp(const engine::Callback& done) { help_.Exit(done); }
  void RefreshHelp();

 private:
  void CloseEverything();
  void Claim(const engine::Callback& done);

  EventPanel info_;
  EventPanel help_;
};
