#pragma once

#include <vector>

#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// A chapter task: a ladder of steps, each an object id and a parameter. A number task counts up to the parameter; a
// grade task waits for one event that carries it.
class StaticChapterWork : public engine::Ref, public RecordFactory<StaticChapterWork> {
 public:
  explicit StaticChapterWork(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  EChapterSubType type() const { return type_; }
  // 0 for a task of no chapter.
  int chapter_id() const { return chapter_id_; }
  const std::vector<EStringId>& name_ids() const { return name_ids_; }
  EStringId describe_id() const { return describe_id_; }
  const std::vector<std::vector<int>>& progress() const { return progress_; }
  const std::vector<EGameEconomyId>& reward_economy() const { return reward_economy_; }

  bool is_number_work() const;
  bool is_grade_work() const { return !is_number_work(); }
  int progress_size() const { return SizeOf(progress_); }
  int progress_id(int step) const { return ItemOrNone(ItemAt(progress_, step), 0); }
  int progress_parm(int step) const { return ItemOrNone(ItemAt(progress_, step), 1); }
  // The count that finishes the step.
  int progress_parm_num(int step) const { return is_number_work() ? progress_parm(step) : 1; }
  int progress_parm_level(int step) const { return is_grade_work() ? progress_parm(step) : 0; }
  // The step that a value of this object belongs to, or -1.
  int progress_index(int id, int value) const;
  EStringId name_id(int step) const { return ItemAt(name_ids_, step, progress_size()); }
  EGameEconomyId reward_economy_for_index(int step) const { return ItemAt(reward_economy_, step, progress_size()); }

  StaticChapterWork& set_type(EChapterSubType value) {
    type_ = value;
    return *this;
  }
  StaticChapterWork& set_chapter_id(int value) {
    chapter_id_ = value;
    return *this;
  }
  StaticChapterWork& set_describe_id(EStringId value) {
    describe_id_ = value;
    return *this;
  }

 private:
  int id_;
  EChapterSubType type_{};
  int chapter_id_ = 0;
  std::vector<EStringId> name_ids_;
  EStringId describe_id_{};
  std::vector<std::vector<int>> progress_;
  std::vector<EGameEconomyId> reward_economy_;
};

// The chapter tasks.
class StaticChapterWorkTbl : public StaticTable<StaticChapterWork> {
 public:
  static StaticChapterWorkTbl& SharedStaticChapterWorkTbl();

  const StaticChapterWork* static_chapter_work(int id) const { return Find(id); }
  const Rows& static_chapter_works() const { return rows(); }
  int static_chapter_works_size() const { return size(); }
};
