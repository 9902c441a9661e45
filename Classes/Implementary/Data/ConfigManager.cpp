/*
 * Fills the static data tables in stages and empties them at shutdown. LoadConfig has to come
 * first, because it reads the list of table files from which the growth, area and game stages take
 * their paths. The config, growth and game stages each run one chain of loads that stops at the
 * first failure, and log a single line with the outcome. Only the game stage remembers that it
 * succeeded, in is_game_loaded_, until Clear lowers that flag.
 */
#include "Classes/Implementary/Data/ConfigManager.h"

#include "Classes/Implementary/Data/Static/AniTbl.h"
#include "Classes/Implementary/Data/Static/AudioTbl.h"
#include "Classes/Implementary/Data/Static/CakeGradeTbl.h"
#include "Classes/Implementary/Data/Static/ConfigTbl.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/DaySignTbl.h"
#include "Classes/Implementary/Data/Static/EmojiTbl.h"
#include "Classes/Implementary/Data/Static/FramesEventTbl.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/GameRandomTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthAdjustAttributeTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthAdjustEventTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthAreaTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthConditionTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthFeatureTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthLabelTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthParamTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthResourceTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthSampleTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthSolutionTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthStrategyTbl.h"
#include "Classes/Implementary/Data/Static/LanguesTbl.h"
#include "Classes/Implementary/Data/Static/LoadResTbl.h"
#include "Classes/Implementary/Data/Static/LostOrderTbl.h"
#include "Classes/Implementary/Data/Static/LostRecordTbl.h"
#include "Classes/Implementary/Data/Static/NotificationTbl.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Classes/Implementary/Data/Static/ParticleTbl.h"
#include "Classes/Implementary/Data/Static/PiggyGradeTbl.h"
#include "Classes/Implementary/Data/Static/PlayerGradeTbl.h"
#include "Classes/Implementary/Data/Static/RankGroupTbl.h"
#include "Classes/Implementary/Data/Static/RankPlayersTbl.h"
#include "Classes/Implementary/Data/Static/RecordTbl.h"
#include "Classes/Implementary/Data/Static/RedeemGiftTbl.h"
#include "Classes/Implementary/Data/Static/RoleCharacterTbl.h"
#include "Classes/Implementary/Data/Static/SpineFormationTbl.h"
#include "Classes/Implementary/Data/Static/StaticAchievementTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"
#include "Classes/Implementary/Data/Static/StaticDayWorkTbl.h"
#include "Classes/Implementary/Data/Static/StaticDecorateTbl.h"
#include "Classes/Implementary/Data/Static/StaticEconomyTbl.h"
#include "Classes/Implementary/Data/Static/StaticGamblingTbl.h"
#include "Classes/Implementary/Data/Static/StaticGoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMapTbl.h"
#include "Classes/Implementary/Data/Static/StaticMonsterTbl.h"
#include "Classes/Implementary/Data/Static/StaticPropTbl.h"
#include "Classes/Implementary/Data/Static/StaticPurchaseTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/Data/Static/StaticRewardTbl.h"
#include "Classes/Implementary/Data/Static/StaticRoleTbl.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Implementary/Data/Static/StaticViewTbl.h"
#include "Engine/Base/Log.h"

