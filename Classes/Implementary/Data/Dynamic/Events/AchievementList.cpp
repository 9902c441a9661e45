/*
 * Keeps the achievements by id and mirrors their progress in one stored record. Initialize creates
 * them with their starting values before the stored rows are laid over them. Rows carry no id and
 * are matched by position alone, so reading and saving must agree on the order. Updates and claims
 * go through this class because it saves after each one; a change made directly on an
 * AchievementInfo is not stored until the next save.
 */
#include "Classes/Implementary/Data/Dynamic/Events/AchievementList.h"

#include "Classes/Implementary/Data/Dynamic/Events/EAchievementType.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"

bool AchievementList::Initialize() {
  achievements_.FillCount(ToInt(EAchievementType::kCount), "Initialize...AchievementInfo is null !");
  ReadAchievementInfo();
  engine::Log("----c++-----AchievementList::Initialize");
  return true;
}

void AchievementList::ReadAchievementInfo() {
  // Row i belongs to achievement i + 1 even when an achievement before it has no table row.
  int id = 0;
  for (StoredRow& row : StoredRow::LoadAll(ERecordId::kAchievements)) {
    // The id advances for every row, even one that is then skipped, which keeps later rows
    // aligned. Rows beyond the last achievement are ignored, and an unreadable row leaves the
    // starting values in place.
    AchievementInfo* achievement = ++id <= ToInt(EAchievementType::kCount) ? achievements_.Find(id) : nullptr;
    int index = 0;
    int progress = 0;
    bool is_taken = false;
    if (!achievement || !row.Read(index, progress, is_taken)) continue;
    achievement->set_cur_index(index);
    achievement->set_cur_progress(progress);
    achievement->set_is_cur_get_reward(is_taken);
  }
}

void AchievementList::SaveAchievementInfo() const {
  StoredRow::Rows rows;
  for (int id = 1; id <= ToInt(EAchievementType::kCount); ++id) {
    // An achievement without a table row keeps its place with a fresh row.
    const AchievementInfo* achievement = achievements_.Find(id);
    // The field order must match the Read call in ReadAchievementInfo.
    rows.push_back(achievement ? StoredRow::Of(achievement->cur_index(), achievement->cur_progress(),
                                               achievement->is_cur_get_reward())
                               : StoredRow::Of(0, 0, false));
  }
  StoredRow::SaveAll(ERecordId::kAchievements, rows);
}

AchievementInfo* AchievementList::achievement_info(EAchievementType type) const {
  const int slot = ToInt(type);
  // Type 0 is id 1, and kCount itself is refused because it is not an achievement.
  if (!engine::Verify(slot >= 0 && slot < ToInt(EAchievementType::kCount))) return nullptr;
  return achievements_.Find(slot + 1);
}

bool AchievementList::UpdateAchievementProgress(EAchievementType type, int amount) {
  AchievementInfo* achievement = achievement_info(type);
  if (!achievement) return false;
  const bool is_complete = achievement->UpdateProgress(amount);
  SaveAchievementInfo();
  return is_complete;
}

int AchievementList::GetAchievementReward(EAchievementType type) {
  AchievementInfo* achievement = achievement_info(type);
  if (!achievement) return 0;
  // Whether the step is complete is not checked on this path, so the caller asks IsCurComplete
  // first.
  const int value = achievement->GetCurReward();
  SaveAchievementInfo();
  return value;
}
