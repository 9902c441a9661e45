/*
 * Holds the dishes of a guest's order by place and answers questions about them: where a dish
 * waits, how many come from a machine, what the order earns. The searches go through FindPlace,
 * which hands its test the dish as adjusted for the entered level, not the stored one, along with
 * the place's sign. Both GetAdjustMissionFoods and TranslateMissionDifficulty can replace the
 * stored dishes with scarce ones. Dishes must fill the places from 0 without gaps, because the
 * walks stop at the number of dishes stored.
 */
#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace kitchen;

void GameFoodMission::SetMissionFood(int place, MainFoodInfo* food) {
  if (Verify(place >= 0 && place < kMaxFoods, "SetMissionFood")) mission_foods_[place] = food;
}

MainFoodInfo* GameFoodMission::GetMissionFood(int place) const {
  return Verify(place >= 0 && place < kMaxFoods, "GetMissionFood") ? mission_foods_[place] : nullptr;
}

// Empties the places but leaves their signs as they were; the result is the number of places, not
// of dishes removed.
int GameFoodMission::ClearMissionFoods() {
  mission_foods_ = {};
  return kMaxFoods;
}

int GameFoodMission::GetMissionFoodsSize() const {
  return kMaxFoods - static_cast<int>(std::ranges::count(mission_foods_, nullptr));
}

// Adds up the stored dishes themselves, not the ones that GetAdjustMissionFood would put in their
// stead.
int GameFoodMission::GetMissionIncome() const {
  int income = 0;
  for (const MainFoodInfo* food : mission_foods_) income += food ? food->income() : 0;
  return income;
}

MainFoodInfo* GameFoodMission::GetAdjustMissionFood(int place) const {
  MainFoodInfo* food = GetMissionFood(place);
  MainFoodInfo* available = food ? food->GetConditionMainFood(EnteredLevelId(), 0) : nullptr;
  return available ? available : food;
}

// Gives the first place whose dish passes the test, or -1. With dishes in places 0 and 1, the size
// is 2 and places from 2 on are not looked at.
template <typename Test>
int GameFoodMission::FindPlace(Test test) const {
  for (int place = 0; place < GetMissionFoodsSize(); ++place) {
    MainFoodInfo* food = GetAdjustMissionFood(place);
    if (food && test(*food, mission_food_signs_[place])) return place;
  }
  return -1;
}

template <typename Worth>
int GameFoodMission::SumOverPlaces(Worth worth) const {
  int sum = 0;
  // The test refuses each dish, so the search never stops early and the sum takes in all the
  // places it walks.
  FindPlace([&](MainFoodInfo& food, ESign sign) {
    sum += worth(food, sign);
    return false;
  });
  return sum;
}

void GameFoodMission::GetAdjustMissionFoods(std::vector<MainFoodInfo*>& foods, int base_food_id, bool only_waiting) {
  // Once the guest has asked, the order stands: a question about it must not change it.
  const bool may_swap = !Level().IsDefaultDifficulty() && !is_mission_state_running();
  // A swap rewrites the stored order as well as adding to the list, and neither filter below
  // applies to what it adds.
  if (may_swap && GetAdjustHardMissionFoods(foods, base_food_id, false)) return;
  for (int place = 0; place < GetMissionFoodsSize(); ++place) {
    MainFoodInfo* food = GetAdjustMissionFood(place);
    if (!food || (only_waiting && !IsPlaceWaiting(place))) continue;
    if (base_food_id == 0 || food->ExistBaseFood(base_food_id)) foods.push_back(food);
  }
}

// The dishes go to the order from a list of their own, so that what the caller's list held before cannot take a place.
bool GameFoodMission::GetAdjustHardMissionFoods(std::vector<MainFoodInfo*>& foods, int /*base_food_id*/,
                                                bool /*only_waiting*/) {
  std::vector<MainFoodInfo*> scarce;
  Level().GetScarceMainFoods(scarce, kMaxFoods, Level().difficult_type());
  Verify(SizeOf(scarce) <= kMaxFoods, "GetAdjustHardMissionFoods");
  // Leaving before the places are cleared keeps the old order whole when no dish is scarce.
  if (scarce.empty()) return false;
  ClearMissionFoods();
  for (int place = 0; place < SizeOf(scarce); ++place) SetMissionFood(place, scarce[place]);
  foods.insert(foods.end(), scarce.begin(), scarce.end());
  return true;
}

