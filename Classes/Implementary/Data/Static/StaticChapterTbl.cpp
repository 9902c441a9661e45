/*
 * Fills chapters from their rows and works out how their levels open in groups. The group lists
 * run in parallel: one holds the keys that open a group, the other the number of levels in it.
 */
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"

#include "Classes/Shared/Tools/Utils.h"

// No key has a fallback, so a chapter without, say, a hard level must still carry those cells.
void StaticChapter::Read(RowReader& row) {
  set_chapter_type(row.Enum<EChapterType>("Type"))
      .set_map_id(row.Int("MapID"))
      .set_chapter_id(row.Int("ChapterID"))
      .set_chapter_name_id(row.Enum<EStringId>("ChapterNameID"))
      .set_icon_id(row.Enum<EResId>("IconID"))
      .set_element_id(row.Enum<EResId>("ElementID"))
      .set_bgm_id(row.Enum<EAudioId>("BGMID"))
      .set_view_id(row.Enum<EViewId>("ViewID"))
      .set_ani_id(row.Enum<EAniId>("AniID"))
      .set_is_open(row.Bool("IsOpen"))
      .set_hard_level_id(row.Int("HardLevelID"))
      .set_open_limit(row.Int("OpenLimit"))
      .set_combo_max(row.Int("ComboMax"))
      .set_replay_group_levels_num(row.Int("ReplayGroupLevelsNum"))
      .set_reward_id(row.Int("RewardID"))
      .set_dish_value(row.Int("DishValue"))
      .set_love_value(row.Int("LoveValue"));
  open_date_ = row.Texts("OpenTips");
  level_ids_ = row.List<int>("LevelIds");
  hard_level_progresses_ = row.List<int>("HardLevelProgress");
  hard_level_rewards_ = row.List<int>("HardLevelRewards");
  combo_params_ = row.List<int>("ComboParams");
  trash_ani_ids_ = row.List<EAniId>("TrashAniIds");
  open_levels_limits_ = row.List<int>("OpenLevelsLimit");
  open_levels_nums_ = row.List<int>("OpenLevelsNum");
}

// The position follows the order of LevelIds, which the group totals also count along, so
// IsLevelLastGroup can compare the two.
int StaticChapter::level_index(int level_id) const { return Utils::GetVectorElementIndex(level_ids_, level_id); }

int StaticChapter::GetOpenLevelsIndex(int level_count) const {
  for (int group = 0; group < open_levels_size(); ++group) {
    // Level counts start at 1. With groups of 5, 3 and 4 levels the totals are 5, 8 and 12, so
    // count 6 gives group 1.
    if (GetOpenLevelsAllNum(group) >= level_count) return group;
  }
  return 0;
}

int StaticChapter::GetRewardKeysNum() const {
  const int last = open_levels_size() - 1;
  // If the last group opens at 8 keys and has 4 levels, the result is 12.
  return ItemOrNone(open_levels_limits_, last) + ItemOrNone(open_levels_nums_, last);
}

StaticChapterTbl& StaticChapterTbl::SharedStaticChapterTbl() {
  static StaticChapterTbl table;
  return table;
}
