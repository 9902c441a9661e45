#pragma once

#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One player level.
class PlayerGrade : public engine::Ref, public RecordFactory<PlayerGrade> {
 public:
  explicit PlayerGrade(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  // The experience that leads on to the next.
  int exp() const { return exp_; }
  // Its gems reward reaching this level.
  EGameEconomyId economy_id() const { return economy_id_; }

  PlayerGrade& set_exp(int value) {
    exp_ = value;
    return *this;
  }
  PlayerGrade& set_economy_id(EGameEconomyId value) {
    economy_id_ = value;
    return *this;
  }

 private:
  int id_;
  int exp_ = 0;
  EGameEconomyId economy_id_{};
};

// The player levels, from 1 without gaps.
class PlayerGradeTbl : public StaticTable<PlayerGrade> {
 public:
  static PlayerGradeTbl& SharedPlayerGradeTbl();

  int player_grade_size() const { return size(); }

  const PlayerGrade* player_grade(int level) const;
};
