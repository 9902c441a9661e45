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

// Developer auto-play: lets each slot, the fullest first, complete one of the wanted dishes that no slot holds yet.
template <typename Slot>
bool CompleteWantedDishes(std::vector<Slot*> slots, std::vector<MainFoodInfo*> wanted) {
  const auto strike_off = [&](int dish_id) {
    const auto found = std::ranges::find(wanted, dish_id, &MainFoodInfo::cls_id);
    if (found == wanted.end()) return false;
    wanted.erase(found);
    return true;
  };
  // A slot that holds a wanted dish is spoken for: topping it up would spoil that dish.
  std::erase_if(slots, [&](const Slot* slot) { return strike_off(slot->CheckMainFood()); });
  std::ranges::stable_sort(slots, std::greater(), &Slot::cur_match_base_food_ids_size);
  return AnyActs(slots, [&](Slot& slot) {
    const MainFoodInfo* made = slot.AutoMatch(wanted);
    return made && strike_off(made->cls_id());
  });
}

}  // namespace kitchen
