#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/ValueRange.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Enums/ELevelObjectiveType.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Editor/EditorLevel.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Text.h"
#include "Tests/Classes/Implementary/Screen/Editor/EditorTest.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Support/Listening.h"

namespace {

using testing::Contains;
using testing::Not;

constexpr auto kGrade1 = ELevelProgressType::kGrade1;
constexpr auto kGrade2 = ELevelProgressType::kGrade2;

class EditorLevelTest : public EditorTest {
 protected:
  // Into the editor, with the second grade of level 105 selected.
  void Open(const std::string& size = "1280x720") {
    ASSERT_TRUE(Play("include developer\ntap CheckBox_level\ntap Button_ok"));
    ASSERT_TRUE(RestartIntoMenu(size));
    ASSERT_TRUE(Play(R"(tap Panel_level_edit
      tap Image_select
      tap ListView_chapter/#1
      tap ListView_level/#105/CheckBox_star2
      shot editor_level_table
      touch 500,710
      expect gone Panel_level)"));
  }

  static StaticLevel& Level() { return *StaticLevelTbl::SharedStaticLevelTbl().static_levels_modify().at(105); }
  static EditorLevel& Editor() { return *ViewManager::SharedViewManager().GetEditorLevelView(); }
};

// The level table opens with its level list in it, heard once.
TEST_F(EditorLevelTest, TheLevelTableSoundsItsOpeningOnce) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // The press on the button sounds as well.
  listening::Listen(EAudioId::kMenuIn);
  Common::SharedAudio().PlayEffect(kClickSound);
  Common::SharedAudio().PlayEffect(EAudioId::kMenuIn);
  const int once = listening::Loudest();
  ASSERT_GT(once, 1000);
  Common::SharedAudio().StopAllEffect();
  listening::Loudest();
  ASSERT_TRUE(Play("tap Image_select\nwait 1\nexpect ListView_level"));
  EXPECT_NEAR(listening::Loudest(), once, once / 10);
}

// The level table closes with its level list in it, heard once.
TEST_F(EditorLevelTest, TheLevelTableSoundsItsClosingOnce) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Play("tap Image_select\nwait 1\nexpect ListView_level"));
  // The touch on the table's background sounds as well.
  listening::Listen(EAudioId::kMenuOut);
  Common::SharedAudio().PlayEffect(kBackgroundTapSound);
  Common::SharedAudio().PlayEffect(EAudioId::kMenuOut);
  const int once = listening::Loudest();
  ASSERT_GT(once, 1000);
  Common::SharedAudio().StopAllEffect();
  listening::Loudest();
  ASSERT_TRUE(Play("touch 500,710"));
  EXPECT_NEAR(listening::Loudest(), once, once / 10);
}

// A tap on the choice menus' background sounds the closing of the one menu that shows, and not of the others, which
// it closes too, though they were never opened.
TEST_F(EditorLevelTest, TheChoiceMenusBackgroundSoundsOneClosing) {
  ASSERT_NO_FATAL_FAILURE(Open());
  listening::Listen(EAudioId::kMenuOut);
  Common::SharedAudio().PlayEffect(kBackgroundTapSound);
  Common::SharedAudio().PlayEffect(EAudioId::kMenuOut);
  const int once = listening::Loudest();
  ASSERT_GT(once, 1000);
  Common::SharedAudio().StopAllEffect();
  listening::Loudest();
  for (const char* button : {"Panel_progress", "Panel_limit_btn", "Panel_condition_btn"}) {
    ASSERT_TRUE(Play(fmt::format("tap {}\nwait 1", button)));
    Common::SharedAudio().StopAllEffect();
    listening::Loudest();
    ASSERT_TRUE(Play("tap Panel_bg"));
    EXPECT_NEAR(listening::Loudest(), once, once / 10) << button;
    ASSERT_TRUE(Play("wait 1\nexpect gone Node_info/Panel_bg"));
  }
}

