#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"

// How a machine chooses among slots on which dishes are put together: the plates of a board, or the items of a producer
// that takes toppings.
namespace kitchen {

// The slot that takes the ingredient: `preferred` if it will, else the first of `slots` that does.
template <typename Slot, typename Source>
Slot* OfferToSlots(Slot* preferred, const std::vector<Slot*>& slots, Source* source) {
  if (preferred && preferred->Match(source)) return preferred;
  return FindItem(slots, [&](Slot& slot) { return slot.Match(source); });
}

// Whether one of the slots that are being put together still lacks the ingredient.
template <typename Slot, typename Test>
bool AnyAssemblingLacks(const std::vector<Slot*>& slots, Test is_assembling, int base_food_id) {
  return FindItem(slots, [&](const Slot& slot) {
           return std::invoke(is_assembling, slot) && !slot.ExistBaseFood(base_food_id);
         }) != nullptr;
}

// One that holds the dish already, else the fullest that could become it, else the first empty one.
template <typename Slot>
Slot* FindSlotForDish(const std::vector<Slot*>& slots, MainFoodInfo* dish) {
  Slot* fullest = nullptr;
  for (Slot* slot : slots) {
    if (slot->CheckMainFood() == dish->cls_id()) return slot;
    if (slot->is_state_empty() || !slot->CanMatchMainFood(dish)) continue;
    if (!fullest || slot->cur_match_base_food_ids_size() > fullest->cur_match_base_food_ids_size()) fullest = slot;
  }
  return fullest ? fullest : FindItem(slots, &Slot::is_state_empty);
}

// Developer auto-play: a dish that a slot already forms is struck off the wanted list; then every slot, the fullest
// first, completes one of the dishes still wanted. With `dishes_first` the slots that form a dish stand before the
// others, the newest first, and so win ties of fullness.
template <typename Slot>
bool CompleteWantedDishes(const std::vector<Slot*>& slots, std::vector<MainFoodInfo*> wanted, bool dishes_first) {
  const auto strike_off = [&](int dish_id) {
    const auto found = std::ranges::find(wanted, dish_id, &MainFoodInfo::cls_id);
    if (found == wanted.end()) return false;
    wanted.erase(found);
    return true;
  };
  std::vector<Slot*> ordered;
  std::vector<Slot*> others;
  for (Slot* slot : slots) {
    const int dish_id = slot->CheckMainFood();
    if (dish_id != 0) strike_off(dish_id);
    if (dishes_first && dish_id != 0) {
      ordered.insert(ordered.begin(), slot);
    } else {
      others.push_back(slot);
    }
  }
  ordered.insert(ordered.end(), others.begin(), others.end());
  std::ranges::stable_sort(ordered, std::greater(), &Slot::cur_match_base_food_ids_size);
  return AnyActs(ordered, [&](Slot& slot) {
    const MainFoodInfo* made = slot.AutoMatch(wanted);
    return made && strike_off(made->cls_id());
  });
}

}  // namespace kitchen
