/*
 * Binds the goods event's quit warning to its layout and fills it from the goods event in
 * progress, with the picture fitted to its widget.
 */
#include "Classes/Implementary/Screen/Menu/Activity/GoodsActivityGameView.h"

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"

void GoodsActivityGameView::InitView(engine::Node* root) { InitWarning(root, "GoodsActivityGameView"); }

void GoodsActivityGameView::RefreshQuit() {
  ShowGathered(User().GetActivityList().GetProgressGoodsActivity(true), false);
}