// A value panel's slider reads its ball in single precision and truncates, so a ball at 53 % of 0..100 is 52.
TEST(EditorSliderTest, TheBallReadsItsValueInSinglePrecision) {
  struct Case {
    ValueRange range;
    int percent;
    int value;
  };
  for (const Case& c : {Case{{0, 100}, 53, 52}, Case{{0, 100}, 59, 58}, Case{{0, 75}, 84, 62}, Case{{10, 20}, 50, 15},
                        Case{{0, 100}, 100, 100}, Case{{3, 3}, 40, 3}, Case{{0, 7}, 0, 0}}) {
    EXPECT_EQ(c.range.at_percent(c.percent), c.value) << c.range.to_string() << " at " << c.percent;
  }
}

TEST_F(EditorLevelTest, SavedEditsOfOneGradeAreInForceAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(Open("1024x768"));
  const int first_grade_waiting = Level().waiting_time(kGrade1);
  const int foods = Level().food_size(kGrade2);
  ASSERT_TRUE(Play("drag Slider_waiting_time by 300,0\nexpect text Node_waiting_time/Text_info \"Waiting : 50\""));
  ASSERT_TRUE(Type("TextField_economy", "250"));
  EXPECT_GT(Level().food_size(kGrade2), foods) << "so much income takes more dishes";
  EXPECT_EQ(RuntimeInfo::SharedFoodMissionCollection().game_mission_size(), Level().mission_size(kGrade2));
  ASSERT_TRUE(Play(R"(tap Panel_condition_btn
    tap Image_no_guest_gone
    tap Image_no_dustbin_used
    tap Panel_condition/Image_close
    tap Panel_limit_btn
    tap Image_time
    tap Panel_limit/Image_close
    wait 1
    shot editor_level
    tap Image_save
    expect calls sendFile 1)"));

  ASSERT_TRUE(RestartIntoMenu());
  EXPECT_EQ(Level().waiting_time(kGrade2), 50);
  EXPECT_EQ(Level().waiting_time(kGrade1), first_grade_waiting);
  EXPECT_EQ(Level().incomes()[1], 250);
  EXPECT_EQ(Level().levels_condition_type()[1], ToInt(ELevelConditionType::kDustbinGuest));
  EXPECT_EQ(Level().level_limit_type(kGrade2), ELevelLimitType::kDuration);
}

TEST_F(EditorLevelTest, WhatCannotBeAppliedLeavesTheLevelAlone) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::vector<int> incomes = Level().incomes();
  for (const char* text : {"012", "12a", "-5", "99999999999"}) {
    ASSERT_TRUE(Type("TextField_economy", text));
    ASSERT_TRUE(Play("tap Button_ok\nexpect text TextField_economy " + std::to_string(incomes[1]))) << text;
    EXPECT_EQ(Level().incomes(), incomes) << text;
  }

  log().Allow("EditorLevelEdits.cpp function:HandleReviveData ");
  Level().set_revive_times({1});
  Editor().HandleReviveData(3);
  EXPECT_EQ(Level().revive_times(), std::vector{1});

  std::filesystem::create_directories(StaticLevelTbl::GetEditorLevelCondigPath());
  ASSERT_TRUE(Play("allow \"was not saved\"\ntap Image_save\nwait 1\nexpect calls sendFile 0"));
}

// The marker shows the type that the level holds: a choice that the level cannot take leaves it where it was.
TEST_F(EditorLevelTest, AnObjectiveTheLevelCannotTakeLeavesTheMarker) {
  ASSERT_NO_FATAL_FAILURE(Open());
  log().Allow("EditorLevelEdits.cpp function:HandleObjectiveData ");
  Level().set_levels_objective_type({Level().levels_objective_type().front()});
  ASSERT_TRUE(Play("tap Panel_progress\nwait 1"));
  const engine::Node* marker = FindTopmost("Panel_objective/Image_select");
  ASSERT_TRUE(marker);
  const float before = marker->position_y();
  ASSERT_TRUE(Play("tap Panel_objective/Image_fee"));
  EXPECT_EQ(marker->position_y(), before);
}

