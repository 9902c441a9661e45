#pragma once

#include <string>
#include <vector>

#include "Classes/Implementary/Data/Enums/EChapterTrashAniType.h"
#include "Classes/Implementary/Data/Enums/EChapterType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One kitchen: its levels, which open group by group as the map's keys grow, its hard level, and its looks.
class StaticChapter : public engine::Ref, public RecordFactory<StaticChapter> {
 public:
  explicit StaticChapter(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  EChapterType chapter_type() const { return chapter_type_; }
  int map_id() const { return map_id_; }
  // A main chapter's number on its map. For a party chapter, the id of its main chapter, or 0.
  int chapter_id() const { return chapter_id_; }
  EStringId chapter_name_id() const { return chapter_name_id_; }
  EResId icon_id() const { return icon_id_; }
  EResId element_id() const { return element_id_; }
  EAudioId bgm_id() const { return bgm_id_; }
  EViewId view_id() const { return view_id_; }
  EAniId ani_id() const { return ani_id_; }
  // False for a chapter that is coming soon.
  bool is_open() const { return is_open_; }
  const std::vector<std::string>& open_date() const { return open_date_; }
  const std::vector<int>& level_ids() const { return level_ids_; }
  const std::vector<int>& level_ids_const() const { return level_ids_; }
  int hard_level_id() const { return hard_level_id_; }
  const std::vector<int>& hard_level_progresses() const { return hard_level_progresses_; }
  const std::vector<int>& hard_level_rewards() const { return hard_level_rewards_; }
  // The keys of the map that open the chapter.
  int open_limit() const { return open_limit_; }
  const std::vector<int>& combo_params() const { return combo_params_; }
  int combo_max() const { return combo_max_; }
  const std::vector<EAniId>& trash_ani_ids() const { return trash_ani_ids_; }
  const std::vector<int>& open_levels_limits() const { return open_levels_limits_; }
  const std::vector<int>& open_levels_nums() const { return open_levels_nums_; }
  const std::vector<int>& open_levels_nums_const() const { return open_levels_nums_; }
  // Every so many fully graded levels earn a replay level.
  int replay_group_levels_num() const { return replay_group_levels_num_; }
  int reward_id() const { return reward_id_; }
  // Coins for a food, on levels that count foods.
  int dish_value() const { return dish_value_; }
  // Coins for an order, on levels that count fees.
  int love_value() const { return love_value_; }

  bool is_main_chapter() const { return chapter_type_ == EChapterType::kMain; }
  bool is_party_chapter() const { return chapter_type_ == EChapterType::kParty || is_party_e_chapter(); }
  bool is_party_e_chapter() const { return chapter_type_ == EChapterType::kPartyE; }
  const std::string& open_date_start() const { return ItemOrNone(open_date_, 0); }
  const std::string& open_date_end() const { return ItemOrNone(open_date_, 1); }
  EAniId trash_ani_id(EChapterTrashAniType type) const { return ItemAt(trash_ani_ids_, type, kChapterTrashAniCount); }
  // Index 0 is the value of a combo of three.
  int combo_param(int index) const { return ItemAt(combo_params_, index); }

  int level_size() const { return SizeOf(level_ids_); }
  int level_cls_id(int index) const { return ItemAt(level_ids_, index); }
  // -1 when absent.
  int level_index(int level_id) const;

  int open_levels_size() const { return SizeOf(open_levels_limits_); }
  // The keys that open a group, and the levels in it.
  int open_levels_limit(int group) const { return ItemAt(open_levels_limits_, group); }
  int open_levels_num(int group) const { return ItemAt(open_levels_nums_, group, open_levels_size()); }
  // The levels of the groups up to and including this one.
  int GetOpenLevelsAllNum(int group) const { return SumThrough(open_levels_nums_, group); }
  // The index of the first level of the group after this one.
  int GetOpenLevelsStartLevelIndex(int group) const { return GetOpenLevelsAllNum(group); }
  bool IsOpenLevelsMax(int group) const { return group >= open_levels_size(); }
  // The group that holds the level with that count; 0 beyond the last.
  int GetOpenLevelsIndex(int level_count) const;
  int GetAllGroupLevelsNum() const { return GetOpenLevelsAllNum(open_levels_size() - 1); }
  bool IsGroupLevelsLast(int level_index) const { return level_index >= GetOpenLevelsAllNum(open_levels_size() - 2); }
  bool IsLevelLastGroup(int level_id) const { return IsGroupLevelsLast(level_index(level_id)); }
  // The keys that the map holds once this chapter has given all of its own.
  int GetRewardKeysNum() const;

  int hard_level_reward_size() const { return SizeOf(hard_level_rewards_); }
  // The percentage of the objective at which a step is reached, and its coins.
  int hard_level_progress(int step) const { return ItemAt(hard_level_progresses_, step, hard_level_reward_size()); }
  int hard_level_reward(int step) const { return ItemAt(hard_level_rewards_, step); }
  int GetHardLevelRewardsTotal() const { return Sum(hard_level_rewards_); }

  StaticChapter& set_chapter_type(EChapterType value) {
    chapter_type_ = value;
    return *this;
  }
  StaticChapter& set_map_id(int value) {
    map_id_ = value;
    return *this;
  }
  StaticChapter& set_chapter_id(int value) {
    chapter_id_ = value;
    return *this;
  }
  StaticChapter& set_chapter_name_id(EStringId value) {
    chapter_name_id_ = value;
    return *this;
  }
  StaticChapter& set_icon_id(EResId value) {
    icon_id_ = value;
    return *this;
  }
  StaticChapter& set_element_id(EResId value) {
    element_id_ = value;
    return *this;
  }
  StaticChapter& set_bgm_id(EAudioId value) {
    bgm_id_ = value;
    return *this;
  }
  StaticChapter& set_view_id(EViewId value) {
    view_id_ = value;
    return *this;
  }
  StaticChapter& set_ani_id(EAniId value) {
    ani_id_ = value;
    return *this;
  }
  StaticChapter& set_is_open(bool value) {
    is_open_ = value;
    return *this;
  }
  StaticChapter& set_hard_level_id(int value) {
    hard_level_id_ = value;
    return *this;
  }
  StaticChapter& set_open_limit(int value) {
    open_limit_ = value;
    return *this;
  }
  StaticChapter& set_combo_max(int value) {
    combo_max_ = value;
    return *this;
  }
  StaticChapter& set_replay_group_levels_num(int value) {
    replay_group_levels_num_ = value;
    return *this;
  }
  StaticChapter& set_reward_id(int value) {
    reward_id_ = value;
    return *this;
  }
  StaticChapter& set_dish_value(int value) {
    dish_value_ = value;
    return *this;
  }
  StaticChapter& set_love_value(int value) {
    love_value_ = value;
    return *this;
  }

 private:
  int id_;
  EChapterType chapter_type_{};
  int map_id_ = 0;
  int chapter_id_ = 0;
  EStringId chapter_name_id_{};
  EResId icon_id_{};
  EResId element_id_{};
  EAudioId bgm_id_{};
  EViewId view_id_{};
  EAniId ani_id_{};
  bool is_open_ = false;
  std::vector<std::string> open_date_;
  std::vector<int> level_ids_;
  int hard_level_id_ = 0;
  std::vector<int> hard_level_progresses_;
  std::vector<int> hard_level_rewards_;
  int open_limit_ = 0;
  std::vector<int> combo_params_;
  int combo_max_ = 0;
  std::vector<EAniId> trash_ani_ids_;
  std::vector<int> open_levels_limits_;
  std::vector<int> open_levels_nums_;
  int replay_group_levels_num_ = 0;
  int reward_id_ = 0;
  int dish_value_ = 0;
  int love_value_ = 0;
};

// The main and party chapters.
class StaticChapterTbl : public StaticTable<StaticChapter> {
 public:
  static StaticChapterTbl& SharedStaticChapterTbl();

  const StaticChapter* static_chapter(int id) const { return Find(id); }
  const Rows& static_chapters() const { return rows(); }
  int static_chapters_size() const { return size(); }

  Rows& static_chapters_modify() { return rows(); }
};
