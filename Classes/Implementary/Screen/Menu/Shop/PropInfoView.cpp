/*
 * Binds the shared panels under its own root and looks the shop up afresh at each call.
 */
#include "Classes/Implementary/Screen/Menu/Shop/PropInfoView.h"

#include "Classes/Implementary/Screen/ViewManager.h"

void PropInfoView::InitView(engine::Node* root) {
  VerifyRoot(root, "PropInfoView");
  BindPanels(root);
}

ShopView* PropInfoView::shop_view() { return ViewManager::SharedViewManager().GetShopView(); }
