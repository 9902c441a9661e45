/*
 * Holds particle effects as records under an integer id, with a name and a resource file that Read
 * fills from a table row. The shared table hands out a record as a const pointer and goes on
 * owning it, so callers do not release it.
 */
#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One particle effect.
class Particle : public engine::Ref, public RecordFactory<Particle> {
 public:
  explicit Particle(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  // The name of its node, by which it is found again.
  const std::string& name() const { return name_; }
  const std::string& res_file() const { return res_file_; }

  Particle& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  Particle& set_res_file(std::string value) {
    res_file_ = std::move(value);
    return *this;
  }

 private:
  int id_;
  std::string name_;
  std::string res_file_;
};

// The particle effects.
class ParticleTbl : public StaticTable<Particle> {
 public:
  static ParticleTbl& SharedParticalTbl();

  const Particle* particle(int id) const;
};
