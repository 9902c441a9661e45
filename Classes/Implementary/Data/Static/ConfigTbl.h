/*
 * Keeps the file names of the data tables, each under its table's number. Names come in through
 * Load, which reads the list file, or through the setters; both end in the private Set, while the
 * getters go through File, so one map is the state behind them all. Load or the setters must run
 * before the getters, which until then return empty strings. A new table needs a number inside the
 * range that Set accepts, and a setter and a getter here if code is to set or read its name
 * directly.
 */
#pragma once

#include <map>
#include <string>
#include <utility>

#include "Classes/Implementary/Data/Ids/ETableFileId.h"
#include "Classes/Implementary/Data/Static/StaticData.h"

// The list of table files. Each table has a fixed number in it, and a table that the list does not name has an empty
// file name.
class ConfigTbl : public StaticData {
 public:
  // Created on the first call and kept until the program ends, so what Load stores is there for
  // later callers through the same reference.
  static ConfigTbl& SharedConfigTbl();

  // Adds the rows of the list to what is already stored, without clearing it first: a row replaces
  // the name held under the same number, and numbers that the list leaves out keep theirs. A
  // setter called after Load therefore overrides the list, while a name set before Load is lost if
  // the list names that table too. If two rows carry the same ID, the one read later wins. The
  // return value is passed on from ReadFile.
  bool Load(const std::string& path);

