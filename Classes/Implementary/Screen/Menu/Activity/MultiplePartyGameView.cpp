/*
 * Shows the party's own success and failure panels on the play screen. The enter methods hand a
 * refresh to the shared result panels, which fills the gift bar from the party being played and
 * then reports the result. Without such a party the refresh neither fills nor reports.
 */
#include "Classes/Implementary/Screen/Menu/Activity/MultiplePartyGameView.h"

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventWidgets.h"
#include "Engine/Animation/Armature.h"

using namespace engine;

namespace {

ActivityInfo* PartyBeingPlayed() { return RuntimeInfo::SharedActivityManager().GetCurPlayMultipleParty(); }

}  // namespace

void MultiplePartyGameView::InitView(Node* root) {
  VerifyRoot(root, "MultiplePartyGameView");
  results_.Bind(root);
  energy_lost_.InitAniEventObj(results_.failed().Find<Armature>("ani_energy"), true);
}

void MultiplePartyGameView::EnterSuccess() {
  results_.EnterSuccess([this] { RefreshSuccess(); });
}

void MultiplePartyGameView::EnterFailed() {
  // The lost energy animation sits inside the failure panel, so it is shown and played from the
  // panel's callback, after the refresh.
  results_.EnterFailed([this] {
    RefreshFaild();
    energy_lost_.SetVisible(true);
    energy_lost_.PlayAni(EAniId::kEnergyLost);
  });
}

// Besides filling the panel this reports the win, so a second call would report it again.
void MultiplePartyGameView::RefreshSuccess() {
  ActivityInfo* party = PartyBeingPlayed();
  if (!party) return;
  const EventPanel& panel = results_.success();
  event_widgets::TurnSlowly(panel.Find("Image_light"));
  panel.SetPicture("Image_icon", party->GetElementRes());
  event_widgets::FillGiftBar(panel.Find("Image_progress"), *party, 0);
  PartyResultPanels::ReportWin();
}

void MultiplePartyGameView::RefreshFaild() {
  ActivityInfo* party = PartyBeingPlayed();
  if (!party) return;
  event_widgets::FillGiftBar(results_.failed().Find("Image_progress"), *party, 0);
  results_.ReportLoss();
}
