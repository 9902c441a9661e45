/*
 * Fits the shared quit warning to the rank event, looking the event up again on each refresh.
 */
#include "Classes/Implementary/Screen/Menu/Activity/RankActivityGameView.h"

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"

void RankActivityGameView::InitView(engine::Node* root) { InitWarning(root, "RankActivityGameView"); }

void RankActivityGameView::RefreshQuit() { ShowGathered(User().GetActivityList().GetProgressRankActivity(), true); }