  // The setters take the name by value and move it on to Set, so a caller that passes a temporary
  // pays for no copy. The order of these lines means nothing: the number alone decides where a
  // name is kept, and a second call for the same table replaces the first name.
  void set_notification_tbl_file(std::string file) { Set(ETableFileId::kNotification, std::move(file)); }
  // kLangues is the lowest number that Set accepts. A table numbered below it would have its name
  // dropped without a message, here and in Load.
  void set_langues_file(std::string file) { Set(ETableFileId::kLangues, std::move(file)); }
  void set_growth_param_file(std::string file) { Set(ETableFileId::kGrowthParam, std::move(file)); }
  void set_growth_feature_file(std::string file) { Set(ETableFileId::kGrowthFeature, std::move(file)); }
  void set_growth_label_file(std::string file) { Set(ETableFileId::kGrowthLabel, std::move(file)); }
  void set_growth_sample_file(std::string file) { Set(ETableFileId::kGrowthSample, std::move(file)); }
  void set_growth_strategy_file(std::string file) { Set(ETableFileId::kGrowthStrategy, std::move(file)); }
  void set_growth_condition_file(std::string file) { Set(ETableFileId::kGrowthCondition, std::move(file)); }
  void set_growth_solution_file(std::string file) { Set(ETableFileId::kGrowthSolution, std::move(file)); }
  void set_growth_area_tbl_file(std::string file) { Set(ETableFileId::kGrowthArea, std::move(file)); }
  void set_growth_adjust_event_file(std::string file) { Set(ETableFileId::kGrowthAdjustEvent, std::move(file)); }
  void set_growth_resource_file(std::string file) { Set(ETableFileId::kGrowthResource, std::move(file)); }
  void set_ani_tbl_file(std::string file) { Set(ETableFileId::kAni, std::move(file)); }
  void set_load_res_tbl_file(std::string file) { Set(ETableFileId::kLoadRes, std::move(file)); }
  void set_static_view_tbl_file(std::string file) { Set(ETableFileId::kStaticView, std::move(file)); }
  // The methods say partical and the number says kParticle, so a search for one spelling does not
  // find the other.
  void set_partical_tbl_file(std::string file) { Set(ETableFileId::kParticle, std::move(file)); }
  void set_texture_tbl_file(std::string file) { Set(ETableFileId::kTexture, std::move(file)); }
  void set_audio_tbl_file(std::string file) { Set(ETableFileId::kAudio, std::move(file)); }
  void set_record_tbl_file(std::string file) { Set(ETableFileId::kRecord, std::move(file)); }
  void set_string_tbl_file(std::string file) { Set(ETableFileId::kString, std::move(file)); }
  void set_frames_event_tbl_file(std::string file) { Set(ETableFileId::kFramesEvent, std::move(file)); }
  // Stored like the rest, but no getter reads this name back, and File is private, so setting it
  // changes nothing outside this class.
  void set_role_character_tbl_file(std::string file) { Set(ETableFileId::kRoleCharacter, std::move(file)); }
  void set_spine_formation_tbl_file(std::string file) { Set(ETableFileId::kSpineFormation, std::move(file)); }
  // Spelled gamebling in the setter and the getter, but kGambling in the number.
  void set_gamebling_tbl_file(std::string file) { Set(ETableFileId::kGambling, std::move(file)); }
  void set_player_grade_tbl_file(std::string file) { Set(ETableFileId::kPlayerGrade, std::move(file)); }
  void set_online_param_tbl_file(std::string file) { Set(ETableFileId::kOnlineParam, std::move(file)); }
  void set_constant_tbl_file(std::string file) { Set(ETableFileId::kConstant, std::move(file)); }
  void set_emoji_tbl_file(std::string file) { Set(ETableFileId::kEmoji, std::move(file)); }
  void set_purchase_tbl_file(std::string file) { Set(ETableFileId::kPurchase, std::move(file)); }
  void set_static_activity_tbl_file(std::string file) { Set(ETableFileId::kStaticActivity, std::move(file)); }
  void set_adjust_attribute_tbl_file(std::string file) { Set(ETableFileId::kAdjustAttribute, std::move(file)); }
  void set_static_economy_tbl_file(std::string file) { Set(ETableFileId::kStaticEconomy, std::move(file)); }
  void set_game_random_tbl_file(std::string file) { Set(ETableFileId::kGameRandom, std::move(file)); }
  void set_static_achievement_tbl_file(std::string file) { Set(ETableFileId::kStaticAchievement, std::move(file)); }
  void set_static_day_work_tbl_file(std::string file) { Set(ETableFileId::kStaticDayWork, std::move(file)); }
  void set_static_day_sign_tbl_file(std::string file) { Set(ETableFileId::kStaticDaySign, std::move(file)); }
  void set_static_level_tbl_file(std::string file) { Set(ETableFileId::kStaticLevel, std::move(file)); }
  void set_static_chapter_file(std::string file) { Set(ETableFileId::kStaticChapter, std::move(file)); }
  void set_static_map_file(std::string file) { Set(ETableFileId::kStaticMap, std::move(file)); }
  void set_static_chapter_work_file(std::string file) { Set(ETableFileId::kStaticChapterWork, std::move(file)); }
  void set_static_shop_tbl_file(std::string file) { Set(ETableFileId::kStaticShop, std::move(file)); }
  void set_static_reward_tbl_file(std::string file) { Set(ETableFileId::kStaticReward, std::move(file)); }
  void set_static_role_tbl_file(std::string file) { Set(ETableFileId::kStaticRole, std::move(file)); }
  // From here to the decorations, six names in a row have a setter and no getter. The list file
  // may still name these tables: Load stores their rows like the others.
  void set_static_prop_tbl_file(std::string file) { Set(ETableFileId::kStaticProp, std::move(file)); }
  void set_static_good_tbl_file(std::string file) { Set(ETableFileId::kStaticGood, std::move(file)); }
  void set_static_handler_prop_tbl_file(std::string file) { Set(ETableFileId::kStaticHandlerProp, std::move(file)); }
  void set_static_cell_prop_tbl_file(std::string file) { Set(ETableFileId::kStaticCellProp, std::move(file)); }
  void set_static_monster_tbl_file(std::string file) { Set(ETableFileId::kStaticMonster, std::move(file)); }
  void set_static_decorate_tbl_file(std::string file) { Set(ETableFileId::kStaticDecorate, std::move(file)); }
  void set_static_basefood_file(std::string file) { Set(ETableFileId::kStaticBasefood, std::move(file)); }
  void set_static_mainfood_file(std::string file) { Set(ETableFileId::kStaticMainfood, std::move(file)); }
  void set_static_machine_file(std::string file) { Set(ETableFileId::kStaticMachine, std::move(file)); }
  void set_static_function_prop_file(std::string file) { Set(ETableFileId::kStaticFunctionProp, std::move(file)); }
  void set_cake_grade_tbl_file(std::string file) { Set(ETableFileId::kCakeGrade, std::move(file)); }
  void set_piggy_grade_tbl_file(std::string file) { Set(ETableFileId::kPiggyGrade, std::move(file)); }
  void set_rank_players_tbl_file(std::string file) { Set(ETableFileId::kRankPlayers, std::move(file)); }
  // kRankGroup is the highest number that Set accepts. A table numbered after it stays without a
  // file name until the bound in Set is moved to the new last number.
  void set_rank_group_tbl_file(std::string file) { Set(ETableFileId::kRankGroup, std::move(file)); }