namespace {

// The outcome line of a stage, as the logs are searched for it.
struct StageLines {
  const char* loaded;
  const char* failed;
};

// The two texts of a pair differ only in their ending. They are logged exactly as written, so
// rewording one breaks searches for it.
constexpr StageLines kConfigStage{"----------LoadConfig------------true", "----------LoadConfig------------false"};
constexpr StageLines kGrowthStage{"----------LoadGrowth------------true", "----------LoadGrowth------------false"};
constexpr StageLines kGameStage{"----------LoadGame------------true", "----------LoadGame------------false"};

// Returns `loaded` unchanged, so a stage can log and return its outcome in one expression. The
// tables are loaded while the argument is evaluated, so the line appears after the stage's work is
// over.
bool Report(const StageLines& lines, bool loaded) {
  engine::Log("{}", loaded ? lines.loaded : lines.failed);
  return loaded;
}

// Loads left to right and stops at the first table that returns false. If the audio table fails,
// the languages, notifications, load resources and views before it have been loaded, while the
// animations and everything after them are not attempted. Nothing is rolled back here, so false
// can mean a partly filled stage.
bool LoadConfigTables(const ConfigTbl& files) {
  return LanguesTbl::SharedLanguesTbl().Load(files.langues_file()) &&
         NotificationTbl::SharedNotificationTbl().Load(files.notification_tbl_file()) &&
         LoadResTbl::SharedLoadResTbl().Load(files.load_res_tbl_file()) &&
         StaticViewTbl::SharedStaticViewTbl().Load(files.static_view_tbl_file()) &&
         AudioTbl::SharedAudioTbl().Load(files.audio_tbl_file()) && AniTbl::SharedAniTbl().Load(files.ani_tbl_file()) &&
         RecordTbl::SharedRecordTbl().Load(files.record_tbl_file()) &&
         ConstantTbl::SharedConstantTbl().Load(files.constant_tbl_file()) &&
         EmojiTbl::SharedEmojiTbl().Load(files.emoji_tbl_file()) &&
         StaticPurchaseTbl::SharedStaticPurchaseTbl().Load(files.purchase_tbl_file()) &&
         OnlineParamTbl::SharedOnlineParamTbl().Load(files.online_param_tbl_file()) &&
         StaticResTbl::SharedStaticResTbl().Load(files.texture_tbl_file());
}

// Same rule as the config chain: the first false ends it and the tables before it keep what they
// loaded. The area table is not part of this chain; LoadAreaOnline loads it on its own, so a true
// from here says nothing about areas.
bool LoadGrowthTables(const ConfigTbl& files) {
  return GrowthParamTbl::SharedGrowthParamTbl().Load(files.growth_param_file()) &&
         GrowthFeatureTbl::SharedGrowthFeatureTbl().Load(files.growth_feature_file()) &&
         GrowthLabelTbl::SharedGrowthLabelTbl().Load(files.growth_label_file()) &&
         GrowthSampleTbl::SharedGrowthSampleTbl().Load(files.growth_sample_file()) &&
         GrowthStrategyTbl::SharedGrowthStrategyTbl().Load(files.growth_strategy_file()) &&
         GrowthConditionTbl::SharedGrowthConditionTbl().Load(files.growth_condition_file()) &&
         GrowthSolutionTbl::SharedGrowthSolutionTbl().Load(files.growth_solution_file()) &&
         GrowthAdjustEventTbl::SharedGrowthAdjustEventTbl().Load(files.growth_adjust_event_file()) &&
         GrowthResourceTbl::SharedGrowthResourceTbl().Load(files.growth_resource_file()) &&
         GrowthAdjustAttributeTbl::SharedGrowthAdjustAttributeTbl().Load(files.adjust_attribute_tbl_file());
}

// `langue_id` reaches only the first table, the texts; the others get nothing but their file. As
// the texts come first, a failure there leaves every other game table untouched, whereas a failure
// in the last one, the rank groups, comes after all the rest have loaded. A table added here also
// needs a line in Clear, or its contents outlive a shutdown.
bool LoadGameTables(const ConfigTbl& files, int langue_id) {
  return GameStringTbl::SharedGameStringTbl().Load(files.string_tbl_file(), langue_id) &&
         FramesEventTbl::SharedFramesEventTbl().Load(files.frames_event_tbl_file()) &&
         StaticShopTbl::SharedStaticShopTbl().Load(files.static_shop_tbl_file()) &&
         ParticleTbl::SharedParticalTbl().Load(files.partical_tbl_file()) &&
         DaySignTbl::SharedDaysSignTbl().Load(files.static_day_sign_tbl_file()) &&
         SpineFormationTbl::SharedSpineFormationTbl().Load(files.spine_formation_tbl_file()) &&
         GameRandomTbl::SharedGameRandomTbl().Load(files.game_random_tbl_file()) &&
         StaticRewardTbl::SharedStaticRewardTbl().Load(files.static_reward_tbl_file()) &&
         StaticEconomyTbl::SharedStaticEconomyTbl().Load(files.static_economy_tbl_file()) &&
         StaticAchievementTbl::SharedStaticAchievementTbl().Load(files.static_achievement_tbl_file()) &&
         StaticDayWorkTbl::SharedStaticDayWorkTbl().Load(files.static_day_work_tbl_file()) &&
         StaticMapTbl::SharedStaticMapTbl().Load(files.static_map_file()) &&
         StaticChapterTbl::SharedStaticChapterTbl().Load(files.static_chapter_file()) &&
         StaticLevelTbl::SharedStaticLevelTbl().Load(files.static_level_tbl_file()) &&
         StaticChapterWorkTbl::SharedStaticChapterWorkTbl().Load(files.static_chapter_work_file()) &&
         StaticGamblingTbl::SharedStaticGamblingTbl().Load(files.gamebling_tbl_file()) &&
         PlayerGradeTbl::SharedPlayerGradeTbl().Load(files.player_grade_tbl_file()) &&
         CakeGradeTbl::SharedCakeGradeTbl().Load(files.cake_grade_tbl_file()) &&
         StaticActivityTbl::SharedStaticActivityTbl().Load(files.static_activity_tbl_file()) &&
         StaticRoleTbl::SharedStaticRoleTbl().Load(files.static_role_tbl_file()) &&
         StaticBaseFoodTbl::SharedStaticBaseFoodTbl().Load(files.static_basefood_file()) &&
         StaticMachineTbl::SharedStaticMachineTbl().Load(files.static_machine_file()) &&
         StaticMainFoodTbl::SharedStaticMainFoodTbl().Load(files.static_mainfood_file()) &&
         FunctionPropTbl::SharedFunctionPropTbl().Load(files.static_function_prop_file()) &&
         PiggyGradeTbl::SharedPiggyGradeTbl().Load(files.piggy_grade_tbl_file()) &&
         RankPlayersTbl::SharedRankPlayersTbl().Load(files.rank_players_tbl_file()) &&
         RankGroupTbl::SharedRankGroupTbl().Load(files.rank_group_tbl_file());
}

}  // namespace

