#pragma once

#include <vector>

#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"

// Keeps the generated level records and knows the current one: that of the level being played or edited.
class LevelDataGenerator : public engine::Ref {
 public:
  CustomLevelData* AddCustomLevel(LevelInfo* level_info, ELevelProgressType grade, bool makeCurrent);
  CustomLevelData* GetCustomLevel(const LevelInfo* level_info, bool makeCurrent);
  bool SetCurCustomLevel(const LevelInfo* level_info) { return GetCustomLevel(level_info, true) != nullptr; }
  CustomLevelData* GetCurCustomLevel() const { return current_; }
  bool IsCurCustomLevel() const { return current_ != nullptr; }
  bool ConsistCustomLevel(const LevelInfo* level_info) { return GetCustomLevel(level_info, false) != nullptr; }
  CustomLevelData* GetFreeCustomLevel() const;
  int GetCustomLevelIndex(const CustomLevelData* record) const;
  // Resets every record, whatever the level, and returns their number.
  int ResetCustomLevel(const LevelInfo* level_info);
  bool RemoveCustomLevel(const LevelInfo* level_info, bool erase);
  void ClearCustomLevels();

 private:
  std::vector<engine::RefPtr<CustomLevelData>> records_;
  CustomLevelData* current_ = nullptr;
};
