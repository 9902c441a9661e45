/*
 * Loads chapter tasks from table rows and finds which step of a task a reported value falls in.
 */
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"

void StaticChapterWork::Read(RowReader& row) {
  set_type(row.Enum<EChapterSubType>("Type"));
  set_chapter_id(row.Int("ChapterID"));
  name_ids_ = row.List<EStringId>("NameIds");
  set_describe_id(row.Enum<EStringId>("DescribeID"));
  progress_ = row.Rows<int>("Progress");
  reward_economy_ = row.List<EGameEconomyId>("RewardEconomy");
}

// The range test leans on enumerator order: a type inserted between kCombo and kDailyWinStreak
// becomes a number task.
bool StaticChapterWork::is_number_work() const {
  return type_ == EChapterSubType::kDishServed ||
         (type_ >= EChapterSubType::kCombo && type_ <= EChapterSubType::kDailyWinStreak);
}

int StaticChapterWork::progress_index(int id, int value) const {
  for (int step = 0; step < progress_size(); ++step) {
    // With number steps (3, 10) and (3, 25), a count of 10 for object 3 gives step 1, and a count
    // of 25 gives -1.
    const bool fits = is_number_work() ? progress_parm(step) > value : progress_parm(step) == value;
    if (progress_id(step) == id && fits) return step;
  }
  return -1;
}

StaticChapterWorkTbl& StaticChapterWorkTbl::SharedStaticChapterWorkTbl() {
  static StaticChapterWorkTbl table;
  return table;
}