// Made on the first call and kept until the process ends, with no purge as other services have.
// That is why is_game_loaded_ would survive a relaunch of the game inside the same process if
// Clear did not reset it.
ConfigManager& ConfigManager::SharedConfigManager() {
  static ConfigManager manager;
  return manager;
}

bool ConfigManager::LoadConfig() {
  ConfigTbl& files = ConfigTbl::SharedConfigTbl();
  // When the list of files itself cannot be loaded, `&&` skips both the tables and Report. The log
  // then shows neither config line, which tells this case apart from a table that failed, where
  // the "false" line is written.
  return files.Load("data/config.json") && Report(kConfigStage, LoadConfigTables(files));
}

// Has no flag like the game stage, so each call runs the whole chain again. It needs the paths
// that LoadConfig read.
bool ConfigManager::LoadGrowth() { return Report(kGrowthStage, LoadGrowthTables(ConfigTbl::SharedConfigTbl())); }

// The load's own result is dropped and nothing is logged, so the true returned here does not tell
// a caller that the area table was filled.
bool ConfigManager::LoadAreaOnline() {
  GrowthAreaTbl::SharedGrowthAreaTbl().Load(ConfigTbl::SharedConfigTbl().growth_area_tbl_file());
  return true;
}

bool ConfigManager::LoadGame(int langue_id) {
  // Once loaded, a call returns here without logging and without looking at `langue_id`. Loading
  // with id 1 and then calling with id 2 leaves the texts of id 1 in place; only after Clear does
  // a new id reach the text table.
  if (is_game_loaded_) return true;
  // A failure leaves the flag false, so the next call starts the chain again from the texts,
  // including tables that had loaded the time before.
  is_game_loaded_ = LoadGameTables(ConfigTbl::SharedConfigTbl(), langue_id);
  if (is_game_loaded_) {
    // Most players are owed nothing, so these may well have no source.
    LostOrderTbl::SharedLostOrderTbl().Load();
    // These three take no path from the list of files. Their results are ignored and the flag is
    // already set, so none of them can turn the stage into a failure.
    LostRecordTbl::SharedLostRecordTbl().Load();
    RedeemGiftTbl::SharedRedeemGiftTbl().Load();
  }
  return Report(kGameStage, is_game_loaded_);
}

