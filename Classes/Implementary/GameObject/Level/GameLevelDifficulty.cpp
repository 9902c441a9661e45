#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/EGameLevelDifficultType.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/MatchMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProductMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace kitchen;

namespace {

// A machine is busy when the waiting orders want more of its dishes than this, for each dish taken from it.
constexpr int kBusyDishesPerPick = 3;

struct Scarcity {
  int dishes;
  int from_first_machine;
};

Scarcity ScarcityOf(EGameLevelDifficultType type) {
  using enum EGameLevelDifficultType;
  switch (type) {
    case kScarce1Of1:
      return {1, 1};
    case kScarce2Of1:
      return {2, 1};
    case kScarce2Of2:
      return {2, 2};
    case kScarce3Of2:
      return {3, 2};
    case kScarce3Of3:
      return {3, 3};
    default:
      return {3, 1};
  }
}

// In the order in which they are picked.
enum class ETier { kUpgradable, kOther, kBusy };

// Smaller comes first: machines that the waiting orders ask little of, and of those the ones that the player could
// still upgrade, the weakest first; then the idlest.
std::pair<ETier, int> RankMachine(GameMachine* machine, int busy_above) {
  const int demand = Orders().GetCurMachineMissionFoodsNum(machine);
  if (demand > busy_above) return {ETier::kBusy, demand};
  const MachineInfo& info = *machine->machine_info();
  if (!info.IsLevelMax() && info.IsPassConditionLevel()) return {ETier::kUpgradable, info.GetCurLv()};
  return {ETier::kOther, -machine->GetFreeNum()};
}

void AppendDishesAtHand(std::vector<MainFoodInfo*>& foods, int count) {
  std::vector<GameMakingFood*> ready;
  Slots().GetProductMakingFoods(ready);
  for (int i = 0; i < std::min(count, SizeOf(ready)); ++i) {
    MainFoodInfo* dish = nullptr;
    if (const ProductMakingFood* item = ready[i]->product_making_food()) dish = item->GetMainFood();
    if (const MatchMakingFood* plate = ready[i]->match_making_food()) dish = plate->GetMainFood();
    if (dish) foods.push_back(dish);
  }
}

}  // namespace

void GameLevel::GetScarceMainFoods(std::vector<MainFoodInfo*>& foods, int count, EGameLevelDifficultType type) const {
  if (type == EGameLevelDifficultType::kDefault) return;
  if (type == EGameLevelDifficultType::kAtHand) return AppendDishesAtHand(foods, count);
  const Scarcity scarcity = ScarcityOf(type);
  std::vector<GameMachine*> machines;
  Machines().GetChapterMainFoodMachines(machines);
  // Nobody could serve the dish of a machine that this level has not unlocked.
  std::erase_if(machines, [](const GameMachine* machine) { return !machine->IsCondition(); });
  std::ranges::stable_sort(machines, {}, [&](GameMachine* machine) {
    return RankMachine(machine, kBusyDishesPerPick * scarcity.from_first_machine);
  });
  for (int pick = 0; pick < std::min(scarcity.dishes, count); ++pick) {
    const int index = std::max(0, pick - scarcity.from_first_machine + 1);
    if (index >= SizeOf(machines)) return;
    MainFoodInfo* dish = machines[index]->machine_info()->GetRandomMainFoodInfo(EnteredLevelId());
    if (Verify(dish, "GetScarceMainFoods")) foods.push_back(dish);
  }
}
