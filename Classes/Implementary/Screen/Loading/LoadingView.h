#pragma once

#include <vector>

#include "Classes/Implementary/Data/Static/LoadResTbl.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/Screen/LoadingMsg.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

// The loading screen. It works through the screen manager's list one resource a step, so that the bar keeps moving,
// and then switches to the target. The first loading also starts the player's game run.
class LoadingView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override;
  void RefreshData() override;
  void Open() override;
  void Close() override { hide_img_bg(); }

  void show_img_bg() { img_bg_.Show(); }
  void hide_img_bg() { img_bg_.Hide(); }
  void show_img_logo() { img_logo_.Show(); }
  void hide_img_logo() { img_logo_.Hide(); }
  void hide_text_notice() { text_notice_.Hide(); }
  // Shows a native advert for a few seconds.
  void ShowNativeAdLoading(engine::Callback done);

 private:
  // A step of the load; it does nothing once the view is gone or its load has started again.
  void StepAfter(float seconds, engine::Callback step);
  void LoadScreen();
  void BeginGameRun();
  void LoadingEachFrame();
  // False when the item names a view or picture that does not exist.
  bool HandleItem(const LoadingMsg& item);
  void Advance(const LoadingMsg& item);
  void FinishLoading();
  void LoadingEffect();
  void RefreshLoadingTipsContent();
  // The tip keeps the place the layout gives it.
  void RefreshLoadingTipsPos() {}
  void CheckLoadingRes();
  void HandleNativeAdLoading();
  void RefreshLayoutForNative();
  void RefreshLayoutForAd();

  // An item that is a list of ids takes one step an id.
  bool IsSubResLoadNow() const { return sub_index_ != -1; }
  bool IsNoStartSubResLoad() const { return sub_count_ == 0; }
  bool IsSubResFufil() const { return sub_index_ >= sub_count_; }
  void StartSubResLoad(int count);
  void StepSubResLoad() { ++sub_index_; }
  void EndSubResLoad();

  Bound<engine::Panel> panel_ad_;
  Bound<engine::ImageView> img_bg_;
  Bound<engine::ImageView> img_logo_;
  GameObject loading_group_;
  Bound<engine::LoadingBar> bar_;
  Bound<engine::Text> text_tips_;
  Bound<engine::Text> text_notice_;
  Bound<engine::Text> text_words_;

  bool finished_ = false;
  std::vector<LoadingMsg> items_;
  LoadRes kitchen_res_{0};
  // The counters are set by LoadScreen before any use.
  int cur_item_ = 0;
  int item_count_ = 0;
  int sub_index_ = 0;
  int sub_count_ = 0;
  int steps_done_ = 0;
  int total_steps_ = 0;
  engine::Lifetime steps_;
};
