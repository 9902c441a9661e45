#pragma once

#include <functional>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterWorkType.h"

class LevelInfo;
enum class EChapterSubType : int;
enum class ELevelProgressType : int;

// Every chapter task. The whole game reports what the player does to UpdateChapterWorkInfo. Tasks are stored by
// position, and their ids run from 1 without gaps.
class ChapterWorkList {
 public:
  bool Initialize();
  void Clear() { chapter_work_infos_.Clear(); }
  int Reset();
  void ReadChapterWorkInfo();
  void SaveChapterWorkInfo() const;

  // Returns whether a task moved.
  bool UpdateChapterWorkInfo(EChapterSubType type, int key, int value);
  void ResetChapterWorkInfo(EChapterSubType type, int key, int value);
  // Reports the grades reached and takes back the others, up to the first report that moves a task.
  bool ReportGrades(EChapterSubType type, int key, const std::function<bool(ELevelProgressType)>& is_reached);
  // A new day is noticed before the tasks exist; Initialize then delivers the report.
  void ReportLoginDay() { is_login_day_held_ = true; }
  void NextDayLogin();
  void ForceFinishLevelProgressChaterWorks(const LevelInfo* level);

  ChapterWorkInfo* chapter_work_info(EChapterWorkType type) const;
  ChapterWorkInfo* GetChapterWorkInfoForKey(EChapterSubType type, int key) const;
  // The task, if its reward can be taken.
  ChapterWorkInfo* GetChapterWorkReward(int cls_id) const;
  // Appends the chapter's tasks to `out`.
  void GetChapterWorks(int chapter_id, std::vector<ChapterWorkInfo*>& out) const;
  int GetChapterWorkGetRewardIndex(int chapter_id) const;
  // Appends the tasks on show to `out`: the focused one, then rewards, then those under way, then the finished.
  void GetAllWorks(std::vector<ChapterWorkInfo*>& out, int focus_cls_id) const;
  int GetAllWorksGetRewardIndex() const;
  ChapterWorkInfo* GetCompleteTipsChapterWork() const;
  bool HasMoreCompleteTipsCjapterWork(int except_cls_id) const;
  ChapterWorkInfo* GetCanGetRewardChapterWork() const;

  const InfoMap<ChapterWorkInfo>& chapter_work_infos() const { return chapter_work_infos_; }

 private:
  bool ChangeEach(const std::function<bool(ChapterWorkInfo*)>& change);

  InfoMap<ChapterWorkInfo> chapter_work_infos_;
  bool is_login_day_held_ = false;
};
