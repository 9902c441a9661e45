#pragma once

#include <string>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Events/DayWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Enums/DayWorkGradeType.h"

class EconomyInfo;
class RewardInfo;
enum class DayWorkLogicType : int;

// The daily tasks: each day a chain of three, one of each grade, drawn among those that suit the player.
class DayWorkList {
 public:
  bool Initialize();
  void Clear();
  // The number is not read.
  void Reset(int);
  void Tick(float seconds);
  void ReadDayWordInfo();
  // Starts the new day instead when midnight has passed. Every caller saves at once: the flag is not read.
  void SaveDayWordInfo(bool);

  void StartDayWork();
  void EndDayWork();
  void ActiveDayWork(DayWorkGradeType grade, bool save);
  void ActiveNextDayWork();
  // Moves on from a completed task; the caller pays the reward.
  bool CompleteCurDayWork();
  // Keeps the task when there is no other to draw.
  void ChangeCurDayWork();
  bool CanChangeCurDayWork() const;
  void ForceChangeCurDayWork(int id);
  // Returns whether the current task counted the report.
  bool UpdateDayWorkInfo(DayWorkLogicType type, int id, int count);

  DayWorkInfo* FindDayWork(int excluded_id) const;
  // Appends to `out`; an excluded id of 0 excludes nothing.
  void GetGradeDayWorkInfo(std::vector<DayWorkInfo*>& out, DayWorkGradeType grade, int excluded_id) const;
  bool IsDayWorkNoLimit(const DayWorkInfo& work) const;

  DayWorkGradeType cur_grade() const { return cur_grade_; }
  int cur_daywork_id() const { return cur_daywork_id_; }
  int cur_progress() const { return progress_; }
  const std::vector<DayWorkInfo*>& dayworks() const { return works_.all(); }
  DayWorkInfo* daywork_info(int id) const { return works_.Find(id); }
  DayWorkInfo* GetCurDayWorkInfo() const { return daywork_info(cur_daywork_id_); }
  bool HasDayWork() const;
  bool IsEndDayWork() const { return !day_.empty() && cur_grade_ == DayWorkGradeType::kAllDone; }
  bool IsAllDayWorkComplete() const { return cur_grade_ >= DayWorkGradeType::kAllDone; }
  bool IsCurDayWorkComplete() const;
  // Drawn anew at each call.
  RewardInfo* GetCurDayWorkRewardInfo() const;
  EconomyInfo* GetChangeWorkEconomy() const;
  int GetChangeWorkGemCost() const;

  int GetCurDayWorkPercent() const;
  std::string GetCurDayWorkProgressStr() const;
  std::string GetCurDayWorkLeftTimeStr() const;
  bool IsNearlyCurDayWorkTimeOut() const;
  float GetCurDayWorkTimeUpdateDelta() const;

 private:
  void BeginDay();
  void DrawTask(DayWorkGradeType grade);
  void SetTask(DayWorkGradeType grade, int id);
  int GetTarget() const;

  InfoMap<DayWorkInfo> works_;
  std::string day_;
  DayWorkGradeType cur_grade_ = DayWorkGradeType::kNone;
  int cur_daywork_id_ = 0;
  int progress_ = 0;
  double seconds_left_ = 0;  // A float would drift by minutes over a day of frames.
};
