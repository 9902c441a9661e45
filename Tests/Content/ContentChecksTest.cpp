#include <fmt/core.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Events/AchievementInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/AchievementList.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DaySignInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/DaySignList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Events/EAchievementType.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RoleInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RoleList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Dynamic/ValueRange.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Enums/EAniType.h"
#include "Classes/Implementary/Data/Enums/EDaySignType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Enums/ERoleAniType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/AniTbl.h"
#include "Classes/Implementary/Data/Static/CakeGradeTbl.h"
#include "Classes/Implementary/Data/Static/NotificationTbl.h"
#include "Classes/Implementary/Data/Static/PiggyGradeTbl.h"
#include "Classes/Implementary/Data/Static/PlayerGradeTbl.h"
#include "Classes/Implementary/Data/Static/RankGroupTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Data/Static/StaticMapTbl.h"
#include "Classes/Implementary/Data/Static/StaticRoleTbl.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/AnimationTools.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/SpineTools.h"
#include "Classes/Implementary/Screen/View.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Files/Files.h"
#include "Engine/Scene/Node.h"
#include "Tests/Support/GameTest.h"

// Every row of the shipped tables through the game's own look-ups that assert on what a row gives them. A check that
// only a player's day or level would reach (the sixth day's gift, a level's third grade, a view opened once a year)
// meets our data here first. Each walk drives the code that holds the check, so that a changed check is walked as it
// stands; the few checks that lie behind a screen that a test cannot open are asked through the same look-up.

namespace {

// One look-up asked of each row of a table. It answers false where the row breaks a check that the code makes without
// logging; every other complaint comes through the log.
struct Walk {
  std::string table;
  std::string check;
  std::function<bool(int id)> holds;
};

std::vector<int> RowsOf(const std::string& table) {
  rapidjson::Document rows;
  rows.Parse(engine::Files::Shared().Read("data/" + table + ".json").value_or("").c_str());
  std::vector<int> ids;
  if (!rows.IsArray()) return ids;
  for (const rapidjson::Value& row : rows.GetArray()) {
    if (row.IsObject() && row.HasMember("ID") && row["ID"].IsInt()) ids.push_back(row["ID"].GetInt());
  }
  return ids;
}

// Makes the day the one that the sign-in strip offers: those before it taken, it and those after it not.
void MakeCurrent(int day) {
  DaySignList& week = User().GetDaySignList();
  week.Reset(0);
  for (int slot = 0; slot < day - 1; ++slot) {
    week.day_sign_info(static_cast<EDaySignType>(slot))->set_is_get_gift(true);
  }
  week.UpdateDaySign();
}

// Asks for the price of every upgrade level of a kitchen item, as its upgrade panel does level by level.
template <typename Item>
bool EveryLevelPriced(Item* item) {
  if (!item) return false;
  for (int level = 1; level <= item->level_max(); ++level) {
    item->set_cur_party_level(level);
    item->GetCurEconomy();
  }
  item->ResetCurPartyLevel();
  return true;
}

// What the level editor asks of a generated level when it opens it at a grade, as a developer build does for every
// shipped level.
void AskTheEditorsRanges(CustomLevelData& level, ELevelProgressType grade) {
  const StaticLevel& row = level.level_info()->static_level();
  level.GetFoodsNumRange();
  level.GetFoodsNumRange(row.mission_size(grade));
  level.GetMissionsNumRange(row.food_size(grade));
  level.GetObjectiveRange(row.food_size(grade));
  level.GetLimitRange(row.food_size(grade), row.mission_size(grade));
}

// Every build ships the same tables, but each starts in its own way (the business game opens everything, the
// developer's turns its own checks on), so the walk is made as each of them starts.
class ContentChecksTest : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play("include veteran"));
    ASSERT_TRUE(Boot("--sandbox " + GetParam()));
    ASSERT_TRUE(Play("include quiet_map"));
    stage_ = engine::Node::Create();
  }

  // Fails on the first row that a look-up complains of, naming the table, the row and the check.
  void WalkAll(const std::vector<Walk>& walks) {
    for (const Walk& walk : walks) {
      const std::vector<int> rows = RowsOf(walk.table);
      ASSERT_FALSE(rows.empty()) << walk.table << " ships no rows";
      for (const int id : rows) {
        const bool held = walk.holds(id);
        const std::string complaints = log().TakeComplaints();
        ASSERT_TRUE(held && complaints.empty())
            << fmt::format("{} row {}: {}\n{}", walk.table, id, walk.check, complaints);
      }
    }
  }

  engine::RefPtr<engine::Node> stage_;
};

