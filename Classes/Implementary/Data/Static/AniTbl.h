#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Enums/EAniType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One bone animation, skeleton animation or layout timeline.
class Ani : public engine::Ref, public RecordFactory<Ani, EAniId> {
 public:
  explicit Ani(EAniId id) : id_(id) {}

  void Read(RowReader& row);

  EAniId id() const { return id_; }
  EAniType type() const { return type_; }
  // The exported animation, the skeleton data or the layout.
  const std::string& ani_file_path() const { return ani_file_path_; }
  // The armature's name in the export, or the skeleton's atlas.
  const std::string& ani_file_name() const { return ani_file_name_; }
  // The clip to play; for a timeline, "null" means all of it.
  const std::string& ani_name() const { return ani_name_; }

  Ani& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  Ani& set_type(EAniType value) {
    type_ = value;
    return *this;
  }
  Ani& set_ani_file_path(std::string value) {
    ani_file_path_ = std::move(value);
    return *this;
  }
  Ani& set_ani_file_name(std::string value) {
    ani_file_name_ = std::move(value);
    return *this;
  }
  Ani& set_ani_name(std::string value) {
    ani_name_ = std::move(value);
    return *this;
  }

 private:
  EAniId id_;
  std::string name_;
  EAniType type_{};
  std::string ani_file_path_;
  std::string ani_file_name_;
  std::string ani_name_;
};

// Every animation, for the animation tools.
class AniTbl : public StaticTable<Ani, EAniId> {
 public:
  static AniTbl& SharedAniTbl();

  const Ani* ani(EAniId id) const { return Find(id); }
  const Rows& anis() const { return rows(); }

  // Unregisters every row's file from the engine's bone animations.
  void RemoveAllAniFiles() const;
};
