/*
 * Reads characters from rows and copies one character's name and role into another.
 */
#include "Classes/Implementary/Data/Static/RoleCharacterTbl.h"

#include "Engine/Base/Log.h"

// The name is not read here; it comes from the setter or from CopyFrom.
void RoleCharacter::Read(RowReader& row) { set_role_id(row.Int("RoleID")); }

void RoleCharacter::CopyFrom(const RoleCharacter* other) {
  if (!engine::Verify(other)) return;
  set_name(other->name());
  set_role_id(other->role_id());
}

RoleCharacterTbl& RoleCharacterTbl::SharedRoleCharacterTbl() {
  static RoleCharacterTbl table;
  return table;
}

void RoleCharacterTbl::CopyFrom(const RoleCharacter* character) {
  if (!engine::Verify(character)) return;
  if (RoleCharacter* record = Find(character->cls_id())) record->CopyFrom(character);
}
