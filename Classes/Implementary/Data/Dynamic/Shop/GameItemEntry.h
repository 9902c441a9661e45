/*
 * Carries a kind, an id, a number and an income, with no logic beyond testing and setting them. A
 * default entry has the kind kNone and zeros elsewhere. The null checks test one field each, so an
 * entry can have a kind and still no id. The setters return the entry itself, so that calls can be
 * chained.
 */
#pragma once

#include "Classes/Implementary/Data/Enums/EGameObjectType.h"

// Names an ingredient, machine or booster that a level recommends, with the income it would bring.
class GameItemEntry {
 public:
  GameItemEntry() = default;
  GameItemEntry(EGameObjectType type, int id, int num = 0) : obj_type_(type), obj_id_(id), obj_num_(num) {}

  bool IsObjNull() const { return obj_type_ == EGameObjectType::kNone; }
  bool IsIdNull() const { return obj_id_ == 0; }
  bool IsNumNull() const { return obj_num_ == 0; }
  bool IsObjBasefood() const { return obj_type_ == EGameObjectType::kBaseFood; }
  bool IsObjMachine() const { return obj_type_ == EGameObjectType::kMachine; }
  bool IsObjProp() const { return obj_type_ == EGameObjectType::kFunctionProp; }

  EGameObjectType obj_type() const { return obj_type_; }
  int obj_id() const { return obj_id_; }
  int obj_num() const { return obj_num_; }
  int income() const { return income_; }

  GameItemEntry& set_obj_type(EGameObjectType type) {
    obj_type_ = type;
    return *this;
  }
  GameItemEntry& set_obj_id(int id) {
    obj_id_ = id;
    return *this;
  }
  // Neither constructor takes an income, so it stays 0 until it is set here.
  GameItemEntry& set_income(int income) {
    income_ = income;
    return *this;
  }

 private:
  EGameObjectType obj_type_ = EGameObjectType::kNone;
  int obj_id_ = 0;
  int obj_num_ = 0;
  int income_ = 0;
};