bool GameFoodMission::TranslateMissionDifficulty() {
  std::vector<MainFoodInfo*> foods;
  if (!GetAdjustHardMissionFoods(foods, 0, false)) return false;
  RefreshMission(foods);
  SetDebugText("id : 0x", Color::Hex(0xFF00FF));
  return true;
}

// The sign is ignored, so a dish already delivered is found too. With dish 7 in places 0 and 1 and
// place 0 delivered, this gives 0 while FindWaitingPlace gives 1.
int GameFoodMission::GetAdjustMissionFoodIndex(int main_food_id) const {
  return FindPlace([&](const MainFoodInfo& food, ESign) { return food.cls_id() == main_food_id; });
}

int GameFoodMission::FindWaitingPlace(int main_food_id) const {
  return FindPlace(
      [&](const MainFoodInfo& food, ESign sign) { return sign == ESign::kWaiting && food.cls_id() == main_food_id; });
}

bool GameFoodMission::ExistMissionBaseFood(int base_food_id) const {
  return FindPlace([&](const MainFoodInfo& food, ESign) { return food.ExistBaseFood(base_food_id); }) >= 0;
}

bool GameFoodMission::ExistMissionWaitingMainFood(const MainFoodInfo* food) const {
  return food && FindWaitingPlace(food->cls_id()) >= 0;
}

bool GameFoodMission::CheckFoodMissionTimeLow(const MainFoodInfo* food) const {
  return is_mission_state_running() && IsTimeLow() && ExistMissionWaitingMainFood(food);
}

// Counts places, so a dish ordered twice counts twice. The machine must not be null.
int GameFoodMission::GetMachineFoodNum(GameMachine* machine) const {
  return SumOverPlaces(
      [&](const MainFoodInfo& food, ESign) { return machine->machine_info()->IsMainFoodFrom(food) ? 1 : 0; });
}

int GameFoodMission::GetMissionWaitingFoodsSize() const {
  return static_cast<int>(std::ranges::count(mission_food_signs_, ESign::kWaiting));
}

bool GameFoodMission::HasSign(ESign sign) const { return std::ranges::count(mission_food_signs_, sign) > 0; }

int GameFoodMission::GetMissionTurnover() const {
  const GameLevel& level = Level();
  int coins = 0;
  if (level.IsLevelObjectiveDish() || level.IsLevelObjectiveLove()) {
    const StaticChapter& chapter = level.level_info()->GetChapterInfo()->static_chapter();
    const int full_price =
        level.IsLevelObjectiveDish() ? GetMissionFoodsSize() * chapter.dish_value() : chapter.love_value();
    // Under a dish or love objective nothing is paid until the whole order succeeds. Three dishes
    // at a dish value of 10 then bring 30, while a love value of 10 is paid once, whatever the
    // number of dishes.
    coins = IsMissionSuccess() ? full_price : 0;
  } else if (!level.IsLevelObjectiveCombo()) {
    // Otherwise each delivered dish pays by itself, even if the order is unfinished; a combo
    // objective skips this and leaves the coins at 0.
    coins = SumOverPlaces(
        [](const MainFoodInfo& food, ESign sign) { return sign == ESign::kDelivered ? food.GetTurnover() : 0; });
  }
  return Boosters().IsDoubleFoodIncome() ? 2 * coins : coins;
}

bool GameFoodMission::CheckNewFoodTutor() {
  if (Level().is_pause() || Level().level_info()->GetChapterInfo()->IsMainLinePartyChapter()) return false;
  // The search ends at the first dish whose tutorial check succeeds, so later dishes are not
  // offered to the tutor in the same call.
  return FindPlace([this](MainFoodInfo& food, ESign) { return Tutors().CheckNewFoodTutor(this, &food); }) >= 0;
}
