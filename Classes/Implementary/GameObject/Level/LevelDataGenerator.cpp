/*
 * Hands out level records and reuses free ones before it creates more. Lookups skip free records
 * and match the rest by level. current_ is a plain pointer to a record that the list holds, so it
 * has to be let go whenever that record leaves the list.
 */
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Shared/Tools/Utils.h"

using namespace kitchen;

// It does not look for an existing record of the same level, so adding a level twice can leave two
// records.
CustomLevelData* LevelDataGenerator::AddCustomLevel(LevelInfo* level_info, ELevelProgressType grade, bool makeCurrent) {
  CustomLevelData* record = GetFreeCustomLevel();
  if (record) {
    record->Init(level_info, grade);
  } else {
    record = records_.emplace_back(CustomLevelData::Create(level_info, grade));
  }
  if (makeCurrent) current_ = record;
  return record;
}

CustomLevelData* LevelDataGenerator::GetCustomLevel(const LevelInfo* level_info, bool makeCurrent) {
  CustomLevelData* record =
      FindItem(records_, [&](const CustomLevelData& data) { return !data.IsFree() && data.Equals(level_info); });
  // A failed lookup leaves the former current record in place.
  if (record && makeCurrent) current_ = record;
  return record;
}

CustomLevelData* LevelDataGenerator::GetFreeCustomLevel() const { return FindItem(records_, &CustomLevelData::IsFree); }

int LevelDataGenerator::GetCustomLevelIndex(const CustomLevelData* record) const {
  return Utils::GetVectorElementIndex(records_, record);
}

int LevelDataGenerator::ResetCustomLevel(const LevelInfo* /*level_info*/) {
  return ForEachItem(records_, &CustomLevelData::Reset);
}

bool LevelDataGenerator::RemoveCustomLevel(const LevelInfo* level_info, bool erase) {
  CustomLevelData* record = GetCustomLevel(level_info, false);
  if (!record) return false;
  record->Clear();
  // Without erase the cleared record stays listed, and current_ may go on pointing to it.
  if (erase && record == current_) current_ = nullptr;
  if (erase) std::erase(records_, record);
  return true;
}

void LevelDataGenerator::ClearCustomLevels() {
  ForEachItem(records_, &CustomLevelData::Clear);
  records_.clear();
  current_ = nullptr;
}
