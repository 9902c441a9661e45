/*
 * Moves a chapter task through its steps and supplies the texts, icon and reward to show for it.
 * The static row holds the targets, keys and rewards; the object holds the current step, the
 * progress on it and two flags. A report goes through UpdateProgress, which completes the step,
 * and GetCurReward then moves on to the next. After the last step the index equals the step count,
 * and the display methods fall back to the last step through GetCurIndex. Saving is left to the
 * caller except in TipsComplete.
 */
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EWealthType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/KitchenItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Enums/EMainFoodSubType.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Engine/Base/Log.h"

namespace {

// Takes the getter as a member pointer so that one null check serves every kind of info: an id
// without an info gives an empty name.
template <typename Info>
std::string NameOf(const Info* info, std::string (Info::*name)() const) {
  return info ? (info->*name)() : "";
}

std::string ChapterName(int id) { return NameOf(User().GetChapterList().chapter(id), &ChapterInfo::GetChapterName); }

}  // namespace

ChapterWorkInfo* ChapterWorkInfo::Create(int id) { return CreateInfo<ChapterWorkInfo>(id); }

// Must succeed before anything else is called, since the other methods use the static row without
// a check.
bool ChapterWorkInfo::Init(int id) {
  static_chapter_work_ = StaticChapterWorkTbl::SharedStaticChapterWorkTbl().static_chapter_work(id);
  return engine::Verify(static_chapter_work_, "static_chapter_work_ is null !");
}

void ChapterWorkInfo::Reset() { GoToStep(0, 0); }

// The one way to change steps in play. Clearing both flags leaves the new step's reward open and
// drops a tip still due for the old one.
void ChapterWorkInfo::GoToStep(int index, int progress) {
  cur_index_ = index;
  cur_progress_ = progress;
  is_cur_get_reward_ = false;
  is_new_complete_ = false;
}

int ChapterWorkInfo::GetIndexMax() const { return static_chapter_work_->progress_size(); }
// Goes through GetCurIndex, so a finished task gives its last step's target instead of reading
// past the steps.
int ChapterWorkInfo::GetProgressMax() const { return static_chapter_work_->progress_parm_num(GetCurIndex()); }

// Grades count from 1. On index 1, grade 1 is complete, grade 2 depends on the current progress,
// and grade 3 is still ahead. A finished task of three steps has index 3, so grades 1 to 3 are
// complete and grade 4 is refused.
bool ChapterWorkInfo::IsGradeComplte(int grade) const {
  const int step = grade - 1;
  if (step < 0 || step >= GetIndexMax() || step > cur_index_) return false;
  return step < cur_index_ || IsProgressComplete();
}

// Compares the first step's key whatever the current step, so the task is found by the same key
// throughout.
bool ChapterWorkInfo::CheckKey(EChapterSubType type, int key) const {
  return static_chapter_work_->type() == type && static_chapter_work_->progress_id(0) == key;
}

std::string ChapterWorkInfo::GetName() const { return GameText(static_chapter_work_->name_id(GetCurIndex())); }

std::string ChapterWorkInfo::GetDescribe() const {
  if (!engine::Verify(GameStringTbl::SharedGameStringTbl().game_string(static_chapter_work_->describe_id()))) return {};
  // The arguments fill the text by position: key name, target, chapter name.
  return NumberedText(static_chapter_work_->describe_id(), GetKeyName(),
                      std::to_string(static_chapter_work_->progress_parm(GetCurIndex())),
                      ChapterName(static_chapter_work_->chapter_id()));
}

std::string ChapterWorkInfo::GetKeyName() const {
  // What the key refers to depends on the task's type: a dish, a level, a chapter, a kitchen item,
  // a decoration or a map. For the chapter and map types 0 stands for any restaurant.
  const int key = static_chapter_work_->progress_id(GetCurIndex());
  switch (static_chapter_work_->type()) {
    case EChapterSubType::kDishServed:
      return StaticMainFoodTbl::SharedStaticMainFoodTbl().GetFoodName(static_cast<EMainFoodSubType>(key));
    case EChapterSubType::kLevelGrade:
      return NameOf(User().GetLevelList().level(key), &LevelInfo::GetLevelName);
    case EChapterSubType::kChapterAchievement:
    case EChapterSubType::kCombo:
    case EChapterSubType::kLove:
    case EChapterSubType::kAuxiliaryUsed:
      return key == 0 ? GameText(EStringId::kAnyRestaurant) : ChapterName(key);
    case EChapterSubType::kBaseFoodLevel:
      // The class is named outright because the list's pointer and the getter belong to different
      // classes, and the template could not deduce one type from both.
      return NameOf<KitchenItemInfo>(User().GetBaseFoodList().basefood_info(key), &KitchenItemInfo::GetName);
    case EChapterSubType::kMachineLevel:
      return NameOf<KitchenItemInfo>(User().GetMachineList().machine_info(key), &KitchenItemInfo::GetName);
    case EChapterSubType::kDecorateLevel:
      return NameOf(User().GetDecorateList().decorate_info(key), &DecorateInfo::GetName);
    case EChapterSubType::kMapAchievement:
      return key == 0 ? GameText(EStringId::kAnyRestaurant)
                      : NameOf(User().GetMapList().map(key), &MapInfo::GetMapName);
    default:
      return {};
  }
}

