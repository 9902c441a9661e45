#pragma once

#include "Engine/UI/ImageView.h"

namespace engine {

// A picture shown from its left end up to a percentage. A nine-slice one keeps its round ends; any other is cut.
class LoadingBar : public ImageView {
 public:
  static LoadingBar* Create(const std::string& path = {}, float percent = 100);

  // From 0 to 100.
  float percent() const { return percent_; }
  void set_percent(float percent);
  // Fills from the right end instead.
  void set_reversed(bool reversed);

 protected:
  void OnResized() override;
  Node* CloneSelf() const override;

 private:
  float percent_ = 100;
  bool reversed_ = false;
};

}  // namespace engine
