#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Enums/ELevelObjectiveType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Enums/EUserLevelsFlowType.h"
#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticEvent.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

class StaticRes;

// One level. Most cells are lists with an entry for each of its grades, of which there are up to three. These are base
// values, which the player's progress adjusts. Only "ID" is required, so a row can also patch a record.
class StaticLevel : public StaticEvent, public RecordFactory<StaticLevel> {
 public:
  explicit StaticLevel(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  // Its number in the chapter.
  int level_id() const { return level_id_; }
  int chapter_id() const { return chapter_id_; }
  const std::vector<int>& get_key() const { return get_key_; }
  const std::vector<int>& get_exp() const { return get_exp_; }
  const std::vector<int>& levels_start_time() const { return levels_start_time_; }
  const std::vector<int>& levels_waiting_time() const { return levels_waiting_time_; }
  // Seconds of patience that a served food gives back.
  int recover_time() const { return recover_time_; }
  // The percentage of the waiting time in which an order still pays a fee.
  int fee_waiting_weight() const { return fee_waiting_weight_; }
  const std::vector<int>& levels_objective_type() const { return levels_objective_type_; }
  const std::vector<int>& levels_objective() const { return levels_objective_; }
  const std::vector<int>& levels_limit_type() const { return levels_limit_type_; }
  const std::vector<int>& levels_limit() const { return levels_limit_; }
  const std::vector<int>& levels_condition_type() const { return levels_condition_type_; }
  const std::vector<std::vector<int>>& role_ids() const { return role_ids_; }
  const std::vector<int>& incomes() const { return incomes_; }
  const std::vector<int>& foods_size() const { return foods_size_; }
  const std::vector<int>& missions_size() const { return missions_size_; }
  const std::vector<std::vector<EShopItemId>>& src_ids() const { return src_ids_; }
  const std::vector<std::vector<EShopItemId>>& targets_ids() const { return targets_ids_; }
  const std::vector<int>& revive_times() const { return revive_times_; }
  const std::vector<int>& appears() const { return appears_; }
  const std::vector<int>& cell_max_num() const { return cell_max_num_; }
  const std::vector<int>& failed_reference() const { return failed_reference_; }
  const std::vector<std::vector<int>>& levels_flow_params() const { return levels_flow_params_; }

  using Grade = ELevelProgressType;

  int grade_num() const { return SizeOf(incomes_); }
  // 0 to 2.
  static int grade_index(Grade grade);

  // The coins that the grade's orders are planned to add up to.
  int income(Grade grade) const { return OfGrade(incomes_, grade); }
  int exp(Grade grade) const { return OfGrade(get_exp_, grade); }
  // Of all grades up to this one.
  int exp_total(Grade grade) const;
  int food_size(Grade grade) const { return OfGrade(foods_size_, grade); }
  int mission_size(Grade grade) const { return OfGrade(missions_size_, grade); }
  int revive(Grade grade) const { return OfGrade(revive_times_, grade); }
  // Seconds between guests.
  int appear(Grade grade) const { return OfGrade(appears_, grade); }
  // The most foods in one order.
  int cell_max(Grade grade) const { return OfGrade(cell_max_num_, grade); }
  int waiting_time(Grade grade) const { return OfGrade(levels_waiting_time_, grade); }
  float level_start_time(Grade grade) const { return static_cast<float>(OfGrade(levels_start_time_, grade)); }
  ELevelObjectiveType level_objective_type(Grade grade) const;
  int level_objective(Grade grade) const { return OfGrade(levels_objective_, grade); }
  ELevelLimitType level_limit_type(Grade grade) const;
  int level_limit(Grade grade) const { return OfGrade(levels_limit_, grade); }
  ELevelConditionType level_condition_type(Grade grade) const;
  // Whether the grade's condition is this one, or a combination that includes it.
  bool is_level_condition(Grade grade, ELevelConditionType condition) const;
  // The failures after which the grade is eased.
  int level_failed_reference(Grade grade) const { return OfGrade(failed_reference_, grade); }
  int levels_flow_param(Grade grade, EUserLevelsFlowType flow) const;

  // The upgrades that the grade is built for.
  const std::vector<EShopItemId>& target_ids(Grade grade) const { return OfGrade(targets_ids_, grade); }
  bool exist_target_id(Grade grade, EShopItemId id) const;
  // The upgrades with which a party level starts.
  const std::vector<EShopItemId>& src_ids(Grade grade) const { return OfGrade(src_ids_, grade); }
  bool exist_src_id(Grade grade, EShopItemId id) const;
  // A copy.
  std::vector<int> level_role_ids(Grade grade) const { return OfGrade(role_ids_, grade); }
  int level_role_num(Grade grade) const { return SizeOf(OfGrade(role_ids_, grade)); }
  int level_role_id(Grade grade, int index) const { return ItemAt(OfGrade(role_ids_, grade), index); }
  bool is_level_role_exist(Grade grade, int role_id) const;

  bool is_key(Grade grade) const;
  bool exsit_key() const { return key_progress() != Grade::kAllGrades; }
  // The first grade that earns a key; kAllGrades when none does.
  Grade key_progress() const;

  const StaticRes* level_objective_icon(Grade grade) const;
  const StaticRes* level_limit_icon(Grade grade) const;
  const StaticRes* level_limit_icon_big(Grade grade) const;
  static const StaticRes* level_condition_icon_res(ELevelConditionType condition);
  const StaticRes* level_condition_icon(Grade grade) const;
  const StaticRes* level_condition_icon_big(Grade grade) const;

  // For the developer tools.
  static std::string ConditionLabel(ELevelConditionType condition);
  std::string level_title_str(Grade grade) const;
  std::string level_name_str(Grade grade) const;
  std::string level_data_str(Grade grade) const;
  std::string level_limit_str(Grade grade) const;

  StaticLevel& set_level_id(int value) {
    level_id_ = value;
    return *this;
  }
  StaticLevel& set_chapter_id(int value) {
    chapter_id_ = value;
    return *this;
  }
  StaticLevel& set_levels_waiting_time(std::vector<int> value) {
    levels_waiting_time_ = std::move(value);
    return *this;
  }
  StaticLevel& set_recover_time(int value) {
    recover_time_ = value;
    return *this;
  }
  StaticLevel& set_fee_waiting_weight(int value) {
    fee_waiting_weight_ = value;
    return *this;
  }
  StaticLevel& set_levels_objective_type(std::vector<int> value) {
    levels_objective_type_ = std::move(value);
    return *this;
  }
  StaticLevel& set_levels_objective(std::vector<int> value) {
    levels_objective_ = std::move(value);
    return *this;
  }
  StaticLevel& set_levels_limit_type(std::vector<int> value) {
    levels_limit_type_ = std::move(value);
    return *this;
  }
  StaticLevel& set_levels_limit(std::vector<int> value) {
    levels_limit_ = std::move(value);
    return *this;
  }
  StaticLevel& set_levels_condition_type(std::vector<int> value) {
    levels_condition_type_ = std::move(value);
    return *this;
  }
  StaticLevel& set_role_ids(std::vector<std::vector<int>> value) {
    role_ids_ = std::move(value);
    return *this;
  }
  StaticLevel& set_incomes(std::vector<int> value) {
    incomes_ = std::move(value);
    return *this;
  }
  StaticLevel& set_foods_size(std::vector<int> value) {
    foods_size_ = std::move(value);
    return *this;
  }
  StaticLevel& set_missions_size(std::vector<int> value) {
    missions_size_ = std::move(value);
    return *this;
  }
  StaticLevel& set_src_ids(std::vector<std::vector<EShopItemId>> value) {
    src_ids_ = std::move(value);
    return *this;
  }
  StaticLevel& set_targets_ids(std::vector<std::vector<EShopItemId>> value) {
    targets_ids_ = std::move(value);
    return *this;
  }
  StaticLevel& set_revive_times(std::vector<int> value) {
    revive_times_ = std::move(value);
    return *this;
  }
  StaticLevel& set_appears(std::vector<int> value) {
    appears_ = std::move(value);
    return *this;
  }
  StaticLevel& set_cell_max_num(std::vector<int> value) {
    cell_max_num_ = std::move(value);
    return *this;
  }

 private:
  template <class T>
  const T& OfGrade(const std::vector<T>& list, Grade grade,
                   std::source_location where = std::source_location::current()) const {
    return ItemAt(list, grade_index(grade), grade_num(), where);
  }

  int id_;
  int level_id_ = 0;
  int chapter_id_ = 0;
  std::vector<int> get_key_;
  std::vector<int> get_exp_;
  std::vector<int> levels_start_time_;
  std::vector<int> levels_waiting_time_;
  int recover_time_ = 0;
  int fee_waiting_weight_ = 0;
  std::vector<int> levels_objective_type_;
  std::vector<int> levels_objective_;
  std::vector<int> levels_limit_type_;
  std::vector<int> levels_limit_;
  std::vector<int> levels_condition_type_;
  std::vector<std::vector<int>> role_ids_;
  std::vector<int> incomes_;
  std::vector<int> foods_size_;
  std::vector<int> missions_size_;
  std::vector<std::vector<EShopItemId>> src_ids_;
  std::vector<std::vector<EShopItemId>> targets_ids_;
  std::vector<int> revive_times_;
  std::vector<int> appears_;
  std::vector<int> cell_max_num_;
  std::vector<int> failed_reference_;
  std::vector<std::vector<int>> levels_flow_params_;
};

// The levels. In play, remote overlays patch the shipped rows. In the editing mode the table reads the editor's own
// file instead, if there is one, and keeps its document for the editor to change and save.
class StaticLevelTbl : public StaticTable<StaticLevel> {
 public:
  static StaticLevelTbl& SharedStaticLevelTbl();

  const StaticLevel* static_level(int id) const { return Find(id); }
  const Rows& static_levels() const { return rows(); }
  int static_levels_size() const { return size(); }

  bool Load(const std::string& path);
  void Clear();
  Rows& static_levels_modify() { return rows(); }

  // Empty when the platform has no folder for shared files.
  static std::string GetEditorLevelCondigPath();
  // The overlay for the player's area, if it has one.
  static EOnlineParamId GetUserLevelConfigOnlineID();

 private:
  void ApplyOverlay(EOnlineParamId id);
};
