#pragma once

#include <map>
#include <string>

#include "Classes/Implementary/Data/Ids/ETableFileId.h"
#include "Classes/Implementary/Data/Static/StaticData.h"

// The list of table files. Each table has a fixed number in it, and a table that the list does not name has an empty
// file name.
class ConfigTbl : public StaticData {
 public:
  static ConfigTbl& SharedConfigTbl();

  bool Load(const std::string& path);

  std::string langues_file() const { return File(ETableFileId::kLangues); }
  std::string audio_tbl_file() const { return File(ETableFileId::kAudio); }
  std::string texture_tbl_file() const { return File(ETableFileId::kTexture); }
  std::string ani_tbl_file() const { return File(ETableFileId::kAni); }
  std::string frames_event_tbl_file() const { return File(ETableFileId::kFramesEvent); }
  std::string partical_tbl_file() const { return File(ETableFileId::kParticle); }
  std::string spine_formation_tbl_file() const { return File(ETableFileId::kSpineFormation); }
  std::string string_tbl_file() const { return File(ETableFileId::kString); }
  std::string notification_tbl_file() const { return File(ETableFileId::kNotification); }
  std::string load_res_tbl_file() const { return File(ETableFileId::kLoadRes); }
  std::string static_view_tbl_file() const { return File(ETableFileId::kStaticView); }
  std::string role_character_tbl_file() const { return File(ETableFileId::kRoleCharacter); }
  std::string record_tbl_file() const { return File(ETableFileId::kRecord); }
  std::string static_shop_tbl_file() const { return File(ETableFileId::kStaticShop); }
  std::string static_economy_tbl_file() const { return File(ETableFileId::kStaticEconomy); }
  std::string game_random_tbl_file() const { return File(ETableFileId::kGameRandom); }
  std::string static_achievement_tbl_file() const { return File(ETableFileId::kStaticAchievement); }
  std::string static_day_work_tbl_file() const { return File(ETableFileId::kStaticDayWork); }
  std::string static_day_sign_tbl_file() const { return File(ETableFileId::kStaticDaySign); }
  std::string gamebling_tbl_file() const { return File(ETableFileId::kGambling); }
  std::string static_role_tbl_file() const { return File(ETableFileId::kStaticRole); }
  std::string static_prop_tbl_file() const { return File(ETableFileId::kStaticProp); }
  std::string static_handler_prop_tbl_file() const { return File(ETableFileId::kStaticHandlerProp); }
  std::string static_cell_prop_tbl_file() const { return File(ETableFileId::kStaticCellProp); }
  std::string static_monster_tbl_file() const { return File(ETableFileId::kStaticMonster); }
  std::string static_good_tbl_file() const { return File(ETableFileId::kStaticGood); }
  std::string static_decorate_tbl_file() const { return File(ETableFileId::kStaticDecorate); }
  std::string static_map_file() const { return File(ETableFileId::kStaticMap); }
  std::string static_chapter_file() const { return File(ETableFileId::kStaticChapter); }
  std::string static_level_tbl_file() const { return File(ETableFileId::kStaticLevel); }
  std::string static_basefood_file() const { return File(ETableFileId::kStaticBasefood); }
  std::string static_machine_file() const { return File(ETableFileId::kStaticMachine); }
  std::string static_mainfood_file() const { return File(ETableFileId::kStaticMainfood); }
  std::string static_chapter_work_file() const { return File(ETableFileId::kStaticChapterWork); }
  std::string player_grade_tbl_file() const { return File(ETableFileId::kPlayerGrade); }
  std::string constant_tbl_file() const { return File(ETableFileId::kConstant); }
  std::string growth_param_file() const { return File(ETableFileId::kGrowthParam); }
  std::string growth_feature_file() const { return File(ETableFileId::kGrowthFeature); }
  std::string growth_label_file() const { return File(ETableFileId::kGrowthLabel); }
  std::string growth_sample_file() const { return File(ETableFileId::kGrowthSample); }
  std::string growth_strategy_file() const { return File(ETableFileId::kGrowthStrategy); }
  std::string growth_condition_file() const { return File(ETableFileId::kGrowthCondition); }
  std::string growth_solution_file() const { return File(ETableFileId::kGrowthSolution); }
  std::string growth_area_tbl_file() const { return File(ETableFileId::kGrowthArea); }
  std::string online_param_tbl_file() const { return File(ETableFileId::kOnlineParam); }
  std::string emoji_tbl_file() const { return File(ETableFileId::kEmoji); }
  std::string static_function_prop_file() const { return File(ETableFileId::kStaticFunctionProp); }
  std::string cake_grade_tbl_file() const { return File(ETableFileId::kCakeGrade); }
  std::string purchase_tbl_file() const { return File(ETableFileId::kPurchase); }
  std::string growth_adjust_event_file() const { return File(ETableFileId::kGrowthAdjustEvent); }
  std::string growth_resource_file() const { return File(ETableFileId::kGrowthResource); }
  std::string static_activity_tbl_file() const { return File(ETableFileId::kStaticActivity); }
  std::string adjust_attribute_tbl_file() const { return File(ETableFileId::kAdjustAttribute); }
  std::string piggy_grade_tbl_file() const { return File(ETableFileId::kPiggyGrade); }
  std::string static_reward_tbl_file() const { return File(ETableFileId::kStaticReward); }
  std::string rank_players_tbl_file() const { return File(ETableFileId::kRankPlayers); }
  std::string rank_group_tbl_file() const { return File(ETableFileId::kRankGroup); }

 private:
  std::string File(ETableFileId id) const;

  std::map<int, std::string> files_;
};