// Afterwards the config and growth stages have to be run again as well as the game stage, since
// their tables are emptied here too. The paths are still known, so LoadGrowth, LoadAreaOnline and
// LoadGame can find their files even before LoadConfig is called again.
void ConfigManager::Clear() {
  // The Java app can launch the game again without ending the process; a flag that outlived the tables would
  // leave that game with none.
  is_game_loaded_ = false;
  // Every table but the texts, which stay in the language that was chosen, and the list of files. Tables that no
  // stage loads are cleared too, since whoever filled them expects a shutdown to empty them.
  NotificationTbl::SharedNotificationTbl().Clear();
  LanguesTbl::SharedLanguesTbl().Clear();
  // The growth stage's tables start here; its last one, the adjust attributes, is cleared further
  // down, next to the areas.
  GrowthParamTbl::SharedGrowthParamTbl().Clear();
  GrowthFeatureTbl::SharedGrowthFeatureTbl().Clear();
  GrowthLabelTbl::SharedGrowthLabelTbl().Clear();
  GrowthSampleTbl::SharedGrowthSampleTbl().Clear();
  GrowthStrategyTbl::SharedGrowthStrategyTbl().Clear();
  GrowthConditionTbl::SharedGrowthConditionTbl().Clear();
  GrowthSolutionTbl::SharedGrowthSolutionTbl().Clear();
  GrowthAdjustEventTbl::SharedGrowthAdjustEventTbl().Clear();
  GrowthResourceTbl::SharedGrowthResourceTbl().Clear();
  // Mostly tables of the config stage from here to the texture resources, with the particles of
  // the game stage among them. The grouping does not follow the stages, so search by name before
  // adding a line.
  LoadResTbl::SharedLoadResTbl().Clear();
  StaticViewTbl::SharedStaticViewTbl().Clear();
  RecordTbl::SharedRecordTbl().Clear();
  AudioTbl::SharedAudioTbl().Clear();
  AniTbl::SharedAniTbl().Clear();
  ParticleTbl::SharedParticalTbl().Clear();
  StaticResTbl::SharedStaticResTbl().Clear();
  FramesEventTbl::SharedFramesEventTbl().Clear();
  DaySignTbl::SharedDaysSignTbl().Clear();
  // No stage loads this one; it is cleared for the sake of whoever filled it.
  RoleCharacterTbl::SharedRoleCharacterTbl().Clear();
  SpineFormationTbl::SharedSpineFormationTbl().Clear();
  PlayerGradeTbl::SharedPlayerGradeTbl().Clear();
  // This and the next three belong to the config stage, so they stay empty until LoadConfig runs
  // again, even if LoadGame succeeds before that.
  OnlineParamTbl::SharedOnlineParamTbl().Clear();
  StaticPurchaseTbl::SharedStaticPurchaseTbl().Clear();
  ConstantTbl::SharedConstantTbl().Clear();
  EmojiTbl::SharedEmojiTbl().Clear();
  StaticActivityTbl::SharedStaticActivityTbl().Clear();
  GrowthAdjustAttributeTbl::SharedGrowthAdjustAttributeTbl().Clear();
  // Loaded by LoadAreaOnline alone, so neither LoadGrowth nor LoadGame fills it again after this.
  GrowthAreaTbl::SharedGrowthAreaTbl().Clear();
  StaticEconomyTbl::SharedStaticEconomyTbl().Clear();
  GameRandomTbl::SharedGameRandomTbl().Clear();
  StaticAchievementTbl::SharedStaticAchievementTbl().Clear();
  StaticDayWorkTbl::SharedStaticDayWorkTbl().Clear();
  StaticChapterTbl::SharedStaticChapterTbl().Clear();
  StaticLevelTbl::SharedStaticLevelTbl().Clear();
  StaticChapterWorkTbl::SharedStaticChapterWorkTbl().Clear();
  StaticMapTbl::SharedStaticMapTbl().Clear();
  StaticGamblingTbl::SharedStaticGamblingTbl().Clear();
  StaticRewardTbl::SharedStaticRewardTbl().Clear();
  StaticRoleTbl::SharedStaticRoleTbl().Clear();
  // Props, goods and monsters are loaded by no stage, and neither are the decorations below.
  StaticPropTbl::SharedStaticPropTbl().Clear();
  StaticGoodTbl::SharedStaticGoodTbl().Clear();
  StaticMonsterTbl::SharedStaticMonsterTbl().Clear();
  StaticShopTbl::SharedStaticShopTbl().Clear();
  StaticDecorateTbl::SharedStaticDecorateTbl().Clear();
  StaticBaseFoodTbl::SharedStaticBaseFoodTbl().Clear();
  StaticMachineTbl::SharedStaticMachineTbl().Clear();
  StaticMainFoodTbl::SharedStaticMainFoodTbl().Clear();
  FunctionPropTbl::SharedFunctionPropTbl().Clear();
  CakeGradeTbl::SharedCakeGradeTbl().Clear();
  PiggyGradeTbl::SharedPiggyGradeTbl().Clear();
  // One of the three tables that LoadGame fills after its chain. The other two are cleared at the
  // end, and all three are loaded again only when the whole chain succeeds.
  LostOrderTbl::SharedLostOrderTbl().Clear();
  RankPlayersTbl::SharedRankPlayersTbl().Clear();
  RankGroupTbl::SharedRankGroupTbl().Clear();
  LostRecordTbl::SharedLostRecordTbl().Clear();
  RedeemGiftTbl::SharedRedeemGiftTbl().Clear();
}
