/*
 * Loads small hand-written rows into the static tables and checks what the records make of them:
 * defaults, fallbacks, positions and texts. A test usually builds its own table, loads it from a
 * temporary row list and asks single records. Strings and emoji are the exception, since they are
 * read from shared tables that must be filled first. Many getters answer quietly for some gaps and
 * complain about others, so tests empty the log between the two groups of questions. The
 * complaints are also checked for the name of the getter that was asked.
 */
#include <fmt/format.h>

#include <set>

#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/EmojiTbl.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/NotificationTbl.h"
#include "Classes/Implementary/Data/Static/RoleCharacterTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"
#include "Classes/Implementary/Data/Static/StaticDecorateTbl.h"
#include "Classes/Implementary/Data/Static/StaticEvent.h"
#include "Classes/Implementary/Data/Static/StaticGamblingTbl.h"
#include "Classes/Implementary/Data/Static/StaticGoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMonsterTbl.h"
#include "Classes/Implementary/Data/Static/StaticPropTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/Data/Static/StaticRewardTbl.h"
#include "Classes/Implementary/Data/Static/StaticViewTbl.h"
#include "Classes/Implementary/GameObject/Monster/EMonsterEvent.h"
#include "Engine/Scene/Stage.h"
#include "Tests/Support/DataTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

using RecordsTest = DataTest;

// The string table reads the file it is given for a language that the language table does not offer.
constexpr int kUnlistedLangue = 9;

TEST_F(RecordsTest, ALevelAnswersForEachGrade) {
  using enum ELevelProgressType;
  StaticLevelTbl table;
  // Incomes has two entries, so the level has two grades, though GetKey and GetExp go on to a
  // third. The checks below use those extra values to show where a getter stops.
  ASSERT_TRUE(table.Load(File(R"([{'ID': 1, 'Incomes': '{100,300}', 'GetKey': '{0,1,1}', 'GetExp': '{10,20,30}',
    'ObjectiveType': '{1,4}', 'Objective': '{90,12}', 'LimitType': '{2,1}', 'Limit': '{8,3725}',
    'ConditionType': '{4,12}', 'RoleIds': '[{3}.{3,4}]', 'TargetsIds': '[{}.{7,9}]'}])")));
  const StaticLevel& level = *table.static_level(1);
  EXPECT_EQ(level.income(kUnlocked), 100);
  // The key list is {0,1,1}, and its first 1 stands at the second grade.
  EXPECT_EQ(level.key_progress(), kGrade2);
  EXPECT_FALSE(level.is_key(kGrade3)) << "the level has two grades";
  // The first two grades give 10 + 20 = 30. The total for all grades also takes the third entry
  // and comes to 60, although the level has only two.
  EXPECT_EQ(level.exp_total(kGrade2), 30);
  EXPECT_EQ(level.exp_total(kAllGrades), 60);
  EXPECT_EQ(level.level_role_id(kGrade2, 1), 4);
  // 3725 seconds are one hour, two minutes and five seconds.
  EXPECT_EQ(level.level_limit_str(kGrade2), "01:02:05");
  EXPECT_EQ(level.level_condition_icon(kGrade1)->id(), EResId::kConditionFoodGuest);
  EXPECT_EQ(level.level_condition_icon_big(kGrade2)->id(), EResId::kConditionSubmitGuestFoodBig);
  EXPECT_EQ(level.level_data_str(kGrade2),
            "Income:300 , Combo12 , Duration:3725 , Condition:submit & guest & food , Food:0 , Mission:0 , Revive:0 , "
            "Appear:0 , Waiting:0 , CellMax:0 , SrcIds:{} , Target:{7,9}");

  // A combined type includes itself and each of its single conditions.
  using C = ELevelConditionType;
  std::vector<int> included;
  // Every number from 0 to 15 is tried, not just the expected ones, so a type that is included by
  // mistake shows up too. The matches come out in rising order.
  for (int type = 0; type < 16; ++type) {
    if (level.is_level_condition(kGrade2, C{type})) included.push_back(type);
  }
  EXPECT_THAT(included, ElementsAre(ToInt(C::kGuest), ToInt(C::kFood), ToInt(C::kSubmit), ToInt(C::kSubmitGuestFood)));

  EXPECT_EQ(log_.TakeComplaints(), "");
  // GetExp has a 30 in third place, but the level has two grades. The getter for a single grade
  // therefore gives 0 and complains, unlike the total above.
  EXPECT_EQ(level.exp(kGrade3), 0);
  EXPECT_THAT(log_.TakeComplaints(),
              StartsWith("Classes/Implementary/Data/Static/StaticLevelTbl.h function:exp line:"));
  EXPECT_FALSE(level.is_level_role_exist(kGrade3, 4));
  EXPECT_THAT(log_.TakeComplaints(),
              StartsWith("Classes/Implementary/Data/Static/StaticLevelTbl.cpp function:is_level_role_exist line:"))
      << "by the getter that was asked, not a helper";
}