  // The files of the tables that are read. The seven others are kept and never asked for.
  std::string notification_tbl_file() const { return File(ETableFileId::kNotification); }
  // Each getter looks the name up anew and returns a copy, so a string taken earlier does not
  // change when Load or a setter runs later. An empty result does not tell whether the table is
  // missing from the list or listed with an empty name.
  std::string langues_file() const { return File(ETableFileId::kLangues); }
  std::string growth_param_file() const { return File(ETableFileId::kGrowthParam); }
  std::string growth_feature_file() const { return File(ETableFileId::kGrowthFeature); }
  std::string growth_label_file() const { return File(ETableFileId::kGrowthLabel); }
  std::string growth_sample_file() const { return File(ETableFileId::kGrowthSample); }
  std::string growth_strategy_file() const { return File(ETableFileId::kGrowthStrategy); }
  std::string growth_condition_file() const { return File(ETableFileId::kGrowthCondition); }
  std::string growth_solution_file() const { return File(ETableFileId::kGrowthSolution); }
  std::string growth_area_tbl_file() const { return File(ETableFileId::kGrowthArea); }
  std::string growth_adjust_event_file() const { return File(ETableFileId::kGrowthAdjustEvent); }
  std::string growth_resource_file() const { return File(ETableFileId::kGrowthResource); }
  std::string ani_tbl_file() const { return File(ETableFileId::kAni); }
  std::string load_res_tbl_file() const { return File(ETableFileId::kLoadRes); }
  std::string static_view_tbl_file() const { return File(ETableFileId::kStaticView); }
  std::string partical_tbl_file() const { return File(ETableFileId::kParticle); }
  std::string texture_tbl_file() const { return File(ETableFileId::kTexture); }
  std::string audio_tbl_file() const { return File(ETableFileId::kAudio); }
  std::string record_tbl_file() const { return File(ETableFileId::kRecord); }
  std::string string_tbl_file() const { return File(ETableFileId::kString); }
  std::string frames_event_tbl_file() const { return File(ETableFileId::kFramesEvent); }
  std::string spine_formation_tbl_file() const { return File(ETableFileId::kSpineFormation); }
  std::string gamebling_tbl_file() const { return File(ETableFileId::kGambling); }
  std::string player_grade_tbl_file() const { return File(ETableFileId::kPlayerGrade); }
  std::string online_param_tbl_file() const { return File(ETableFileId::kOnlineParam); }
  std::string constant_tbl_file() const { return File(ETableFileId::kConstant); }
  std::string emoji_tbl_file() const { return File(ETableFileId::kEmoji); }
  std::string purchase_tbl_file() const { return File(ETableFileId::kPurchase); }
  std::string static_activity_tbl_file() const { return File(ETableFileId::kStaticActivity); }
  std::string adjust_attribute_tbl_file() const { return File(ETableFileId::kAdjustAttribute); }
  std::string static_economy_tbl_file() const { return File(ETableFileId::kStaticEconomy); }
  std::string game_random_tbl_file() const { return File(ETableFileId::kGameRandom); }
  std::string static_achievement_tbl_file() const { return File(ETableFileId::kStaticAchievement); }
  std::string static_day_work_tbl_file() const { return File(ETableFileId::kStaticDayWork); }
  std::string static_day_sign_tbl_file() const { return File(ETableFileId::kStaticDaySign); }
  std::string static_level_tbl_file() const { return File(ETableFileId::kStaticLevel); }
  std::string static_chapter_file() const { return File(ETableFileId::kStaticChapter); }
  std::string static_map_file() const { return File(ETableFileId::kStaticMap); }
  std::string static_chapter_work_file() const { return File(ETableFileId::kStaticChapterWork); }
  std::string static_shop_tbl_file() const { return File(ETableFileId::kStaticShop); }
  std::string static_reward_tbl_file() const { return File(ETableFileId::kStaticReward); }
  std::string static_role_tbl_file() const { return File(ETableFileId::kStaticRole); }
  // The names of props, goods, monsters and decorations have no getter before this line. Adding
  // one takes only a call to File with the table's number, since the name is already stored.
  std::string static_basefood_file() const { return File(ETableFileId::kStaticBasefood); }
  std::string static_mainfood_file() const { return File(ETableFileId::kStaticMainfood); }
  std::string static_machine_file() const { return File(ETableFileId::kStaticMachine); }
  std::string static_function_prop_file() const { return File(ETableFileId::kStaticFunctionProp); }
  std::string cake_grade_tbl_file() const { return File(ETableFileId::kCakeGrade); }
  std::string piggy_grade_tbl_file() const { return File(ETableFileId::kPiggyGrade); }
  std::string rank_players_tbl_file() const { return File(ETableFileId::kRankPlayers); }
  std::string rank_group_tbl_file() const { return File(ETableFileId::kRankGroup); }

 private:
  // An id outside the list changes nothing.
  void Set(ETableFileId id, std::string file);
  // Looks the number up without adding an entry, so asking for a table that is not listed leaves
  // the map as it was.
  std::string File(ETableFileId id) const;

  // Keyed by the table's plain number. Set alone writes to it, so each key lies between kLangues
  // and kRankGroup, both included, and a missing key means that no name was given for that table.
  std::map<int, std::string> files_;
};