// Without current level data each refresh logs its own place, which names it, and draws nothing.
TEST_F(EditorLevelTest, TheRefreshesAskForALevelFirstInTheirOwnNames) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::string shown = ViewLogic::GetChild<engine::Text>(FindTopmost("Node_food"), "Text_info")->text();
  RuntimeInfo::SharedLevelDataGenerator().ClearCustomLevels();
  const std::pair<const char*, void (EditorLevel::*)()> kPanels[] = {
      {"RefreshLevelFoodSize", &EditorLevel::RefreshLevelFoodSize},
      {"RefreshLevelMissionSize", &EditorLevel::RefreshLevelMissionSize},
      {"RefreshLevelObjective", &EditorLevel::RefreshLevelObjective},
      {"RefreshLevelLimit", &EditorLevel::RefreshLevelLimit},
      {"RefreshLevelRevive", &EditorLevel::RefreshLevelRevive},
      {"RefreshLevelAppear", &EditorLevel::RefreshLevelAppear},
      {"RefreshLevelWaiting", &EditorLevel::RefreshLevelWaiting},
      {"RefreshLevelCellMax", &EditorLevel::RefreshLevelCellMax},
      {"RefreshLevelProgress", &EditorLevel::RefreshLevelProgress},
  };
  const auto names_itself = [](const std::string& name) {
    return testing::MatchesRegex("Classes/Implementary/Screen/Editor/EditorLevel[A-Za-z]*\\.cpp function:" + name +
                                 " line:[0-9]+\n");
  };
  for (const auto& [name, refresh] : kPanels) {
    (Editor().*refresh)();
    EXPECT_THAT(log().TakeComplaints(), names_itself(name));
  }
  int completions = 0;
  Editor().RefreshMissions([&completions] { ++completions; });
  EXPECT_THAT(log().TakeComplaints(), names_itself("RefreshMissions"));
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(ViewLogic::GetChild<engine::Text>(FindTopmost("Node_food"), "Text_info")->text(), shown);

  // The background closes the choice menus; the target list is the last to open.
  const std::tuple<const char*, const char*, const char*> kMenus[] = {
      {"Panel_progress", "RefreshObjectiveSelect", "tap Panel_bg"},
      {"Panel_limit_btn", "RefreshLimitSelect", "tap Panel_bg"},
      {"Panel_condition_btn", "RefreshConditionSelect", "tap Panel_bg"},
      {"Image_targets", "RefreshEachTarget", ""},
  };
  for (const auto& [button, name, close] : kMenus) {
    const std::string said = fmt::format("\"function:{} \"", name);
    EXPECT_TRUE(Play(fmt::format("allow {0}\ntap {1}\nwait 1\nexpect log {0}\n{2}\nwait 1", said, button, close)))
        << name;
  }
}

// Without current level data an edit changes nothing, and its assertion is its one place line, which names the edit.
TEST_F(EditorLevelTest, TheEditsAskForALevelFirstInTheirOwnNames) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const auto foods = Level().foods_size();
  const auto targets = Level().targets_ids();
  const auto limits = Level().levels_limit();
  RuntimeInfo::SharedLevelDataGenerator().ClearCustomLevels();
  const std::pair<const char*, std::function<void(EditorLevel&)>> kEdits[] = {
      {"HandleFoodSizeData", [](EditorLevel& editor) { editor.HandleFoodSizeData(3); }},
      {"HandleMissionSizeData", [](EditorLevel& editor) { editor.HandleMissionSizeData(3); }},
      {"HandleContitionData",
       [](EditorLevel& editor) { editor.HandleContitionData(ELevelConditionType::kDustbinGuest); }},
      {"HandleReviveData", [](EditorLevel& editor) { editor.HandleReviveData(3); }},
      {"HandleAppearData", [](EditorLevel& editor) { editor.HandleAppearData(3); }},
      {"HandleWaitingData", [](EditorLevel& editor) { editor.HandleWaitingData(3); }},
      {"HandleCellMaxData", [](EditorLevel& editor) { editor.HandleCellMaxData(3); }},
      {"HandlePrefabIncomeData", [](EditorLevel& editor) { editor.HandlePrefabIncomeData(3); }},
      {"HandleTargetData", [](EditorLevel& editor) { editor.HandleTargetData({EShopItemId{1001012}}); }},
      {"HandleSrcData", [](EditorLevel& editor) { editor.HandleSrcData({EShopItemId{1001012}}); }},
      {"HandleObjectiveData",
       [](EditorLevel& editor) { editor.HandleObjectiveData(Level().level_objective_type(kGrade2), 3); }},
      {"HandleLimitData", [](EditorLevel& editor) { editor.HandleLimitData(ELevelLimitType::kDuration, 3); }},
      {"HandleRoleData", [](EditorLevel& editor) { editor.HandleRoleData(EEditType::kAdd, 3); }},
  };
  for (const auto& [name, edit] : kEdits) {
    edit(Editor());
    const std::string complaints = log().TakeComplaints();
    EXPECT_THAT(complaints,
                testing::MatchesRegex(std::string("Classes/Implementary/Screen/Editor/EditorLevelEdits\\.cpp "
                                                  "function:") +
                                      name + " line:[0-9]+\n"));
  }
  EXPECT_EQ(Level().foods_size(), foods);
  EXPECT_EQ(Level().targets_ids(), targets);
  EXPECT_EQ(Level().levels_limit(), limits);
}