TEST_F(RecordsTest, AChapterSplitsItsLevelsIntoGroups) {
  StaticChapterTbl table;
  ASSERT_TRUE(table.Load(File(R"([{'ID': 1, 'Type': 2, 'MapID': 1, 'ChapterID': 1, 'ChapterNameID': 0, 'IconID': 0,
    'ElementID': 0, 'BGMID': 0, 'ViewID': 0, 'AniID': 0, 'IsOpen': 1, 'OpenTips': '{soon}', 'LevelIds': '{}',
    'HardLevelID': 0, 'HardLevelProgress': '{}', 'HardLevelRewards': '{50,80}', 'OpenLimit': 0, 'ComboParams': '{}',
    'ComboMax': 5, 'TrashAniIds': '{}', 'OpenLevelsLimit': '{0,6,14}', 'OpenLevelsNum': '{3,4,5}',
    'ReplayGroupLevelsNum': 0, 'RewardID': 0, 'DishValue': 0, 'LoveValue': 0}])")));
  const StaticChapter& chapter = *table.static_chapter(1);
  // The row has IsOpen set to 1, and the chapter then reports that it is not open: in the data 0
  // is the open state.
  EXPECT_TRUE(chapter.is_party_chapter() && !chapter.is_open());
  EXPECT_EQ(chapter.open_date_end(), "");
  EXPECT_EQ(chapter.GetOpenLevelsStartLevelIndex(-1), 0);
  // The groups hold 3, 4 and 5 levels. Index 1 adds the first two, 3 + 4 = 7, which is where the
  // following group starts; -1 adds nothing.
  EXPECT_EQ(chapter.GetOpenLevelsStartLevelIndex(1), 7);
  // The running sums are 3, 7 and 12. A count of 4 is past the first, so it belongs to group 1,
  // and 12 still belongs to the last. 13 is beyond all of them and falls back to group 0.
  for (const auto& [count, group] : {std::pair{0, 0}, {4, 1}, {12, 2}, {13, 0}})
    EXPECT_EQ(chapter.GetOpenLevelsIndex(count), group);
  EXPECT_TRUE(chapter.IsGroupLevelsLast(7) && !chapter.IsGroupLevelsLast(6));
  // The result matches the last limit, 14, plus the 5 levels of the last group. A chapter that was
  // not loaded has no groups and needs 0 keys.
  EXPECT_EQ(chapter.GetRewardKeysNum(), 19);
  EXPECT_EQ(StaticChapter(2).GetRewardKeysNum(), 0);
}

TEST_F(RecordsTest, NumberAndGradeTasksFindTheirStepsDifferently) {
  // Both tasks get the same steps and differ only in type, so any difference in the answers comes
  // from the type.
  const std::string rest =
      ", 'ChapterID': 0, 'NameIds': '{}', 'DescribeID': 0, 'Progress': '[{5,10}.{5,30}.{0,100}]', 'RewardEconomy': "
      "'{}'}";
  StaticChapterWorkTbl table;
  ASSERT_TRUE(table.Load(File("[{'ID': 1, 'Type': 20" + rest + ", {'ID': 2, 'Type': 21" + rest + "]")));
  const StaticChapterWork& number = *table.static_chapter_work(1);
  const StaticChapterWork& grade = *table.static_chapter_work(2);
  // A number task looks for the first step with its key that is still ahead. A count of 10 has
  // done {5,10}, which leaves {5,30} at index 1, and 40 has done both.
  EXPECT_EQ(number.progress_index(5, 10), 1);
  EXPECT_EQ(number.progress_index(5, 40), -1);
  EXPECT_EQ(number.progress_parm_num(1), 30);
  // A grade task needs the exact pair: 5 and 10 are the first step, while 20 is in no step at all.
  // Its amount is 1 where the number task reads 30.
  EXPECT_EQ(grade.progress_index(5, 10), 0);
  EXPECT_EQ(grade.progress_index(5, 20), -1);
  EXPECT_EQ(grade.progress_parm_num(1), 1);
}

TEST_F(RecordsTest, TheAllOpenSwitchLiftsOnlyAMachinesMainCondition) {
  // With the switch on, the level condition of 120 reads as 0, while the party condition of 130
  // stays in force.
  User().set_is_all_open(true);
  StaticMachineTbl table;
  ASSERT_TRUE(table.Load(File(R"([{'ID': 1, 'Type': 9, 'ChapterID': 1, 'Party5ChapterID': 0, 'Party5eChapterID': 0,
    'Party9ChapterID': 0, 'NameID': 0, 'ConditionLevelID': 120, 'Party5ConditionLevelID': 130,
    'Party9ConditionLevelID': 0, 'FoodIds': '{}', 'MakingTime': '{6,5}', 'MakingMaxNum': '{}', 'KeepTime': 0,
    'GetExp': '{10,20}', 'ShopItemIds': '{}', 'ResIds': '{}', 'AniIds': '[{0,0,5,7}.{0,0,0,0}]', 'AudioIds': '{}'}])")));
  const StaticMachine& machine = *table.static_machine(1);
  EXPECT_EQ(machine.condition_level_id(), 0);
  EXPECT_EQ(machine.party5_condition_level_id(), 130);
  // Two ways of counting meet here. Index 1 is the second making time, 5, while level 1 is the
  // first row of animations. The second row holds nothing but zeros, which read as no animation.
  EXPECT_EQ(machine.making_time(1), 5) << "by index";
  EXPECT_EQ(machine.ani_init_id(1), EAniId{5}) << "by level";
  EXPECT_EQ(machine.ani_init_id(2), EAniId{});
  EXPECT_TRUE(machine.is_product_machine() && !machine.is_auto_product_just_distributed_machine());
}

