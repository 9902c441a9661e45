#pragma once

#include <map>
#include <string>

#include "Classes/Implementary/Data/Static/StaticData.h"

// The list of table files. Each table has a fixed number in it, and a table that the list does not name has an empty
// file name.
class ConfigTbl : public StaticData {
 public:
  static ConfigTbl& SharedConfigTbl();

  bool Load(const std::string& path);

  std::string langues_file() const { return File(1); }
  std::string audio_tbl_file() const { return File(2); }
  std::string texture_tbl_file() const { return File(3); }
  std::string ani_tbl_file() const { return File(4); }
  std::string frames_event_tbl_file() const { return File(5); }
  std::string partical_tbl_file() const { return File(6); }
  std::string spine_formation_tbl_file() const { return File(7); }
  std::string string_tbl_file() const { return File(8); }
  std::string notification_tbl_file() const { return File(9); }
  std::string load_res_tbl_file() const { return File(10); }
  std::string static_view_tbl_file() const { return File(11); }
  std::string role_character_tbl_file() const { return File(12); }
  std::string record_tbl_file() const { return File(13); }
  std::string static_shop_tbl_file() const { return File(14); }
  std::string static_economy_tbl_file() const { return File(15); }
  std::string game_random_tbl_file() const { return File(16); }
  std::string static_achievement_tbl_file() const { return File(17); }
  std::string static_day_work_tbl_file() const { return File(18); }
  std::string static_day_sign_tbl_file() const { return File(19); }
  std::string gamebling_tbl_file() const { return File(20); }
  std::string static_role_tbl_file() const { return File(21); }
  std::string static_prop_tbl_file() const { return File(22); }
  std::string static_handler_prop_tbl_file() const { return File(23); }
  std::string static_cell_prop_tbl_file() const { return File(24); }
  std::string static_monster_tbl_file() const { return File(25); }
  std::string static_good_tbl_file() const { return File(26); }
  std::string static_decorate_tbl_file() const { return File(27); }
  std::string static_map_file() const { return File(28); }
  std::string static_chapter_file() const { return File(29); }
  std::string static_level_tbl_file() const { return File(30); }
  std::string static_basefood_file() const { return File(31); }
  std::string static_machine_file() const { return File(32); }
  std::string static_mainfood_file() const { return File(33); }
  std::string static_chapter_work_file() const { return File(34); }
  std::string player_grade_tbl_file() const { return File(35); }
  std::string constant_tbl_file() const { return File(36); }
  std::string growth_param_file() const { return File(37); }
  std::string growth_feature_file() const { return File(38); }
  std::string growth_label_file() const { return File(39); }
  std::string growth_sample_file() const { return File(40); }
  std::string growth_strategy_file() const { return File(41); }
  std::string growth_condition_file() const { return File(42); }
  std::string growth_solution_file() const { return File(43); }
  std::string growth_area_tbl_file() const { return File(44); }
  std::string online_param_tbl_file() const { return File(45); }
  std::string emoji_tbl_file() const { return File(46); }
  std::string static_function_prop_file() const { return File(47); }
  std::string cake_grade_tbl_file() const { return File(48); }
  std::string purchase_tbl_file() const { return File(49); }
  std::string growth_adjust_event_file() const { return File(50); }
  std::string growth_resource_file() const { return File(51); }
  std::string static_activity_tbl_file() const { return File(52); }
  std::string adjust_attribute_tbl_file() const { return File(53); }
  std::string piggy_grade_tbl_file() const { return File(54); }
  std::string static_reward_tbl_file() const { return File(55); }
  std::string rank_players_tbl_file() const { return File(56); }
  std::string rank_group_tbl_file() const { return File(57); }

 private:
  std::string File(int id) const;

  std::map<int, std::string> files_;
};