// The completion of an order refresh runs once the list holds every order, and the list then stands at its first line.
TEST_F(EditorLevelTest, AnOrderRefreshsCompletionRunsOnceTheListIsFull) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const auto* list = dynamic_cast<const engine::ListView*>(FindTopmost("ListView_mission"));
  ASSERT_NE(list, nullptr);
  std::vector<int> lines;
  Editor().RefreshMissions([&lines, list] { lines.push_back(list->item_count()); });
  Wait(1);
  EXPECT_THAT(lines, testing::ElementsAre(Level().mission_size(kGrade2)));

  // A dish whose pictures have no rows is drawn without them, each missing one asserted at the dish's refresh.
  StaticResTbl::SharedStaticResTbl().Clear();
  Editor().RefreshMissions({});
  Wait(1);
  EXPECT_THAT(log().TakeComplaints(),
              testing::MatchesRegex("(Classes/Implementary/Screen/Editor/EditorLevelValues\\.cpp "
                                    "function:RefreshMainFood line:[0-9]+\n)+"));
}

// An ingredient is drawn at its highest upgrade among the grade's targets, also when a lower one is listed first.
TEST_F(EditorLevelTest, ADishShowsTheHighestUpgradeAmongItsTargets) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Editor().HandleTargetData({EShopItemId{1001022}, EShopItemId{1001023}});
  Editor().RefreshMissions({});
  Wait(1);
  const auto file_of = [](int res) { return StaticResTbl::SharedStaticResTbl().static_res(EResId{res})->res_file(); };
  std::vector<std::string> shown;
  const auto* list = dynamic_cast<const engine::ListView*>(FindTopmost("ListView_mission"));
  ASSERT_NE(list, nullptr);
  for (int line = 0; line < list->item_count(); ++line) {
    for (const char* dish : {"Panel_food1", "Panel_food2", "Panel_food3"}) {
      for (const engine::Node* child : ViewLogic::GetChild(list->GetItem(line), dish)->children()) {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) shown.push_back(sprite->picture().path);
      }
    }
  }
  EXPECT_THAT(shown, Contains(file_of(1010019)));
  EXPECT_THAT(shown, Not(Contains(file_of(1010014))));
}

TEST_F(EditorLevelTest, AnUpdatePassPullsWhatDependsOnTheEditIntoRange) {
  ASSERT_NO_FATAL_FAILURE(Open());
  CustomLevelData& data = *RuntimeInfo::SharedLevelDataGenerator().GetCurCustomLevel();
  ASSERT_EQ(Level().level_limit_type(kGrade2), ELevelLimitType::kGuests);

  // A guest limit follows the order count at every pass, even one for the objective alone.
  Editor().HandleLimitData(ELevelLimitType::kGuests, 1);
  Editor().HandleObjectiveData(Level().level_objective_type(kGrade2), 1'000'000);
  Editor().UpdateLevelCore({.objective = true});
  EXPECT_EQ(Level().level_limit(kGrade2), Level().mission_size(kGrade2));
  EXPECT_EQ(Level().level_objective(kGrade2), data.GetObjectiveRange(Level().food_size(kGrade2)).max);

  // Too many orders are cut back first; the dishes are then fitted to the new count, and the guests follow it.
  Editor().HandleMissionSizeData(1000);
  Editor().UpdateLevelCore({.foods = true, .missions = true});
  const int missions = Level().mission_size(kGrade2);
  EXPECT_EQ(missions, data.GetMissionsNumRange(Level().food_size(kGrade2)).max);
  EXPECT_TRUE(data.GetFoodsNumRange(missions).contain(Level().food_size(kGrade2)));
  EXPECT_EQ(Level().level_limit(kGrade2), missions);
}

