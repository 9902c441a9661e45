/*
 * Brings the real game to a kitchen level and lets a test cook there by taps. Reach moves the save
 * to the chapter and level, then the caller sets the item levels and the progress, enters the
 * level, and OpenKitchen shows the play screen and waits until the level runs. Start also rewrites
 * the level's row and its orders, while StartShipped leaves both alone. Once the level runs, taps
 * go through the driver at a point that Cook finds, and the wait helpers let game time pass until
 * a condition holds.
 */
#include "Tests/Support/KitchenFixture.h"

#include <algorithm>
#include <optional>

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/KitchenItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProductMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProductMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/Screen/EGameScreenID.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Tests/Driver/Cook.h"
#include "Tests/Driver/Driver.h"

using namespace engine;
using namespace kitchen;

namespace {

// The level row keeps one entry for each of three grades. Filling all three alike, so that an
// objective of 1 becomes {1, 1, 1}, makes the setup hold whichever grade is played.
template <typename Value>
std::vector<int> AtEveryGrade(Value value) {
  return std::vector<int>(3, ToInt(value));
}

// Foods and machines are upgraded alike through their common base, so both go into one list. The
// pointers still belong to the game's data.
std::vector<KitchenItemInfo*> ItemsOf(const ChapterInfo& chapter) {
  std::vector<KitchenItemInfo*> items;
  for (BaseFoodInfo* food : chapter.GetBaseFoods()) items.push_back(food);
  std::vector<MachineInfo*> machines;
  chapter.GetMachines(machines, false);
  std::ranges::copy(machines, std::back_inserter(items));
  return items;
}

// Overwrites the row in the shared table, so the change outlives this call. With a limit of 0 and
// two orders, the limit becomes {2, 2, 2}.
void Tailor(StaticLevel& row, const LevelSetup& setup) {
  const int orders = SizeOf(setup.orders);
  row.set_levels_objective_type(AtEveryGrade(setup.objective_type));
  row.set_levels_objective(AtEveryGrade(setup.objective));
  row.set_levels_limit_type(AtEveryGrade(setup.limit_type));
  row.set_levels_limit(AtEveryGrade(setup.limit > 0 ? setup.limit : orders));
  row.set_levels_condition_type(AtEveryGrade(setup.condition));
  row.set_levels_waiting_time(AtEveryGrade(setup.patience));
  row.set_appears(AtEveryGrade(setup.appear));
  row.set_missions_size(AtEveryGrade(orders));
  row.set_foods_size(AtEveryGrade(orders));
}

}  // namespace

// Does nothing once the game is launched, so options count only on the first call. A test that
// needs its own must call this before Start or StartShipped, which boot with none.
void KitchenFixture::BootToMap(std::string_view options) {
  if (driver().launched()) return;
  ASSERT_TRUE(Play("include veteran"));
  ASSERT_TRUE(Boot(options));
}

LevelInfo& KitchenFixture::Reach(int chapter, int level) {
  BootToMap();
  // A level left open by an earlier start is exited first, so one test can start several levels in
  // turn.
  if (Content()) Level().ExitLevel();
  LevelInfo& info = *User().GetLevelList().level(chapter, level);
  User().GetChapterList().ForcePassTilLevel(info);
  User().GetMapList().GoMap(info.GetChapterInfo()->GetMapInfo()->id());
  // As the chapter view does before it opens a level.
  RuntimeInfo::SharedRuntimeInfo().set_cur_chapter_cls_id(chapter);
  Boosters().ResetAllProps();
  return info;
}

void KitchenFixture::OpenKitchen() {
  ScreenManager::SharedSceneManager().LoadingAndGoToScreen(EGameScreenID::kGamePlay, true);
  WaitUntil([] { return Level().is_running(); });
}

