/*
 * Hands guests out to orders from a pool and lends them their characters' skeletons.
 * FindRandomGuest picks a role id, ActiveGuest takes a free guest or makes one, and
 * GameGuest::InitGuest then borrows the skeleton through AddGuestAni. RevocationActiveGuest clears
 * a guest for reuse without removing it from the list. The guests go with the level, while the
 * skeleton cache stays until ClearAllGuestsAni or the destructor.
 */
#include "Classes/Implementary/GameObject/Role/RoleCollection.h"

#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RoleInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RoleList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ERoleAniType.h"
#include "Classes/Implementary/Data/Static/StaticRoleTbl.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/Screen/SpineTools.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Scene/Node.h"

using namespace engine;
using namespace kitchen;

namespace {

// Four at the counter and as many on their way out.
constexpr int kPoolSize = 8;

bool ShowsRole(const GameGuest& guest, int role_id) {
  // The type alone is not enough: InitRole leaves it set when the role could not be found.
  return guest.role_info() && guest.role_type() == RoleTypeOf(role_id);
}

}  // namespace

RoleCollection::RoleCollection() = default;

RoleCollection::~RoleCollection() {
  // The guests go first, so that each takes its skeleton off the stage before the cache gives it
  // up.
  ClearGuests();
  ClearAllGuestsAni();
}

void RoleCollection::InitGuests() {
  for (int i = 0; i < kPoolSize; ++i) AddGuest();
}

void RoleCollection::ClearGuests() {
  // Dropping the references alone would leave the holders in the scene; GameGuest::Clear removes
  // them.
  ForEachEntry(game_guests_, &GameGuest::Clear, {});
  game_guests_.clear();
}

void RoleCollection::ResetGameRoles() { ForEachItem(game_guests_, &GameGuest::GuestReset); }

GameGuest* RoleCollection::FindRandomGuest(Node* holder) {
  const int role_id = GetFreeRandomRoleID();
  Verify(role_id != 0);
  return ActiveGuest(role_id, holder);
}

GameGuest* RoleCollection::ActiveGuest(int role_id, Node* holder) {
  GameGuest* guest = GetFreeGuest();
  if (!guest) guest = AddGuest();
  guest->InitGuest(role_id, holder);
  return guest;
}

bool RoleCollection::RevocationActiveGuest(GameGuest* guest) {
  if (guest) guest->Clear();
  return guest != nullptr;
}

GameGuest* RoleCollection::GetFreeGuest() const {
  for (const RefPtr<GameGuest>& guest : game_guests_) {
    if (guest && guest->IsFreeGuest()) return guest.get();
  }
  return nullptr;
}

GameGuest* RoleCollection::AddGuest() { return game_guests_.emplace_back(GameGuest::Create()); }

bool RoleCollection::RemoveGuest(GameGuest* guest) { return std::erase(game_guests_, guest) > 0; }

bool RoleCollection::HasUsedRole(int role_id) const {
  bool is_used = false;
  ForEachEntry(game_guests_, [&](const GameGuest& guest) { is_used = is_used || ShowsRole(guest, role_id); }, {});
  return is_used;
}

GameGuest* RoleCollection::GetActiveGuest(int role_id) const {
  for (const RefPtr<GameGuest>& guest : game_guests_) {
    if (guest && ShowsRole(*guest, role_id)) return guest.get();
  }
  return nullptr;
}

// Starts from an empty list, so whatever the caller had in it is lost. Without level info the
// activities are still asked for their ids.
void RoleCollection::GetMissionGuestIds(std::vector<int>& role_ids) const {
  role_ids.clear();
  if (const LevelInfo* level = Level().level_info())
    level->GetGuestIds(Level().GetCurLevelPlayProgressType(), role_ids);
  User().GetActivityList().GetActivityRoleIds(role_ids);
}

void RoleCollection::GetMissionFreeGuestIds(std::vector<int>& role_ids) const {
  GetMissionGuestIds(role_ids);
  std::erase_if(role_ids, [this](int id) { return HasUsedRole(id); });
}

int RoleCollection::GetFreeRandomRoleID() const {
  std::vector<int> role_ids;
  GetMissionFreeGuestIds(role_ids);
  // With every character of the level already at the counter there would be none to pick, and the guest would come
  // with no character at all: one of them comes a second time instead.
  if (role_ids.empty()) GetMissionGuestIds(role_ids);
  // With ids 3, 5 and 5 and character 3 on stage, only 5 is left to pick; with both on stage all
  // three entries are drawn from again. An answer of 0 means that there are no ids at all.
  return role_ids.empty() ? 0 : role_ids[Random::Int(0, SizeOf(role_ids) - 1)];
}

Skeleton* RoleCollection::AddGuestAni(int role_id) {
  // One lookup serves both cases, and only a new entry is built. A null from a failed build is
  // kept too, so that id is not tried again until the cache is cleared.
  const auto [entry, is_new] = guest_anis_.try_emplace(role_id);
  if (is_new) entry->second = CreateGuestAni(role_id);
  return entry->second;
}

Skeleton* RoleCollection::CreateGuestAni(int role_id) {
  const RoleInfo* role = User().GetRoleList().role(role_id);
  if (!Verify(role)) return nullptr;
  return Common::SharedSpineTools().CreateAnimation(role->static_role().ani_id(ERoleAniType::kIdle), true);
}

void RoleCollection::InitAllGuestsAni() {
  std::vector<int> role_ids;
  GetMissionGuestIds(role_ids);
  for (const int id : role_ids) AddGuestAni(id);
}

void RoleCollection::ClearAllGuestsAni() { guest_anis_.clear(); }