// A level may hold more dishes than its income asks for the preview shown, as after a change of the preview level. An
// order count chosen for them pulls the dishes back into the income's range, and the orders follow, so that every
// order still gets a dish.
TEST_F(EditorLevelTest, OrdersChosenForDishesTheIncomeCutsBackFollowTheDishes) {
  ASSERT_NO_FATAL_FAILURE(Open());
  CustomLevelData& data = *RuntimeInfo::SharedLevelDataGenerator().GetCurCustomLevel();
  Editor().HandleObjectiveData(ELevelObjectiveType::kTurnover, Level().level_objective(kGrade2));
  Editor().HandleCellMaxData(1);
  const int foods = data.GetFoodsNumRange().max + 2;
  Editor().HandleFoodSizeData(foods);
  Editor().HandleMissionSizeData(foods);
  Editor().RefreshLevelMissionSize();
  ASSERT_TRUE(Play("drag Slider_mission by 600,0\nwait 1"));

  EXPECT_EQ(Level().food_size(kGrade2), data.GetFoodsNumRange().max);
  EXPECT_TRUE(data.GetMissionsNumRange(Level().food_size(kGrade2)).contain(Level().mission_size(kGrade2)));
  const FoodMissionCollection& orders = RuntimeInfo::SharedFoodMissionCollection();
  int handed_out = 0;
  for (int i = 0; i < orders.game_mission_size(); ++i) handed_out += orders.game_mission(i)->GetMissionFoodsSize();
  EXPECT_EQ(handed_out, Level().food_size(kGrade2)) << "in " << Level().mission_size(kGrade2) << " orders";
}

// With served orders as the goal the dishes are bound to the orders and the orders to the income, otherwise the orders
// to the dishes: a new objective redraws both panels, so that their ends still give orders that hand out every dish.
TEST_F(EditorLevelTest, AChangedObjectiveRedrawsTheFoodAndOrderRanges) {
  ASSERT_NO_FATAL_FAILURE(Open());
  CustomLevelData& data = *RuntimeInfo::SharedLevelDataGenerator().GetCurCustomLevel();
  const auto shown = [](const char* panel, const char* slider) {
    const engine::Node* node = FindTopmost(panel);
    return fmt::format("{}..{}", ViewLogic::GetChild<engine::Text>(node, std::string(slider) + "/Text_min")->text(),
                       ViewLogic::GetChild<engine::Text>(node, std::string(slider) + "/Text_max")->text());
  };
  const auto handed_out = [] {
    const FoodMissionCollection& orders = RuntimeInfo::SharedFoodMissionCollection();
    int foods = 0;
    for (int i = 0; i < orders.game_mission_size(); ++i) foods += orders.game_mission(i)->GetMissionFoodsSize();
    return foods;
  };
  const auto text = [](const ValueRange& range) { return fmt::format("{}..{}", range.min, range.max); };
  const auto choose = [this](const char* objective) {
    return Play(fmt::format("tap Panel_progress\ntap Panel_objective/{}\ntap Panel_bg\nwait 1", objective));
  };
  const char* const kObjectives[] = {"Image_fee", "Image_food", "Image_turnover"};
  for (const char* before : kObjectives) {
    for (const char* objective : kObjectives) {
      if (objective == before) continue;
      for (const char* move :
           {"Slider_mission by 600,0", "Slider_mission by -600,0", "Slider_food by 600,0", "Slider_food by -600,0"}) {
        ASSERT_TRUE(choose(before));
        ASSERT_TRUE(choose(objective));
        const std::string from = fmt::format("{} after {}", objective, before);
        EXPECT_EQ(shown("Node_food", "Slider_food"), text(data.GetFoodsNumRange())) << from;
        EXPECT_EQ(shown("Node_mission", "Slider_mission"), text(data.GetMissionsNumRange(Level().food_size(kGrade2))))
            << from;
        ASSERT_TRUE(Play(fmt::format("drag {}\nwait 1", move)));
        EXPECT_EQ(handed_out(), Level().food_size(kGrade2))
            << Level().food_size(kGrade2) << " dishes in " << Level().mission_size(kGrade2) << " orders, " << from
            << ", " << move;
      }
    }
  }
}

