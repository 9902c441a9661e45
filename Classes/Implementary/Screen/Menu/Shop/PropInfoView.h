#pragma once

#include "Classes/Implementary/Screen/Menu/Shop/PropPanelsView.h"

// The booster tips and the cake panels without the shop's frame. No view id is registered for it; it works on
// a layout that holds those panels, and keeps the shop on the same screen up to date.
class PropInfoView : public PropPanelsView {
 public:
  using PropPanelsView::PropPanelsView;

  void InitView(engine::Node* root) override;

 protected:
  ShopView* shop_view() override;
};