// The names of the kind predicates that hold, in a fixed order.
std::string Holding(std::initializer_list<std::pair<bool, const char*>> kinds) {
  std::vector<std::string> names;
  for (const auto& [holds, name] : kinds) {
    if (holds) names.emplace_back(name);
  }
  // When no predicate holds the result is an empty string, which is what the last type of each
  // list below expects.
  return fmt::format("{}", fmt::join(names, " "));
}

// All the machine predicates are asked, so a kind that holds unexpectedly changes the text just as
// a lost one does. The order here fixes the order of the words in the expected strings.
std::string Kinds(const StaticMachine& m) {
  return Holding({{m.is_match_machine(), "match"},
                  {m.is_auto_fill_match_machine(), "auto_fill_match"},
                  {m.is_auto_fill_match_one_level_machine(), "one_level"},
                  {m.is_product_machine(), "product"},
                  {m.is_auto_product_machine(), "auto_product"},
                  {m.is_auto_product_distributed_machine(), "distributed"},
                  {m.is_auto_product_just_distributed_machine(), "just_distributed"},
                  {m.is_auto_product_container_distributed_machine(), "container_distributed"},
                  {m.is_product_match_machine(), "product_match"},
                  {m.is_process_machine(), "process"},
                  {m.is_process_distributed_machine(), "process_distributed"},
                  {m.is_vector_machine(), "vector"},
                  {m.is_transfer_machine(), "transfer"}});
}

// The narrow kinds come before the wide ones they belong to, so a type reads as its own kind
// first, as in "process_vector vector process".
std::string Kinds(const StaticBaseFood& f) {
  return Holding({{f.is_just_vector(), "just_vector"},
                  {f.is_just_process(), "just_process"},
                  {f.is_process_vector(), "process_vector"},
                  {f.is_vector_process(), "vector_process"},
                  {f.is_finished(), "finished"},
                  {f.is_finished_auxiliary(), "finished_auxiliary"},
                  {f.is_process_auxiliary(), "process_auxiliary"},
                  {f.is_vector(), "vector"},
                  {f.is_process(), "process"},
                  {f.is_auxiliary(), "auxiliary"}});
}

