/*
 * Builds one RoleInfo for each row of the role table; role_for_index takes a position in the list
 * instead of an id.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/RoleList.h"

#include "Classes/Implementary/Data/Static/StaticRoleTbl.h"
#include "Engine/Base/Log.h"

bool RoleList::Initialize() {
  role_infos_.Fill(StaticRoleTbl::SharedStaticRoleTbl().static_roles());
  engine::Log("----c++-----RoleList::Initialize");
  return true;
}

RoleInfo* RoleList::role_for_index(int index) const { return role_infos().Expect(index); }
