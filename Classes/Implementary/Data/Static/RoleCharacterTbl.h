#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// A named character, and the role it is drawn as.
class RoleCharacter : public engine::Ref, public RecordFactory<RoleCharacter> {
 public:
  explicit RoleCharacter(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  const std::string& name() const { return name_; }
  int role_id() const { return role_id_; }

  // Takes everything but the id.
  void CopyFrom(const RoleCharacter* other);

  RoleCharacter& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  RoleCharacter& set_role_id(int value) {
    role_id_ = value;
    return *this;
  }

 private:
  int id_;
  std::string name_;
  int role_id_ = 0;
};

// The named characters. No load stage reads this table.
class RoleCharacterTbl : public StaticTable<RoleCharacter> {
 public:
  static RoleCharacterTbl& SharedRoleCharacterTbl();

  const RoleCharacter* static_role_character(int id) const { return Find(id); }
  const Rows& static_roles_character() const { return rows(); }
  int static_roles_characters_size() const { return size(); }

  // Copies into the record that has the character's id, if there is one.
  void CopyFrom(const RoleCharacter* character);
};
