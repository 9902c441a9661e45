/*
 * Shows the welcome panel of the coming big party: its guests, a start button and a running time
 * text. InitView binds the panel before it places the guests. EnterWelcome wires the buttons, then
 * RefreshWelcomeActivityTime writes the time and schedules itself again on the text node, until
 * Close stops it or the party is gone. The party is looked up anew at each refresh, so the panel
 * follows it from coming to started.
 */
#include "Classes/Implementary/Screen/Menu/Activity/WelcomePartyMenuView.h"

#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/GameObject/Role/EGameRoleType.h"
#include "Classes/Implementary/GameObject/Role/RoleCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Classes/Shared/Tools/SpineCache.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

constexpr std::string_view kTime = "Image_time/Text_time";
constexpr int kFrontZOrder = 10;
constexpr int kBackZOrder = 1;

ActivityInfo* ComingParty() { return User().GetActivityList().GetComingBigParty(); }

}  // namespace

void WelcomePartyMenuView::InitView(Node* root) {
  VerifyRoot(root, "WelcomePartyMenuView");
  welcome_.Bind(root, "Panel_welcome");
  PlaceRoles();
}

void WelcomePartyMenuView::Close() { welcome_.Find(kTime)->StopAllActions(); }

void WelcomePartyMenuView::Dispose() {
  RuntimeInfo::SharedRoleCollection().ClearAllGuestsAni();
  Common::SharedSpineCache().RemoveAllData();
}

void WelcomePartyMenuView::EnterWelcome(const Callback& on_start, const Callback& on_close) {
  // If the panel does not enter, both callbacks are dropped and nothing is rewired.
  if (!welcome_.Enter()) return;
  welcome_.OnClick("Button_start", [=, this] { ExitWelcome(on_start); });
  welcome_.OnClose([=, this] { ExitWelcome(on_close); });
  RefreshWelcome();
  RefreshWelcomeActivityTime();
  welcome_.EaseIn("Button_start");
  welcome_.EaseInClose();
}

void WelcomePartyMenuView::RefreshWelcome() {
  const ActivityInfo* party = ComingParty();
  if (!party) return;
  const bool started = party->IsAlive();
  const auto start = welcome_.Find<Widget>("Button_start");
  welcome_.SetText("Text_title", party->GetActivityName());
  welcome_.SetText("Button_start/Text_words", started ? EStringId::kPlayEvent : EStringId::kComingSoon);
  shop::SetUsable(start, "Text_words", started);
}

void WelcomePartyMenuView::RefreshWelcomeActivityTime() {
  const ActivityInfo* party = ComingParty();
  // The party is gone, so the panel leaves without running either of EnterWelcome's callbacks.
  if (!party) return ExitWelcome({});
  const bool started = party->IsAlive();
  // The start button is disabled until the party begins, so this redraws the panel once, on the
  // first tick after the start.
  if (started && !welcome_.Find<Widget>("Button_start")->enabled()) RefreshWelcome();

  const auto time = welcome_.Find<Text>(kTime);
  if (!time) return;
  // Stops a timer still pending from an earlier call, so that two do not run side by side.
  time->StopAllActions();
  time->set_text(started ? party->GetCurLeftTimeStr() : party->GetBigPartyComingTimeStr());
  DelayTimeFunc(
      started ? party->GetActivityTimeUpdateDelta() : party->GetBigPartyComingTimeUpdateDelta(),
      [this] { RefreshWelcomeActivityTime(); }, time);
}

void WelcomePartyMenuView::PlaceRoles() {
  constexpr float kSpacing = 160;
  const auto stand = welcome_.Find("Node_role");
  stand->RemoveAllChildren();
  const ActivityInfo* party = ComingParty();
  if (!Verify(party)) return;
  const StaticActivity& row = party->static_activity();
  // Limited by both the listed roles and the slots in `roles_`, so neither index runs over.
  for (int i = 0; i < std::min<int>(row.role_size(), roles_.size()); ++i) {
    Skeleton* guest = RuntimeInfo::SharedRoleCollection().AddGuestAni(row.role_id(i));
    // A missing guest leaves a gap; the others keep their places.
    if (!guest) continue;
    // The one in the middle stands in front.
    stand->AddChild(guest, i == 1 ? kFrontZOrder : kBackZOrder);
    roles_[i].InitRole(RoleTypeOf(row.role_id(i)), guest);
    roles_[i].Active();
    roles_[i].RoleOnIdleWithHappy();
    // Slots 0, 1 and 2 stand at x -160, 0 and 160.
    roles_[i].GoPos({static_cast<float>(i - 1) * kSpacing, 0});
  }
}