TEST_F(RecordsTest, MachinesAndIngredientsAreOfTheKindTheirTypeSays) {
  // This text is passed to fmt as an argument and not as part of the format, so its own {} is
  // printed as it stands.
  const std::string chapters =
      "'ChapterID': 1, 'Party5ChapterID': 0, 'Party5eChapterID': 0, 'Party9ChapterID': 0, 'NameID': 0, "
      "'ConditionLevelID': 0, 'Party5ConditionLevelID': 0, 'Party9ConditionLevelID': 0, 'ShopItemIds': '{}'";
  // The length of the GetExp list decides how many levels a machine has.
  const auto machine = [&](int id, int type, const char* exp) {
    return fmt::format(
        "{{'ID': {}, 'Type': {}, {}, 'FoodIds': '{{}}', 'MakingTime': '{{}}', 'MakingMaxNum': '{{}}', "
        "'KeepTime': 0, 'GetExp': '{}', 'ResIds': '{{}}', 'AniIds': '[]', 'AudioIds': '{{}}'}}",
        id, type, chapters, exp);
  };
  std::vector<std::string> machine_rows, food_rows;
  // Ids equal types here, with two levels each. Type 12 is one past the last type with a kind.
  for (int type = 1; type <= 12; ++type) machine_rows.push_back(machine(type, type, "{1,2}"));
  // With one level.
  machine_rows.push_back(machine(61, 6, "{1}"));
  // The same one-level list on a type 1 machine: is_one_level() holds, but the kind stays plain
  // "match", because "one_level" is kept for machines that fill themselves.
  machine_rows.push_back(machine(111, 1, "{1}"));
  for (int type = 1; type <= 9; ++type) {
    // The machine list has one place, the pictures two rows of different length, and the
    // animations three entries against two levels of experience. The questions at the end of the
    // test rely on these differences.
    food_rows.push_back(
        fmt::format("{{'ID': {0}, 'Type': {0}, {1}, 'MachineID': '{{30}}', 'GetExp': '{{1,2}}', "
                    "'ResIds': '[{{5,6}}.{{7}}]', 'AudioID': 0, 'AniIds': '{{40,41,42}}', "
                    "'Thickness': 0}}",
                    type, chapters));
  }
  StaticMachineTbl machines;
  StaticBaseFoodTbl foods;
  ASSERT_TRUE(machines.Load(File(fmt::format("[{}]", fmt::join(machine_rows, ",")))));
  ASSERT_TRUE(foods.Load(File(fmt::format("[{}]", fmt::join(food_rows, ",")))));

  // Machines 6 and 61 share a type and differ by "one_level" alone, which comes from the shorter
  // list of 61.
  const std::pair<int, const char*> machine_kinds[] = {{1, "match"},
                                                       {2, "product"},
                                                       {3, "process"},
                                                       {4, "product auto_product"},
                                                       {5, "product auto_product distributed just_distributed"},
                                                       {6, "match auto_fill_match"},
                                                       {7, "process process_distributed"},
                                                       {8, "product product_match"},
                                                       {9, "product auto_product distributed container_distributed"},
                                                       {10, "vector"},
                                                       {11, "transfer"},
                                                       {111, "match"},
                                                       {12, ""},
                                                       {61, "match auto_fill_match one_level"}};
  for (const auto& [id, kinds] : machine_kinds)
    EXPECT_EQ(Kinds(*machines.static_machine(id)), kinds) << "machine " << id;
  EXPECT_TRUE(machines.static_machine(111)->is_one_level() && !machines.static_machine(111)->need_levelup());

  const char* const food_kinds[] = {"just_vector vector",
                                    "just_process process",
                                    "process_vector vector process",
                                    "vector_process vector process",
                                    "auxiliary",
                                    "finished",
                                    "finished_auxiliary auxiliary",
                                    "process_auxiliary process auxiliary",
                                    ""};
  // Types start at 1 and the array at 0, hence the shift by one.
  for (int type = 1; type <= 9; ++type) EXPECT_EQ(Kinds(*foods.static_basefood(type)), food_kinds[type - 1]);

  // A machine's place and a picture's kind may be missing quietly; a level may not.
  using enum EBaseFoodMachineType;
  const StaticBaseFood& food = *foods.static_basefood(1);
  // Only the first place is filled. The second and a negative one both answer 0.
  EXPECT_EQ(food.machine_id(kFirst), 30);
  EXPECT_EQ(food.machine_id(kSecond), 0);
  EXPECT_EQ(food.machine_id(EBaseFoodMachineType{-1}), 0);
  // The size 1 is the length of {7}, the second row of pictures. Asking with 2, further down,
  // finds no row.
  EXPECT_EQ(food.res_size(1), 1);
  EXPECT_EQ(food.res_id(1, EBaseFoodResType::kMaking), EResId{});
  EXPECT_EQ(food.ani_id(3), EAniId{42}) << "the animations' own length bounds the level";
  // Everything asked so far has to be quiet. The same call empties the log for the questions that
  // follow.
  EXPECT_EQ(log_.TakeComplaints(), "");
  // Levels of animations start at 1, so 0 is outside the list and is complained about.
  EXPECT_EQ(food.ani_id(0), EAniId{});
  EXPECT_EQ(food.res_size(2), 0);
  EXPECT_EQ(machines.static_machine(1)->ani_id(1, EMachineAniIndex{0}), EAniId{});
  EXPECT_EQ(machines.static_machine(99), nullptr);
  // Twelve machines, one for each type, and the two with a single level.
  EXPECT_EQ(machines.static_machine_tbl_size(), 14);
  const std::string complaints = log_.TakeComplaints();
  EXPECT_THAT(complaints, HasSubstr("StaticBaseFoodTbl.h function:ani_id line:"));
  EXPECT_THAT(complaints, HasSubstr("StaticBaseFoodTbl.h function:res_size line:"));
  // Outside a list the getters have to report and return a default, without running into an
  // assertion.
  EXPECT_THAT(complaints, Not(HasSubstr("Assert failed")));
}

