/*
 * Holds the rules that tie a slot and an attachment of a skeleton to a dress-up type. The
 * constructor fixes the id, and Read fills the other fields through the setters. Lookups by id or
 * by type hand out const pointers, so callers can read a record but not change it through them.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Enums/ESpineFormationSubType.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// A dress-up rule: the attachment of a skeleton that a picture replaces.
class SpineFormation : public engine::Ref, public RecordFactory<SpineFormation> {
 public:
  explicit SpineFormation(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  ESpineFormationSubType type() const { return type_; }
  const std::string& slot_name() const { return slot_name_; }
  const std::string& attachment_name() const { return attachment_name_; }

  SpineFormation& set_type(ESpineFormationSubType value) {
    type_ = value;
    return *this;
  }
  SpineFormation& set_slot_name(std::string value) {
    slot_name_ = std::move(value);
    return *this;
  }
  SpineFormation& set_attachment_name(std::string value) {
    attachment_name_ = std::move(value);
    return *this;
  }

 private:
  int id_;
  ESpineFormationSubType type_{};
  std::string slot_name_;
  std::string attachment_name_;
};

// The dress-up rules.
class SpineFormationTbl : public StaticTable<SpineFormation> {
 public:
  static SpineFormationTbl& SharedSpineFormationTbl();

  const SpineFormation* static_formation(int id) const { return Find(id); }
  const Rows& static_formations() const { return rows(); }

  // Nothing makes a type unique as an id is, so the matches go into a list. It holds pointers to
  // records, not copies.
  void GetSubTypeFormations(ESpineFormationSubType type, std::vector<const SpineFormation*>& out) const;
};