TEST_F(EditorLevelTest, OneUpgradeOfAnItemIsATargetAtMost) {
  ASSERT_NO_FATAL_FAILURE(Open("1600x720"));
  Editor().HandleTargetData({EShopItemId{1001012}});
  ASSERT_TRUE(Play(R"(tap Image_targets
    tap ScrollView_targets/#1001013
    tap ScrollView_targets/#1001022
    shot editor_targets
    tap Panel_targets/Image_ok
    wait 1
    shot editor_level_wide)"));
  EXPECT_THAT(ToInts(Level().target_ids(kGrade2)), testing::ElementsAre(1001013, 1001022));
}

// Taking back one of two levels of an ingredient that the table lists leaves the other chosen.
TEST_F(EditorLevelTest, TakingBackATargetLeavesTheOtherLevelsOfItsItem) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Editor().HandleTargetData({EShopItemId{1001012}, EShopItemId{1001013}});
  ASSERT_TRUE(Play(R"(tap Image_targets
    tap ScrollView_targets/#1001013
    tap Panel_targets/Image_ok
    wait 1)"));
  EXPECT_THAT(ToInts(Level().target_ids(kGrade2)), testing::ElementsAre(1001012));
}

// A chosen target that names no shop item keeps a bare cell, so OK drops it from the level.
TEST_F(EditorLevelTest, OKDropsATargetThatNamesNoShopItem) {
  ASSERT_NO_FATAL_FAILURE(Open("1600x720"));
  log().Allow("EditorLevelPickers.cpp function:RefreshEachItem ");
  Editor().HandleTargetData({EShopItemId{1001012}, EShopItemId{1001022}});
  auto& row = const_cast<StaticShopItem&>(*StaticShopTbl::SharedStaticShopTbl().static_shop_item(EShopItemId{1001012}));
  const int kept = row.obj_id();
  row.set_obj_id(0);
  ASSERT_TRUE(Play(R"(tap Image_targets
    wait 1
    expect gone ScrollView_targets/#1001012
    tap Panel_targets/Image_ok
    wait 1)"));
  row.set_obj_id(kept);
  EXPECT_THAT(ToInts(Level().target_ids(kGrade2)), testing::ElementsAre(1001022));
}

TEST_F(EditorLevelTest, GuestsAreRemovedAddedAndReplaced) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::vector<int> roles = Level().level_role_ids(kGrade2);
  ASSERT_GE(roles.size(), 2u);
  const std::string first = "/#" + std::to_string(roles[0]);
  const std::string second = "/#" + std::to_string(roles[1]);
  ViewLogic::GetChild(FindTopmost("Image_save")->parent(), "Panel_role").Show();

  Editor().SetRolesRemoveMode(true);
  ASSERT_TRUE(Play("wait 1\nshot editor_roles\ntouch ListView_role" + first + "/Image_remove\nwait 2"));
  EXPECT_THAT(Level().level_role_ids(kGrade2), Not(Contains(roles[0])));

  Editor().SetRolesRemoveMode(false);
  ASSERT_TRUE(Play("tap ListView_role" + second + "\nwait 2\nshot editor_role_picker\ntap ScrollView_roles" + first +
                   "\nexpect gone Panel_role_tbl"));
  EXPECT_EQ(Level().level_role_ids(kGrade2).front(), roles[0]);

  Editor().EnterRolesTbl(EEditType::kAdd);
  ASSERT_TRUE(Play("tap ScrollView_roles" + second + "\ntap Panel_role_tbl/Image_ok\nwait 1"));
  EXPECT_THAT(Level().level_role_ids(kGrade2), testing::UnorderedElementsAreArray(roles));
}

// The roles table is filled as its entrance pops, and the entrance still comes to rest, so that the table closes.
TEST_F(EditorLevelTest, TheRolesTableFillsAsItPopsInAndStillComesToRest) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Editor().EnterRolesTbl(EEditType::kAdd);
  ASSERT_TRUE(Play("wait 0.45"));
  const engine::Node* grid = FindTopmost("ScrollView_roles");
  ASSERT_NE(grid->scale_x(), 1) << "the entrance has not ended yet";
  EXPECT_TRUE(std::ranges::any_of(grid->children(), [](const engine::Node* cell) { return cell->visible(); }));

  ASSERT_TRUE(Play("wait 1"));
  EXPECT_EQ(grid->scale_xy(), engine::Vec2(1, 1));
  EXPECT_TRUE(Play("touch 20,360\nwait 1\nexpect gone Panel_role_tbl"));
}