void KitchenFixture::Start(const LevelSetup& setup) {
  LevelInfo& level = Reach(setup.chapter, kLevel);
  // The row is rewritten before EnterLevel, so that the level is entered with the tailored values.
  Tailor(*StaticLevelTbl::SharedStaticLevelTbl().static_levels_modify().at(level.cls_id()), setup);
  for (KitchenItemInfo* item : ItemsOf(*level.GetChapterInfo())) item->set_cur_level(item->level_max());
  for (const EFunctionPropId id : setup.boosters) {
    // One is added to the stock first, so that there is one to attach.
    Boosters().game_prop(id)->info()->AddProp(1);
    Boosters().AttachProp(id);
  }
  level.set_cur_progress(ELevelProgressType::kGrade1);
  Level().EnterLevel(setup.chapter, kLevel, level.cur_progress(), true);
  // The orders are replaced after EnterLevel, when the missions are there to change, and before
  // the play screen opens. With {{101}, {101, 111}}, order 0 gets 101 at place 0, and order 1 gets
  // 101 at place 0 and 111 at place 1.
  for (int i = 0; i < SizeOf(setup.orders); ++i) {
    Order(i).ClearMissionFoods();
    for (int place = 0; place < SizeOf(setup.orders[i]); ++place)
      Order(i).SetMissionFood(place, FindDish(setup.orders[i][place]));
  }
  OpenKitchen();
}

void KitchenFixture::StartShipped(int chapter, int level, int grade) {
  LevelInfo& info = Reach(chapter, level);
  const std::vector<EShopItemId>& upgrades = info.static_level().target_ids(static_cast<ELevelProgressType>(grade));
  // An item for which FindLevel gives less than 1 is set to level 1.
  for (KitchenItemInfo* item : ItemsOf(*info.GetChapterInfo()))
    item->set_cur_level(std::max(1, item->FindLevel(upgrades)));
  // The progress is what has been reached so far, one below the grade to be played: for grade 2
  // the upgrades are those of 2, but the level is entered with 1.
  info.set_cur_progress(static_cast<ELevelProgressType>(grade - 1));
  Level().EnterLevel(chapter, level, info.cur_progress(), true);
  OpenKitchen();
}

GameMakingFood* KitchenFixture::FindSlot(int machine_id, int index) {
  return Slots().game_makingfood(machine_id, index);
}

GameFoodMission& KitchenFixture::Order(int index) { return *Orders().game_mission(index); }

// The assertion leaves only this function: the failure is recorded, no touch is sent, and the
// calling test goes on.
void KitchenFixture::Tap(const GameObject* object) {
  const std::optional<Cook::Tap> tap = Cook::TapOn(*object);
  ASSERT_TRUE(tap) << "no touch reaches " << (object->node() ? object->node()->name() : "an object without a node");
  driver().Tap(tap->point);
}

void KitchenFixture::DoubleTap(const GameObject* object) {
  Tap(object);
  Tap(object);
}

void KitchenFixture::TapSource(int base_food_id) { Tap(Sources().game_basefood(base_food_id)); }

// The default for `where` is taken at the call, so a failure points to the line that waited. It
// does not stop the test.
void KitchenFixture::WaitUntil(const std::function<bool()>& condition, float seconds, std::source_location where) {
  if (!driver().WaitUntil(condition, seconds))
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "waited in vain";
}

void KitchenFixture::WaitForOrders(int running) {
  WaitUntil([running] { return Orders().GetRunningPosTypeMissionsNum() >= running; });
}

// Counts the checks, which gives the right time as long as the driver checks once a frame. The
// count starts at -1 because the first check comes before any frame has passed: true at once gives
// 0, true at the third check gives two frames.
float KitchenFixture::TimeUntil(const std::function<bool()>& condition) {
  int frames = -1;
  WaitUntil(
      [&] {
        ++frames;
        return condition();
      },
      120);
  return static_cast<float>(frames) * Driver::kFrameSeconds;
}

void KitchenFixture::MakeBurger() {
  TapSource(grill::kBun);
  TapSource(grill::kPatty);
  const ProcessMachine& cooker = *Machines().game_machine(grill::kGrill)->process_machine();
  // Gives the cooked patty, or null while there is none, so the same lambda serves as the
  // condition to wait for and then as the thing to tap.
  const auto cooked = [&] { return cooker.GetMakingBaseFood(FindIngredient(grill::kPatty)); };
  WaitUntil(cooked);
  Tap(cooked());
}

void KitchenFixture::ServeJuice() {
  const ProductMachine& juicer = *Machines().game_machine(grill::kJuicer)->product_machine();
  // The glass is asked for again after the wait, since the condition passes on only whether there
  // is one.
  WaitUntil([&] { return juicer.GetProductFood(); });
  Tap(juicer.GetProductFood());
}
