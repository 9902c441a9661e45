/*
 * Puts a character on an order's holder node, plays its mood as the order goes on, and lets both
 * go at the end. InitGuest binds the holder, borrows the cached idle skeleton, or builds another
 * when that one has a parent, and starts the idle loop. Clear undoes this so that the pool can
 * reuse the guest.
 */
#include "Classes/Implementary/GameObject/Role/GameGuest.h"

#include "Classes/Implementary/Data/Dynamic/Profile/RoleInfo.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/Role/RoleCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"

using namespace engine;
using namespace kitchen;

GameGuest* GameGuest::Create() { return Make<GameGuest>(); }

void GameGuest::InitGuest(int role_id, Node* holder) {
  holder_.InitObj(holder, true);
  if (!InitRole(RoleTypeOf(role_id)) || !holder) return;
  holder->RemoveAllChildren();
  Skeleton* skeleton = RuntimeInfo::SharedRoleCollection().AddGuestAni(role_id);
  // The same character is on stage already.
  if (skeleton && skeleton->parent()) skeleton = RoleCollection::CreateGuestAni(role_id);
  if (!Verify(skeleton, "InitGuest")) return;
  holder->AddChild(skeleton);
  skeleton->set_position(holder->width() / 2, 0);
  InitSpineObj(skeleton, true);
  RoleIdleAniLoop();
}

void GameGuest::Clear() {
  // Taking the skeleton off its parent is what frees the cached one: InitGuest borrows it again
  // only when it has no parent.
  if (node()) node()->RemoveFromParent();
  // Each order clones a holder of its own, so the one it leaves behind must go with the guest.
  if (holder_.node()) holder_.node()->RemoveFromParent();
  GameRole::Clear();
  holder_.Clear();
}

void GameGuest::GuestReset() {
  if (!IsFreeGuest()) RoleIdleAniLoop();
  SetVisible(false);
}

void GameGuest::Pause() {
  // The order moves the holder while the skeleton animates inside it, so both have to be paused.
  PauseActions(holder_.node());
  PauseAni();
}

void GameGuest::Resume() {
  ResumeActions(holder_.node());
  ResumeAni();
}

void GameGuest::CheckMirror(bool from_left) {
  if (role_info() && holder_.node()) holder_.node()->set_scale_x(role_info()->IsNeedMirror(from_left) ? -1 : 1);
}

void GameGuest::GuestCome() {
  GoActive();
  RoleOnEnter();
}

void GameGuest::MissionBingo(GameFoodMission* mission) {
  // The mood is chosen when the food animation has ended, not when the food arrives, from the
  // mission's state at that moment.
  RoleOnFoodFinish(mission->Guard([this, mission] {
    if (!mission->IsFeeTimeOut()) {
      RoleOnIdleWithExpression();
    } else if (mission->IsTimeLow()) {
      RoleOnAngry();
    } else {
      RoleOnUnhappy();
    }
  }));
}