const StaticRes* ChapterWorkInfo::GetChapterWorkIconRes() const {
  constexpr std::array kMedals = {EResId::kTaskMedal0, EResId::kTaskMedal1, EResId::kTaskMedal2, EResId::kTaskMedal3};
  // Uses the raw index, not the one held to the last step, so a finished task of three steps shows
  // the fourth picture.
  return PictureOf(AtOrLast(kMedals, cur_index_));
}

int ChapterWorkInfo::GetProgressPercent() const {
  return Percent(std::min(GetCurProgress(), GetProgressMax()), GetProgressMax());
}

// Progress can overshoot the target, so it is capped for display: 12 counted towards 10 reads "10
// / 10".
std::string ChapterWorkInfo::GetProgressStr() const {
  return fmt::format("{} / {}", std::min(GetCurProgress(), GetProgressMax()), GetProgressMax());
}

EconomyInfo* ChapterWorkInfo::GetEconomyReward() const {
  return User().GetEconomyList().GetEconomyInfo(static_chapter_work_->reward_economy_for_index(GetCurIndex()));
}

// A step without a reward entry counts as 0 of every kind, which the coin and gem methods turn
// into false or an empty text.
int ChapterWorkInfo::GetReward(EWealthType type) const {
  const EconomyInfo* reward = GetEconomyReward();
  return reward ? reward->GetProduce(type) : 0;
}

bool ChapterWorkInfo::IsCoinReward() const { return GetReward(EWealthType::kCoin) > 0; }
bool ChapterWorkInfo::IsGemReward() const { return GetReward(EWealthType::kGem) > 0; }
std::string ChapterWorkInfo::GetCoinRewardStr() const { return RewardText(EWealthType::kCoin); }
std::string ChapterWorkInfo::GetGemRewardStr() const { return RewardText(EWealthType::kGem); }

std::string ChapterWorkInfo::RewardText(EWealthType type) const {
  const int amount = GetReward(type);
  return amount > 0 ? std::to_string(amount) : "";
}

// Returns true only if the report counted. A finished task, another type, another key and a wrong
// grade are turned away before anything changes.
bool ChapterWorkInfo::UpdateProgress(EChapterSubType type, int key, int value) {
  const StaticChapterWork& row = *static_chapter_work_;
  if (IsCurIndexMax() || row.type() != type) return false;
  // A step with key 0 accepts reports for any key.
  if (const int wanted = row.progress_id(cur_index_); wanted != 0 && wanted != key) return false;
  // A grade step needs exactly its value: with a target of 3, reports of 2 and 4 are both ignored.
  if (row.is_grade_work() && row.progress_parm(cur_index_) != value) return false;
  // The step is complete and its reward waits, so further reports add nothing, and an overshoot is
  // cut back to the target.
  if (IsProgressComplete()) {
    cur_progress_ = GetProgressMax();
    return false;
  }
  // For a grade task the value is a grade and not an amount, so the step is marked with 1 instead
  // of adding it.
  cur_progress_ = row.is_grade_work() ? 1 : cur_progress_ + value;
  // Reached only by the report that completes the step, as an already complete one returned above;
  // the tip is thus raised once.
  if (IsProgressComplete()) is_new_complete_ = true;
  return true;
}

// Goes back to the step that matches key and value, or restarts the current one, but never jumps
// ahead: on index 2, step 1 is accepted and step 3 refused. The steps from there on can be claimed
// again.
bool ChapterWorkInfo::ResetProgress(EChapterSubType type, int key, int value) {
  if (static_chapter_work_->type() != type) return false;
  const int step = static_chapter_work_->progress_index(key, value);
  if (step == -1 || step > cur_index_) return false;
  GoToStep(step, static_chapter_work_->is_number_work() ? value : 0);
  return true;
}

// Pays nothing itself. The caller has to read the reward first, because afterwards the reward
// methods describe the next step.
bool ChapterWorkInfo::GetCurReward() {
  if (!CanGetCurReward()) return false;
  // A number task keeps its total: with targets of 10 and 25, claiming at 12 starts the next step
  // at 12 of 25. Other tasks start at 0. Claiming the last step makes the index equal the step
  // count, which finishes the task.
  GoToStep(cur_index_ + 1, static_chapter_work_->is_number_work() ? cur_progress_ : 0);
  return true;
}

bool ChapterWorkInfo::CheckCurProgress() {
  // A completed streak whose reward is still waiting survives the reset; an incomplete one starts
  // again from 0.
  if (static_chapter_work_->type() != EChapterSubType::kDailyWinStreak || CanGetCurReward()) return false;
  cur_progress_ = 0;
  return true;
}

void ChapterWorkInfo::ForceFulfill() {
  constexpr int kUsualSteps = 3;
  // Past every step: a task of more steps left on its fourth, complete and counted as paid, could never be claimed
  // nor finished.
  cur_index_ = std::max(kUsualSteps, GetIndexMax());
  // Has to follow the index, since the target is read for the step the index points to, here the
  // last one.
  cur_progress_ = GetProgressMax();
  is_cur_get_reward_ = true;
  is_new_complete_ = false;
}

// Stores the task list itself, so the caller need not save and the tip doesn't come back after a
// reload.
void ChapterWorkInfo::TipsComplete() {
  is_new_complete_ = false;
  User().GetChapterWorkList().SaveChapterWorkInfo();
}