TEST_F(RecordsTest, DishesBoostersAndRewardsAnswerFromTheirLists) {
  ASSERT_TRUE(GameStringTbl::SharedGameStringTbl().Load(
      File("[{'ID': 1, 'Text': 'Pie', 'IsFit': 0}, {'ID': 2, 'Text': 'Tart', 'IsFit': 0}]"), kUnlistedLangue));
  const std::string dish =
      ", 'ChapterID': 1, 'Party5ChapterID': 0, 'Party5eChapterID': 0, 'Party9ChapterID': 0, "
      "'ReplaceID': 0, 'LevelSrcNum': 1}";
  StaticMainFoodTbl dishes;
  // Both dishes have type 3, and the one with the higher id comes first in the file. This shows
  // that the name is chosen by id and not by the order of the rows.
  ASSERT_TRUE(dishes.Load(File("[{'ID': 12, 'Type': 3, 'NameID': 1, 'BaseFoodIds': '{}'" + dish +
                               ", {'ID': 7, 'Type': 3, 'NameID': 2, 'BaseFoodIds': '{5,0,9}'" + dish + "]")));
  EXPECT_EQ(dishes.GetFoodName(EMainFoodSubType{3}), "Tart") << "the lower id wins";
  EXPECT_EQ(dishes.GetFoodName(EMainFoodSubType{4}), "");
  // The zero between 5 and 9 keeps its place, so the positions after it do not move.
  EXPECT_EQ(dishes.static_main_food(7)->base_food_ids_size(), 3);
  EXPECT_EQ(dishes.static_main_food(7)->base_food_id(1), 0);

  const std::string booster =
      ", 'ShopItemID': 0, 'BuyNum': 1, 'DefaultNum': 0, 'LevelIDLimit': 0, "
      "'DescribeID': 0, 'AniIds': '{0,55,0}', 'TipsID': 0}";
  FunctionPropTbl boosters;
  // The two boosters are the same except for their ids, so the kinds checked below must come from
  // the id and not from SubType.
  ASSERT_TRUE(boosters.Load(File("[{'ID': 6, 'SubType': 2" + booster + ", {'ID': 8, 'SubType': 2" + booster + "]")));
  const FunctionProp& sugar = *boosters.function_prop(6);
  const FunctionProp& cake = *boosters.function_prop(8);
  EXPECT_TRUE(sugar.is_main_type() && sugar.is_moment_type() && !sugar.is_cake_prop());
  EXPECT_TRUE(!cake.is_main_type() && cake.is_cake_prop());
  // The three animations are idle, trigger and scene, in that order. A zero means that there is
  // none, so only the trigger, 55, exists.
  EXPECT_TRUE(!sugar.exsit_ani_idle_id() && sugar.exsit_ani_trigger_id() && !sugar.exsit_ani_scene_id());
  EXPECT_EQ(sugar.ani_trigger_id(), EAniId{55});
  // 8 and 11 are energy boosters and their outer neighbours 7 and 12 are not, which checks both
  // edges.
  for (const auto& [id, energy] : {std::pair{7, false}, {8, true}, {11, true}, {12, false}})
    EXPECT_EQ(FunctionPropTbl::IsEnergyProp(id), energy) << id;

  StaticRewardTbl rewards;
  ASSERT_TRUE(
      rewards.Load(File("[{'ID': 1, 'Type': 0, 'EconomyID': 0, 'RewardPropIds': '{3,7,3}', "
                        "'RewardPropNum': '{1,2}'}]")));
  const StaticReward& reward = *rewards.static_reward(1);
  EXPECT_EQ(reward.reward_props_size(), 3);
  EXPECT_EQ(reward.reward_prop_id(1), 7);
  EXPECT_EQ(reward.reward_prop_id(3), 0);
  // For an id that appears twice the first position counts.
  EXPECT_EQ(reward.reward_prop_index(3), 0);
  EXPECT_EQ(reward.reward_prop_index(5), -1);
  EXPECT_EQ(reward.reward_prop_num(1), 2);
  EXPECT_EQ(reward.reward_prop_num(2), 0) << "inside the ids, past the counts";
  EXPECT_EQ(log_.TakeComplaints(), "");
  // Position 3 is past the ids as well as the counts. The answer is the same 0 as for position 2,
  // but this time with a complaint.
  EXPECT_EQ(reward.reward_prop_num(3), 0);
  EXPECT_THAT(log_.TakeComplaints(), HasSubstr("reward_prop_num"));
}

