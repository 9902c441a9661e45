#pragma once

#include <string>

#include "Engine/Base/Ref.h"

class ChapterInfo;
class LevelInfo;
class MainFoodInfo;
class MapInfo;
class StaticDayWork;

// A task that may be drawn as the daily task. DayWorkList draws it and counts its progress; this knows what the task
// is about and where to work on it.
class DayWorkInfo : public engine::Ref {
 public:
  static DayWorkInfo* Create(int id);
  bool Init(int id);

  const StaticDayWork& static_daywork() const { return *static_daywork_; }
  std::string GetDescribe() const;
  // A level in which to work on it.
  LevelInfo* GetWorkLevel() const;

  // What the task is about; null for a task of another kind.
  MapInfo* GetMap() const;
  MainFoodInfo* GetDish() const;
  ChapterInfo* GetDishChapter() const;

 private:
  const StaticDayWork* static_daywork_ = nullptr;
};
