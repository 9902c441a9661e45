#pragma once

#include <string>

#include "Engine/Base/Ref.h"

class LevelInfo;
class StaticDayWork;

// A task that may be drawn as the daily task.
class DayWorkInfo : public engine::Ref {
 public:
  static DayWorkInfo* Create(int id);
  bool Init(int id);

  const StaticDayWork& static_daywork() const { return *static_daywork_; }
  std::string GetDescribe() const;
  // A level in which to work on it.
  LevelInfo* GetWorkLevel() const;

 private:
  const StaticDayWork* static_daywork_ = nullptr;
};