TEST_F(RecordsTest, ActivitiesRotateInSlotsAndTakeAnOverlay) {
  // The overlay is set before the table is loaded, since loading is what applies it. It changes
  // activity 4, while the row for 9 matches nothing in the table and adds no activity, so the size
  // stays 5.
  SetRemote("activity_overlay", "[{'ID': 4, 'IsOpen': 1, 'Objectives': '{10,20,30}'}, {'ID': 9}]");
  StaticActivityTbl table;
  ASSERT_TRUE(table.Load(File(R"([
    {'ID': 1, 'Type': 1, 'IsOpen': 0, 'DateType': 1, 'Date': '1|3'},
    {'ID': 2, 'Type': 1, 'IsOpen': 0, 'DateType': 1, 'Date': '2|3'},
    {'ID': 3, 'Type': 2, 'IsOpen': 0, 'DateType': 1, 'Date': '2|5'},
    {'ID': 4, 'Type': 1, 'IsOpen': 0, 'DateType': 1, 'Date': '3|3', 'Objectives': '{5}'},
    {'ID': 5, 'Type': 0, 'IsOpen': 0, 'DateType': 1, 'Date': '4|3', 'Objectives': '{10,20,30}'}])")));
  EXPECT_EQ(table.static_activity_tbl_size(), 5);
  // Activities 1, 2 and 4 share a type and a cycle of 3. The overlay gave 4 an IsOpen of 1, which
  // leaves it out of the plain count of 2; with the flag it is counted again and makes 3.
  EXPECT_EQ(table.GetWeekNumDayActivityCount(table.static_activity(1), false), 2);
  EXPECT_EQ(table.GetWeekNumDayActivityCount(table.static_activity(1), true), 3);
  // An activity of type 0 takes no part in the rotation. Without an activity to match, the rows of
  // the other types count together, which makes 4.
  EXPECT_EQ(table.GetWeekNumDayActivityCount(table.static_activity(5), true), 0);
  EXPECT_EQ(table.GetWeekNumDayActivityCount(nullptr, true), 4);
  // The overlay's list {10,20,30} has replaced {5}. A value of 25 has reached 20 but not 30, so
  // the index is 1.
  EXPECT_EQ(table.static_activity(4)->objective_fufil_index(25), 1);
  // Activity 5 has the same list, but its type 0 wants an exact value: 25 is not in the list, and
  // 20 is at index 1.
  EXPECT_EQ(table.static_activity(5)->objective_fufil_index(25), -1);
  EXPECT_EQ(table.static_activity(5)->objective_fufil_index(20), 1);
}

TEST_F(RecordsTest, TheLuckyDrawFollowsItsWeights) {
  using enum EGamblingWeightType;
  StaticGamblingTbl table;
  ASSERT_TRUE(table.Load(File(R"([
    {'ID': 1, 'Type': 1, 'GroupType': '{4,0,5}', 'Weight': '{10,0,0}', 'EconomyID': 1},
    {'ID': 3, 'Type': 1, 'GroupType': '{}', 'Weight': '{30,0,0}', 'EconomyID': 1},
    {'ID': 50, 'Type': 1, 'GroupType': '{}', 'Weight': '{0,7,0}', 'EconomyID': 0}])")));
  std::map<int, int> drawn;
  for (int i = 0; i < 2000; ++i) ++drawn[table.GetRandomGamblingID(kLow)];
  // Row 50 has no weight in the low column, so only ids 1 and 3 may appear.
  EXPECT_EQ(drawn.size(), 2u);
  // By the weights 10 and 30 alone row 1 would get a quarter, 500 of the 2000 draws. The expected
  // 800 is two fifths, and the margin of 80 leaves room for chance.
  EXPECT_NEAR(drawn[1], 800, 80) << "two of the five points of the grid";
  // No row has a weight in the high column, so there is nothing to draw and the answer is 0.
  EXPECT_EQ(table.GetRandomGamblingID(kHigh), 0);
  // The only row with a middle weight is 50, which has no economy and so has to pass the draw on.
  // No row of type 2 is loaded yet to take it.
  EXPECT_EQ(table.GetRandomGamblingID(kMiddle), 0) << "nothing to redirect to";

  // This load adds to the rows that are already there: row 50 still passes its draw on, now to 51,
  // and row 1 still has its symbols.
  ASSERT_TRUE(table.Load(File("[{'ID': 51, 'Type': 2, 'GroupType': '{2,1}', 'Weight': '{}', 'EconomyID': 1}]")));
  std::vector<EGamblingGroupType> symbols;
  EXPECT_EQ(table.GetRandomGambling(kMiddle, symbols), 51);
  table.GetGamblingGroupRandom(1, symbols);
  // Row 1 lists {4,0,5}. The zero is dropped, the symbols of the earlier draw are gone from the
  // vector, and the order is left open.
  EXPECT_THAT(ToInts(symbols), testing::UnorderedElementsAre(4, 5));
  std::vector<int> pictures;
  StaticGamblingTbl::GetGablingResIndex(EGamblingGroupType::kSymbol3, pictures);
  // The five pictures are listed from the symbol's own index, 2, and wrap round to 0 after 4.
  EXPECT_THAT(pictures, ElementsAre(2, 3, 4, 0, 1));
}

TEST_F(RecordsTest, ANotificationTakesEmojiAndItsValue) {
  // The replacement contains the mark ^05 itself, so a text that was searched again after
  // replacing would come out differently.
  ASSERT_TRUE(EmojiTbl::SharedEmojiTbl().Load(File("[{'ID': 5, 'IOS': 'i', 'Android': '<^05>'}]")));
  // Only ^05 is a full mark with a known emoji. ^99 has two digits but no emoji, and ^x and ^5 are
  // not complete marks, so these three stay in the text.
  ASSERT_TRUE(GameStringTbl::SharedGameStringTbl().Load(File("[{'ID': 1, 'Text': '#1 ^05 ^99 ^x ^5', 'IsFit': 0}]"),
                                                        kUnlistedLangue));
  NotificationTbl table;
  ASSERT_TRUE(table.Load(File("[{'ID': 1, 'Type': 0, 'TimeData': 0, 'TitleIds': '{2,1,1}', 'TextIds': '{2,1,1}'}]")));
  std::set<int> indexes;
  // Both positions hold the same string, so only the index can show that the choice varies. The
  // leading 2 of the list is never chosen as a text, and with 50 draws it is next to impossible to
  // miss one of the two indexes.
  for (int i = 0; i < 50; ++i) indexes.insert(table.notification(1)->text_index());
  EXPECT_THAT(indexes, ElementsAre(1, 2));
  const NotifyText text = table.notification(1)->text("#1", "Grill");
  // The value goes into the body alone; the title keeps its #1.
  EXPECT_EQ(text.title, "#1 <^05> ^99 ^x ^5");
  EXPECT_EQ(text.body, "Grill <^05> ^99 ^x ^5");
  // A notification that was not loaded has no texts to choose from and gives an empty body.
  EXPECT_EQ(Notification(2).text().body, "");
}

TEST_F(RecordsTest, AMonsterReadsItsEvents) {
  using enum EGameProcessParmIndex;
  StaticMonsterTbl table;
  ASSERT_TRUE(
      table.Load(File("[{'ClassID': 7, 'SubType': 0, 'Name': '', 'Trigger': '', 'AniID': '{}', 'SoundID': '{}', "
                      "'EventsParm': '[{115,2,5}.{115,8,9,4}]'}]")));
  const StaticMonster& monster = *table.static_monster(7);
  // There is no row for hits, so the count is -1 and not 0. The trigger count is the first value
  // of the first row for 115.
  EXPECT_EQ(monster.hit_num(), -1);
  EXPECT_EQ(monster.trigger_num(), 2);
  // This query takes one value from each row of the event, 5 and 9. The next one stays in the
  // first row and takes everything from the second value on, which is just 5.
  EXPECT_THAT(monster.GetEventsParm(115, kSecond), ElementsAre(5, 9));
  EXPECT_THAT(monster.GetEventsParmsFromStart(115, kSecond), ElementsAre(5));
  EXPECT_EQ(monster.GetEventParmForVec2(115), engine::Vec2(2, 5));
  // 4 is the third value of the second row. A search that begins at the second value finds it,
  // while a look at the second value alone does not. 8 stands before the starting point and is not
  // found.
  EXPECT_TRUE(monster.ExistEventParmBeginWithIndex(115, kSecond, 4));
  EXPECT_FALSE(monster.ExistEventParm(115, kSecond, 4) || monster.ExistEventParmBeginWithIndex(115, kSecond, 8));
}

// A row without its event id is told by the query that met it, whichever helper found it.
TEST_F(RecordsTest, AnEventRowWithoutItsIdIsToldByTheQueryThatMetIt) {
  using enum EGameProcessParmIndex;
  const engine::RefPtr<StaticEvent> record = engine::MakeRef<StaticEvent>();
  // The empty row comes first, so each query meets it before it gets to the row with the answer,
  // and has to go on past it.
  record->add_fsm_events({{}, {115, 2, 5}});
  EXPECT_EQ(record->GetEventParm(115, kSecond), 5);
  EXPECT_TRUE(record->ExistEventParm(115, kSecond, 5));
  EXPECT_THAT(record->GetEventsParmsFromStart(115, kFirst), ElementsAre(2, 5));
  const std::string complaints = log_.TakeComplaints();
  for (const char* query : {"GetEventParm", "ExistEventParm", "GetEventsParmsFromStart"}) {
    EXPECT_THAT(complaints, HasSubstr(fmt::format("Static/StaticEvent.cpp function:{} line:", query)));
  }
  EXPECT_THAT(complaints, Not(HasSubstr("HasId")));
}

// The table keeps its own numbers for the two events, since it may not see the monsters' enumeration.
TEST_F(RecordsTest, AMonstersCountsComeFromTheMonsterEvents) {
  StaticMonsterTbl table;
  // The rows are built from the enumeration, so the test fails as soon as the table's numbers and
  // the enumeration differ.
  ASSERT_TRUE(table.Load(
      File(fmt::format("[{{'ClassID': 1, 'SubType': 0, 'Name': '', 'Trigger': '', 'AniID': '{{}}', 'SoundID': '{{}}', "
                       "'EventsParm': '[{{{},3}}.{{{},4}}]'}}]",
                       ToInt(EMonsterEvent::kHits), ToInt(EMonsterEvent::kTriggers)))));
  EXPECT_EQ(table.static_monster(1)->hit_num(), 3);
  EXPECT_EQ(table.static_monster(1)->trigger_num(), 4);
}

TEST_F(RecordsTest, PropsLoadFromWhicheverFilesParse) {
  log_.Allow("missing.json");
  // The screen size has to be known before loading, because a move range without a width takes it
  // from there: {0,0,0,200} becomes 1280 wide and keeps its height of 200.
  engine::Stage::Shared().set_design_size({1280, 720});
  StaticPropTbl table;
  const std::string handlers = File(
      "[{'ClassID': 2, 'ConfigPos': '', 'Trigger': '', 'DisplayRect': '', 'MoveRange': '{0,0,0,200}', 'AniID': '{}', "
      "'HandleEvents': '[]', 'ShopItemID': '{}'}, {'ClassID': 3, 'Trigger': '', 'DisplayRect': '', 'MoveRange': '', "
      "'AniID': '{}', 'HandleEvents': '[]', 'ShopItemID': '{}'}]");
  // The third file does not exist. Loading still succeeds with the other two, and the table simply
  // has no props of that kind.
  ASSERT_TRUE(table.Load(File("[{'ID': 1, 'SubType': 1, 'SubID': 2, 'Targets': '[{4,11}.{5,3}.{}.{4,12}]', 'SoundID': "
                              "'{}', 'HandleEvents': '[]', 'ShopItemID': 0}]"),
                         handlers, "missing.json"));
  EXPECT_EQ(table.static_handler_prop(2)->move_range(), engine::Rect(0, 0, 1280, 200));
  EXPECT_TRUE(table.static_dressup_props().empty());
  // A key that nothing reads is still one that every row must carry.
  EXPECT_EQ(table.static_handler_prop(3), nullptr);
  EXPECT_THAT(log_.TakeComplaints(),
              HasSubstr(handlers + R"(: row 2 is skipped, as it needs a value under "ConfigPos")"));

  // An empty target row is a data error, told by its place alone, and the rows after it still count.
  std::vector<int> targets;
  table.static_prop(1)->GetTargets(EGameObjectType::kMonster, targets);
  // The rows of kMonster give 11 and 12; the row {5,3} is for another type and is passed over.
  EXPECT_THAT(targets, ElementsAre(11, 12));
  EXPECT_THAT(log_.TakeComplaints(), StartsWith("Classes/Implementary/Data/Static/StaticProp.cpp function:GetTargets"));
}

TEST_F(RecordsTest, TheTablesThatNoStageReadsLoadWhenAsked) {
  StaticGoodTbl goods;
  ASSERT_TRUE(
      goods.Load(File("[{'ClassID': 7, 'Name': '', 'Trigger': '', 'AniID': '{1,2}', 'EventsParm': '[{1,2}]', "
                      "'SoundID': '{}', 'RandomID': 1, 'ShopItemID': 1, 'MissionID': 0}]")));
  // Animations are counted from 0, so type 1 is the second entry.
  EXPECT_EQ(goods.static_good(7)->ani_id(EGoodAniType{1}), EAniId{2});

  StaticDecorateTbl decorations;
  ASSERT_TRUE(decorations.Load(
      File("[{'ID': 1, 'ChapterID': 1, 'Index': 0, 'NameID': 0, 'ConditionLevelID': 4, 'DecorateTime': '{}', "
           "'FeeBuff': '{1,2,3}', 'GetExp': '{0,0,0}', 'ShopItemIds': '{}', 'ResIds': '{}'}]")));
  EXPECT_EQ(decorations.static_decorate(1)->fee_buff(2), 3);

  RoleCharacterTbl characters;
  ASSERT_TRUE(characters.Load(File("[{'ID': 1, 'RoleID': 2}]")));
  // The loaded row has no name. The copy finds its target by the id 1 and brings the name along.
  RoleCharacter renamed(1);
  renamed.set_name("Bria");
  characters.CopyFrom(&renamed);
  EXPECT_EQ(characters.static_role_character(1)->name(), "Bria");
  // A null source is complained about and does not crash.
  characters.CopyFrom(nullptr);
  EXPECT_THAT(log_.TakeComplaints(),
              StartsWith("Classes/Implementary/Data/Static/RoleCharacterTbl.cpp function:CopyFrom line:"));
}

// Loading item 1 is a layout and 104 a picture; 999 is no item at all.
TEST_F(RecordsTest, AViewFindsItsLayoutThroughItsEditItem) {
  StaticViewTbl views;
  // Views 3 and 2 share the edit item 1, and the larger id comes first in the file, so the order
  // of the rows cannot explain the result.
  ASSERT_TRUE(
      views.Load(File("[{'ID': 3, 'Name': 'b', 'Edit': 1, 'Bg': 0, 'CanKeep': 1, 'Load': '{}'}, "
                      "{'ID': 2, 'Name': 'a', 'Edit': 1, 'Bg': 104, 'CanKeep': 0, 'Load': '{5,6}'}, "
                      "{'ID': 4, 'Name': 'c', 'Edit': 104, 'Bg': 999, 'CanKeep': 0, 'Load': '{}'}]")));
  EXPECT_EQ(views.GetStaticViewFromeEditId(1)->id(), EViewId{2}) << "the smaller view id";
  EXPECT_EQ(views.GetStaticViewFromeEditId(7), nullptr);
  const StaticView& a = *views.static_view(EViewId{2});
  // The column reads the other way round: CanKeep 0 means that the view can be kept, and 1 that it
  // cannot.
  EXPECT_TRUE(a.can_keep());
  EXPECT_FALSE(views.static_view(EViewId{3})->can_keep());
  // The view holds only ids. The path comes from the loading item behind each id, item 1 for the
  // layout and 104 for the background.
  EXPECT_EQ(a.GetViewEditPath(), "layouts/LogoView.json");
  EXPECT_EQ(a.GetViewBgResPath(), "brand/loading.png");
  EXPECT_EQ(views.static_view(EViewId{4})->GetViewEditPath(), "") << "a picture is no layout";
  // An edit item of the wrong kind gives an empty path quietly. The background below names an item
  // that does not exist, and that is reported.
  EXPECT_EQ(log_.TakeComplaints(), "");

  EXPECT_EQ(views.static_view(EViewId{4})->GetViewBgResPath(), "");
  EXPECT_THAT(log_.TakeComplaints(),
              StartsWith("Classes/Implementary/Data/Static/StaticViewTbl.cpp function:GetViewBgResPath line:"))
      << "by the place of the query alone";
}

}  // namespace
