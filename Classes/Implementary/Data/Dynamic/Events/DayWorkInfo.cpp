/*
 * Describes one daily task and finds the level that the player should be sent to for it. The
 * task's logic type decides what its progress id refers to, a map or a dish, and so which lookup
 * applies. The description and the level choice both build on those lookups, which give null for
 * tasks of another type.
 */
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkInfo.h"

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/DayWorkLogicType.h"
#include "Classes/Implementary/Data/Static/StaticDayWorkTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Engine/Base/Log.h"

DayWorkInfo* DayWorkInfo::Create(int id) { return CreateInfo<DayWorkInfo>(id); }

bool DayWorkInfo::Init(int id) {
  static_daywork_ = StaticDayWorkTbl::SharedStaticDayWorkTbl().static_daywork(id);
  // Fails when the table lacks the task; the other methods rely on this and use the row without a
  // null check.
  return engine::Verify(static_daywork_, "static_day_work_ is null !");
}

MapInfo* DayWorkInfo::GetMap() const {
  const DayWorkLogicType type = static_daywork_->logic_type();
  // For other types the progress id is not a map's, so looking it up here could find an unrelated
  // map.
  if (type != DayWorkLogicType::kLevelPassed && type != DayWorkLogicType::kReplayPassed) return nullptr;
  return User().GetMapList().map(static_daywork_->progress_id());
}

MainFoodInfo* DayWorkInfo::GetDish() const {
  if (static_daywork_->logic_type() != DayWorkLogicType::kDish) return nullptr;
  return User().GetMainFoodList().mainfood_info(static_daywork_->progress_id());
}

ChapterInfo* DayWorkInfo::GetDishChapter() const {
  const MainFoodInfo* dish = GetDish();
  return dish ? User().GetChapterList().chapter(dish->static_mainfood().chapter_id()) : nullptr;
}

std::string DayWorkInfo::GetDescribe() const {
  // A task has one logic type, so at most one of the two lookups fills the name; it stays empty
  // for tasks about neither a map nor a dish.
  std::string name;
  if (const MapInfo* map = GetMap()) name = map->GetMapName();
  if (const MainFoodInfo* dish = GetDish()) name = dish->GetSubTypeName();
  return NumberedText(static_daywork_->describe_id(), std::to_string(static_daywork_->progress_param()), name);
}

LevelInfo* DayWorkInfo::GetWorkLevel() const {
  const MapList& maps = User().GetMapList();
  switch (static_daywork_->logic_type()) {
    case DayWorkLogicType::kFood:
      return maps.GetLastDishLevel();
    case DayWorkLogicType::kObjective:
      return maps.GetLastLoveLevel();
    case DayWorkLogicType::kKey: {
      const ChapterInfo* chapter = User().GetChapterList().GetCurProgressChapter();
      return chapter ? chapter->FindKeyLevel(false) : nullptr;
    }
    case DayWorkLogicType::kLevelPassed:
      // When the map has no such level to play, the search goes on below to one that can be
      // replayed, so a task to pass levels still leads somewhere.
      if (LevelInfo* level = maps.GetLastPlayLevel(static_daywork_->progress_id())) return level;
      [[fallthrough]];
    case DayWorkLogicType::kReplayPassed:
      return maps.GetLastReplayLevel(static_daywork_->progress_id());
    default: {
      // Serves dish tasks, by way of the chapter that the dish belongs to. A type without a dish
      // has no chapter here and gives null, so callers must be ready for no level.
      const ChapterInfo* chapter = GetDishChapter();
      return chapter ? chapter->FindLevel() : nullptr;
    }
  }
}
