/*
 * Binds a character to its static row and decides on mirroring: art drawn facing left is flipped
 * to face right, and the reverse.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/RoleInfo.h"

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Static/StaticRoleTbl.h"
#include "Engine/Base/Log.h"

RoleInfo* RoleInfo::Create(int id) { return CreateInfo<RoleInfo>(id); }

// Fails without a row, which the other methods need.
bool RoleInfo::Init(int id) {
  static_role_ = StaticRoleTbl::SharedStaticRoleTbl().static_role(id);
  return engine::Verify(static_role_, "static_role_ is null !");
}

bool RoleInfo::IsNeedMirror(bool face_right) const {
  return face_right ? static_role_->is_orientation_left() : static_role_->is_orientation_right();
}
