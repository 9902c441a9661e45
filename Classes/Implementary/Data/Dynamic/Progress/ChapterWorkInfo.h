#pragma once

#include <string>

#include "Engine/Base/Ref.h"

class EconomyInfo;
class StaticChapterWork;
class StaticRes;
enum class EChapterSubType : int;
enum class EWealthType : int;

// A chapter task: a short ladder of steps, each with a target and a reward. A counting task adds up what is reported,
// across its steps; a grade task meets a step with one report of exactly its value. A finished task shows its last
// step.
class ChapterWorkInfo : public engine::Ref {
 public:
  static ChapterWorkInfo* Create(int id);
  bool Init(int id);
  void Reset();

  const StaticChapterWork& static_chapter_work() const { return *static_chapter_work_; }
  int cur_index() const { return cur_index_; }
  void set_cur_index(int index) { cur_index_ = index; }
  int cur_progress() const { return cur_progress_; }
  void set_cur_progress(int progress) { cur_progress_ = progress; }
  bool is_cur_get_reward() const { return is_cur_get_reward_; }
  void set_is_cur_get_reward(bool taken) { is_cur_get_reward_ = taken; }
  // A step was completed and its tip has not been shown.
  bool is_new_complete() const { return is_new_complete_; }
  void set_is_new_complete(bool fresh) { is_new_complete_ = fresh; }

  int GetIndexMax() const;
  bool IsCurIndexMin() const { return cur_index_ == 0; }
  // Finished.
  bool IsCurIndexMax() const { return cur_index_ >= GetIndexMax(); }
  int GetCurIndex() const { return IsCurIndexMax() ? GetIndexMax() - 1 : cur_index_; }
  int GetProgressMax() const;
  int GetCurProgress() const { return IsCurIndexMax() ? GetProgressMax() : cur_progress_; }
  bool IsProgressComplete() const { return GetCurProgress() >= GetProgressMax(); }
  bool CanGetCurReward() const { return !is_cur_get_reward_ && !IsCurIndexMax() && IsProgressComplete(); }
  bool IsGradeComplte(int grade) const;
  bool CheckKey(EChapterSubType type, int key) const;

  std::string GetName() const;
  std::string GetDescribe() const;
  const StaticRes* GetChapterWorkIconRes() const;
  int GetProgressPercent() const;
  std::string GetProgressStr() const;
  EconomyInfo* GetEconomyReward() const;
  bool IsCoinReward() const;
  bool IsGemReward() const;
  std::string GetCoinRewardStr() const;
  std::string GetGemRewardStr() const;

  // Each returns whether the task changed; the caller saves.
  bool UpdateProgress(EChapterSubType type, int key, int value);
  bool ResetProgress(EChapterSubType type, int key, int value);
  bool GetCurReward();
  // The daily reset.
  bool CheckCurProgress();
  void ForceFulfill();
  void TipsComplete();

 private:
  void GoToStep(int index, int progress);
  int GetReward(EWealthType type) const;
  // Empty without such a reward.
  std::string RewardText(EWealthType type) const;
  std::string GetKeyName() const;

  const StaticChapterWork* static_chapter_work_ = nullptr;
  int cur_index_ = 0;
  int cur_progress_ = 0;
  bool is_cur_get_reward_ = false;
  bool is_new_complete_ = false;
};
