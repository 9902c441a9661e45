#pragma once

#include "Classes/Implementary/GameObject/Role/GameRole.h"

class GameFoodMission;

// The character who stands at the counter for one order. The order moves and mirrors a holder node; the skeleton
// inside it is borrowed from the pool's cache for the length of the visit.
class GameGuest : public GameRole {
 public:
  static GameGuest* Create();

  void InitGuest(int role_id, engine::Node* holder);
  void Clear() override;
  // A guest whose character failed to load still stands on its order's holder until that order lets it go.
  bool IsFreeGuest() const { return !role_info() && holder_.is_node_null(); }
  void GuestReset();
  void Pause();
  void Resume();
  // Turns the guest to face the way it walks.
  void CheckMirror(bool from_left);
  GameObject role_node() const { return holder_; }

  // What happens to the order.
  void GuestCome();
  void MissionStart() { RoleOnIdleWithExpression(); }
  void MissionBingo(GameFoodMission* mission);
  void MissionNoFee() { RoleOnUnhappy(); }
  void MissionTimeLow() { RoleOnAngry(); }
  void MissionComplete(const engine::Callback& on_end) { RoleOnMissionFinish(on_end); }
  void MissionTimeout(const engine::Callback& on_end) { RoleOnTimeout(on_end); }
  void GuestLeave() { RoleOnEnter(); }
  void GuestSuccessLeave() { RoleOnSuccessExit(); }
  void GuestFailedLeave() { RoleOnFailedExit(); }
  void MissionEnd() { RoleIdleAniLoop(); }

 private:
  GameObject holder_;
};