// Each role stands at its own size in its cell, on the level's role list and in the roles table alike; no figure
// may hide the id or a mark of another cell.
class RoleFiguresTest : public EditorLevelTest, public testing::WithParamInterface<const char*> {
 protected:
  static std::vector<engine::Node*> CellsOf(const char* list) {
    std::vector<engine::Node*> cells;
    for (engine::Node* cell : FindTopmost(list)->children()) {
      if (cell->visible()) cells.push_back(cell);
    }
    return cells;
  }

  static const engine::Skeleton* FigureOf(const engine::Node* cell) {
    for (const engine::Node* child : cell->children()) {
      if (const auto* figure = dynamic_cast<const engine::Skeleton*>(child)) return figure;
    }
    return nullptr;
  }

  static void ExpectEachStandsInItsOwnCell(const char* list) {
    const std::vector<engine::Node*> cells = CellsOf(list);
    ASSERT_GE(cells.size(), 2u) << list;
    for (const engine::Node* cell : cells) {
      const engine::Skeleton* figure = FigureOf(cell);
      ASSERT_TRUE(figure) << list << " #" << cell->tag();
      EXPECT_EQ(figure->scale_xy(), engine::Vec2(1, 1));
      EXPECT_EQ(figure->position(), engine::Vec2(cell->width() / 2, -15));
      const engine::Rect body = figure->WorldDisplayBounds();
      const engine::Rect room = cell->WorldBoundingBox();
      EXPECT_LE(body.max_y(), room.max_y()) << list << " #" << cell->tag() << " rises out of its cell";
      for (const engine::Node* other : cells) {
        if (other == cell) continue;
        for (const char* mark : {"Text_role_id", "Image_remove", "Image_sign", "Image_select"}) {
          EXPECT_FALSE(body.Intersects(ViewLogic::GetChild(other, mark)->WorldBoundingBox()))
              << list << " #" << cell->tag() << " covers " << mark << " of #" << other->tag();
        }
      }
    }
  }
};

TEST_P(RoleFiguresTest, StandInTheirCellsAtTheirOwnSize) {
  ASSERT_NO_FATAL_FAILURE(Open(GetParam()));
  ViewLogic::GetChild(FindTopmost("Image_save")->parent(), "Panel_role").Show();
  Editor().RefreshLevelRoles();
  ASSERT_TRUE(Play(std::string("wait 1\nshot role_list_") + GetParam()));
  ExpectEachStandsInItsOwnCell("ListView_role");
  Editor().EnterRolesTbl(EEditType::kAdd);
  ASSERT_TRUE(Play(std::string("wait 2\nshot role_table_") + GetParam()));
  ExpectEachStandsInItsOwnCell("ScrollView_roles");
}

INSTANTIATE_TEST_SUITE_P(Screens, RoleFiguresTest, testing::Values("960x720", "1280x720", "1600x720"));