TEST_P(ContentChecksTest, EveryRowMeetsTheChecksOfItsLookUps) {
  engine::Node* stage = stage_.get();
  WalkAll({
      {"sign_in", "the day's gift has an economy, and the popup can show it",
       [](int day) {
         MakeCurrent(day);
         if (User().GetDaySignList().GetCurDaySign() !=
             User().GetDaySignList().day_sign_info(static_cast<EDaySignType>(day - 1)))
           return false;
         Economy().GetDaySignReward({}, nullptr);
         return true;
       }},
      {"reward", "the reward has its row, and the subscriber's gift its economy",
       [](int id) {
         if (!User().GetRewardList().reward(id)) return false;
         if (id == RewardList::kSubscriberReward) Economy().GetDaySubReward({}, nullptr);
         return true;
       }},
      {"shop_items", "an item with a price has its economy",
       [](int id) {
         const ShopItemInfo* item = User().GetShopItemList().shopitem_info(static_cast<EShopItemId>(id));
         if (!item) return false;
         return item->static_shop_item()->economy_id() == EGameEconomyId::kNone || item->GetEconomyInfo();
       }},
      {"machines", "every upgrade level has its price, and its dishes their ingredients",
       [](int id) {
         MachineInfo* machine = User().GetMachineList().machine_info(id);
         if (!EveryLevelPriced(machine)) return false;
         machine->GetBaseFoodsSize();
         return true;
       }},
      {"ingredients", "every upgrade level has its price and its payout",
       [](int id) {
         BaseFoodInfo* food = User().GetBaseFoodList().basefood_info(id);
         if (!EveryLevelPriced(food)) return false;
         for (int level = 1; level < food->level_max(); ++level) {
           food->set_cur_party_level(level);
           food->GetNextAttrubution();
         }
         food->ResetCurPartyLevel();
         return true;
       }},
      {"chapter_tasks", "the task's description is a text",
       [](int id) {
         const ChapterWorkInfo* task = User().GetChapterWorkList().chapter_work_infos().Find(id);
         if (!task) return false;
         task->GetDescribe();
         return true;
       }},
      {"levels", "every grade generates its orders",
       [](int id) {
         LevelInfo* level = User().GetLevelList().level(id);
         if (!level) return false;
         for (const ELevelProgressType grade :
              {ELevelProgressType::kGrade1, ELevelProgressType::kGrade2, ELevelProgressType::kGrade3}) {
           // The kitchen opens with the grade's count of orders, which the generator then fills.
           kitchen::Orders().InitFoodMissions(level->GetMissionSize(grade), false);
           const engine::RefPtr<CustomLevelData> generated = CustomLevelData::Create(level, grade);
           if (generated) {
             generated->UpdateMissions(false);
             // A party's level takes its dishes from the kitchen that its party borrows, which the editor sets
             // up on choosing the party; only the main line's levels are asked as they ship.
             if (!level->GetChapterInfo()->static_chapter().is_party_chapter()) AskTheEditorsRanges(*generated, grade);
           }
           kitchen::Orders().ExitLevel();
           if (!generated) return false;
         }
         return true;
       }},
      {"maps", "the map holds its chapters, and prices the hard levels' wait",
       [](int id) {
         const MapInfo* map = User().GetMapList().map(id);
         if (!map || map->GetChapterSize() == 0) return false;
         map->GetMapOpenTips();
         map->GetResetHardLevelCoollingDownGem();
         return true;
       }},
      {"chapters", "the chapter is on its map, and its reward has its row",
       [](int id) {
         const ChapterInfo* chapter = User().GetChapterList().chapter(id);
         if (!chapter || !chapter->GetMapInfo()) return false;
         chapter->GetChapterName();
         chapter->GetChapterIcon();
         return chapter->static_chapter().is_party_chapter() || chapter->GetRewardInfo();
       }},
      {"boosters", "the booster is sold, and its texts and opening level are there",
       [](int id) {
         const FunctionPropInfo* booster = User().GetFunctionPropList().function_prop_info_for_id(id);
         if (!booster || !booster->GetShopItemInfo()) return false;
         booster->GetPropName();
         booster->GetPropDescribe();
         booster->GetPropLevelOpenStr();
         return true;
       }},
      {"achievements", "the achievement is in its slot and describes itself",
       [](int id) {
         const AchievementInfo* achievement =
             User().GetAchievementList().achievement_info(static_cast<EAchievementType>(id - 1));
         if (!achievement) return false;
         achievement->GetDescribe();
         achievement->GetProgressStr();
         return true;
       }},
      {"activities", "every objective has its reward, and a party its chapters",
       [](int id) {
         const ActivityInfo* activity = User().GetActivityList().activity(id);
         if (!activity) return false;
         activity->GetActivityName();
         for (int step = 0; step < activity->static_activity().objectives_size(); ++step) {
           if (!activity->GetRewardInfo(step)) return false;
         }
         switch (activity->type()) {
           case EActivityType::kSingleParty:
             return activity->GetSinglePartyChapter() != nullptr;
           case EActivityType::kBranchParty:
             return activity->GetBranchPartyMainChapter() != nullptr;
           case EActivityType::kMultipleParty:
             for (int index = 0; index < activity->GetMultiplePartyChapterNum(); ++index) {
               if (!activity->GetMultiplePartyChapter(index)) return false;
             }
             return activity->GetMultiplePartyChapterNum() > 0;
           default:
             return true;
         }
       }},
      {"daily_tasks", "the task describes itself and names a map or a dish that is there",
       [](int id) {
         const DayWorkInfo* task = User().GetDayWorkList().daywork_info(id);
         if (!task) return false;
         task->GetDescribe();
         task->GetWorkLevel();
         return true;
       }},
      {"dishes", "the dish has its ingredients, and its making time a machine where one makes it",
       [](int id) {
         const MainFoodInfo* dish = User().GetMainFoodList().mainfood_info(id);
         if (!dish) return false;
         dish->GetSubTypeName();
         dish->GetMakingTime(1);
         return !dish->GetBaseFoods().empty();
       }},
      {"purchases", "the product has its shop item and its reward",
       [](int id) {
         const PurchaseInfo* product = User().GetPurchaseList().GetPurchaseInfo(id);
         if (!product || !product->GetShopItemInfo()) return false;
         product->GetPruchasePriceStr();
         return true;
       }},
      {"piggy_levels", "the piggy bank's level has its product",
       [](int id) {
         const PiggyGrade* level = PiggyGradeTbl::SharedPiggyGradeTbl().piggy_grade(id);
         return level && User().GetPurchaseList().GetPurchaseInfo(level->purchase_id());
       }},
      {"cake_levels", "every level that the cake is raised to has its price",
       [](int id) {
         // The first level is where the cake starts, and is never bought.
         const CakeGrade* level = CakeGradeTbl::SharedCakeGradeTbl().cake_grade(id);
         return level && (id == 1 || User().GetEconomyList().GetEconomyInfo(level->economy_id()));
       }},
      {"player_levels", "the player's level pays an economy",
       [](int id) {
         const PlayerGrade* level = PlayerGradeTbl::SharedPlayerGradeTbl().player_grade(id);
         return level && User().GetEconomyList().GetEconomyInfo(level->economy_id());
       }},
      {"rank_groups", "the rank's reward is there",
       [](int id) {
         const RankGroup* group = RankGroupTbl::SharedRankGroupTbl().rank_group(id);
         return group && User().GetRewardList().reward(group->reward_id());
       }},
      {"rank_players", "the rival has a name",
       [](int id) {
         const RankPlayerInfo* rival = User().GetRankPlayerList().rank_player_info(id);
         return rival && !rival->GetPlayerName().empty();
       }},
      {"roles", "the guest's rig plays its idle clip",
       [stage](int id) {
         const RoleInfo* role = User().GetRoleList().role(id);
         if (!role) return false;
         SpineTools::SharedSpineTools().AddAnimationAndPlay(role->static_role().ani_id(ERoleAniType::kIdle), stage, {},
                                                            false);
         stage->RemoveAllChildren();
         return true;
       }},
      {"notifications", "the notice has a text",
       [](int id) {
         const Notification* notice = NotificationTbl::SharedNotificationTbl().notification(id);
         return notice && !notice->text().body.empty();
       }},
      {"animations", "the rig loads and plays its clip",
       [stage](int id) {
         const Ani* row = AniTbl::SharedAniTbl().ani(static_cast<EAniId>(id));
         if (!row) return false;
         if (row->type() == EAniType::kSkeleton) {
           SpineTools::SharedSpineTools().AddAnimationAndPlay(static_cast<EAniId>(id), stage, {}, false);
         } else if (row->type() == EAniType::kBone) {
           AnimationTools::SharedAnimationTools().AddAnimationAndPlay(static_cast<EAniId>(id), stage, {});
         }
         stage->RemoveAllChildren();
         return true;
       }},
      {"views", "what the view loads is listed, and its layout holds every widget that its view binds",
       [](int id) {
         // The welcome greets the coming big party, and is added only when one is; the event tests build it so.
         if (id == ToInt(EViewId::kWelcomePartyMenu)) return true;
         // A map's view binds the chapters of the map that the player is on; the events' maps borrow the first
         // map's view and are never walked on.
         MapList& maps = User().GetMapList();
         const int was_on = maps.cur_map_id();
         const auto shown = std::ranges::find_if(
             maps.maps(), [id](const MapInfo* map) { return ToInt(map->static_map().view_id()) == id; });
         if (shown != maps.maps().end()) maps.GoMap((*shown)->id());
         // The loading screen first gathers what the view's row lists to load.
         std::vector<LoadingMsg> to_load;
         ScreenManager::GetViewLoadRes(static_cast<EViewId>(id), to_load, true);
         const bool built = View::Create(static_cast<EViewId>(id)) != nullptr;
         if (maps.cur_map_id() != was_on) maps.GoMap(was_on);
         return built;
       }},
  });
}

INSTANTIATE_TEST_SUITE_P(Builds, ContentChecksTest, testing::Values("", "--regional", "--business", "--developer"),
                         [](const testing::TestParamInfo<std::string>& build) {
                           return build.param.empty() ? std::string("release") : build.param.substr(2);
                         });

}  // namespace
