#pragma once

#include <map>
#include <vector>

#include "Classes/Implementary/GameObject/Role/GameGuest.h"

// The pool of guests. It gives each order a guest whose character is not on stage yet, and keeps one skeleton per
// character so that none is built while the level runs.
class RoleCollection : public engine::Ref {
 public:
  RoleCollection();
  ~RoleCollection() override;

  void EnterLevel() { InitGameRoles(); }
  void InitGameRoles() { InitGuests(); }
  void InitGuests();
  void ExitLevel() { ClearGameRoles(); }
  void ClearGameRoles() { ClearGuests(); }
  void ClearGuests();
  void ResetGameRoles();

  GameGuest* FindRandomGuest(engine::Node* holder);
  GameGuest* ActiveGuest(int role_id, engine::Node* holder);
  bool RevocationActiveGuest(GameGuest* guest);
  bool RevocationActiveGuest(int role_id) { return RevocationActiveGuest(GetActiveGuest(role_id)); }
  GameGuest* GetFreeGuest() const;
  GameGuest* AddGuest();
  bool RemoveGuest(GameGuest* guest);
  GameGuest* GetActiveGuest(int role_id) const;
  bool HasUsedRole(int role_id) const;
  // In the order they were made; free ones are reused before a new one is made.
  const std::vector<engine::RefPtr<GameGuest>>& game_guests() const { return game_guests_; }

  // The level's characters and those of the running events. An id that stands twice comes twice as often.
  void GetMissionGuestIds(std::vector<int>& role_ids) const;
  void GetMissionFreeGuestIds(std::vector<int>& role_ids) const;
  // When all the characters are on stage, one of them comes a second time.
  int GetFreeRandomRoleID() const;

  // The character's cached skeleton; CreateGuestAni makes one that is not shared.
  engine::Skeleton* AddGuestAni(int role_id);
  static engine::Skeleton* CreateGuestAni(int role_id);
  void InitAllGuestsAni();
  void ClearAllGuestsAni();

 private:
  std::vector<engine::RefPtr<GameGuest>> game_guests_;
  std::map<int, engine::RefPtr<engine::Skeleton>> guest_anis_;
};