TEST_F(EditorLevelTest, ASecondVisitStartsWithNothingSelected) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Play(R"(tap Image_back
    tap Button_yes
    wait 8
    dismiss Image_close
    tap Panel_dev
    tap Panel_level_edit
    tap Image_shared
    tap Image_select
    wait 1
    expect no ListView_level
    expect calls sendTxt 0)"));
  // With no level selected there is no line to redraw.
  Editor().UpdateCurLevelData();
  ASSERT_TRUE(Play(R"(tap ListView_chapter/#101
    touch 500,710
    tap Image_src
    expect ScrollView_src/Image_select)"));
}

// A level without a rule shows no rule picture; the party kind of the chapter last chosen stays with the chapter
// list after the editor is left.
TEST_F(EditorLevelTest, TheChosenChaptersPartyKindOutlivesTheEditor) {
  ASSERT_NO_FATAL_FAILURE(Open());
  std::vector<int> rules = Level().levels_condition_type();
  rules.at(1) = ToInt(ELevelConditionType::kNone);
  Level().set_levels_condition_type(rules);
  Editor().SelectLevel(&Level(), kGrade2);
  EXPECT_TRUE(Play("expect no Panel_condition_btn/Image_icon"));

  ASSERT_TRUE(Play("tap Image_select\ntap ListView_chapter/#101\nwait 1\ntouch 500,710"));
  EXPECT_EQ(User().GetChapterList().enter_chapter_party_type(), EChapterPartyType::kParty5);
  ASSERT_TRUE(Play("tap Image_back\ntap Button_yes\nwait 8"));
  EXPECT_EQ(User().GetChapterList().enter_chapter_party_type(), EChapterPartyType::kParty5);
}

// A finger still on a value's slider as the editor is left, as when the back question's yes comes in the middle of a
// drag: it is let go while the editor is whole, so the value under the ball is kept like that of any ball let go, and
// the rest of the drag reaches nothing of the editor that has gone.
TEST_F(EditorLevelTest, ASliderHeldAsTheEditorIsLeftKeepsItsValue) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const engine::Node* slider = FindTopmost("Slider_waiting_time");
  ASSERT_TRUE(slider);
  const engine::Rect track = slider->WorldBoundingBox();
  const engine::Vec2 middle = track.center();
  const engine::Vec2 right_end = middle + engine::Vec2(track.size.width, 0);
  engine::Input& input = engine::Input::Shared();
  input.TouchBegan(middle);
  driver().Frame();
  input.TouchMoved(right_end);
  driver().Frame();
  Screens().LoadingAndGoToScreen(EGameScreenID::kGameMap, true);
  driver().Frame();
  input.TouchMoved(middle);
  Wait(1);
  input.TouchMoved(middle - engine::Vec2(track.size.width, 0));
  input.TouchEnded(middle);
  EXPECT_EQ(Level().waiting_time(kGrade2), 50);
  ASSERT_TRUE(Play("wait 8\ndismiss Image_close\ntap Panel_dev\nexpect Panel_level_edit"));
}

// A value panel's widgets may outlive the editor when something else holds them, as the input holds a widget that a
// finger is on: their handlers then do nothing.
TEST_F(EditorLevelTest, AValueSliderThatOutlivesTheEditorDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const engine::Node* slider = FindTopmost("Slider_waiting_time");
  ASSERT_TRUE(slider);
  const engine::Vec2 middle = slider->WorldBoundingBox().center();
  const int waiting = Level().waiting_time(kGrade2);
  engine::Input& input = engine::Input::Shared();
  input.TouchBegan(middle);
  driver().Frame();
  ViewManager& views = ViewManager::SharedViewManager();
  Editor().editor_root()->RemoveFromParent();
  views.ResetLayoutLoadSec(EViewId::kEditorLevel);
  ASSERT_TRUE(views.RemoveLayout(EViewId::kEditorLevel));
  input.TouchMoved(middle + engine::Vec2(100, 0));
  input.TouchEnded(middle + engine::Vec2(100, 0));
  EXPECT_EQ(Level().waiting_time(kGrade2), waiting);
}

}  // namespace
