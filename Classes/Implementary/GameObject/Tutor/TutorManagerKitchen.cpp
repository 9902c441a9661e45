// What the walkthrough of a new dish reads from the kitchen.
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/Machine/MatchMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProductMachine.h"
#include "Classes/Implementary/GameObject/Machine/TransferMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/MatchMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProductMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/TransferMakingFood.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"

namespace {

using Kind = EGameNewFoodTutorId;
using IngredientTest = bool (StaticBaseFood::*)() const;
using MachineOf = GameMachine* (GameBaseFood::*)() const;

// Keeps the order of the dish's ingredient list, which decides every "first" below. Ids without an
// object in the kitchen are dropped, so the result holds no null. A null dish gives an empty list,
// and so the lookups built on this accept one.
std::vector<GameBaseFood*> SourcesOf(const MainFoodInfo* dish) {
  std::vector<GameBaseFood*> sources;
  if (!dish) return sources;
  for (const int id : dish->static_mainfood().base_food_ids()) {
    if (GameBaseFood* source = RuntimeInfo::SharedBaseFoodCollection().game_basefood(id)) sources.push_back(source);
  }
  return sources;
}

// The dish's first ingredient of that kind that has such a machine.
GameBaseFood* FindSource(const MainFoodInfo* dish, IngredientTest is_kind, MachineOf machine_of) {
  for (GameBaseFood* source : SourcesOf(dish)) {
    // Both tests must hold for the same ingredient; one of the right kind but without the machine
    // is passed over.
    if ((source->static_basefood().*is_kind)() && (source->*machine_of)()) return source;
  }
  return nullptr;
}

// The first ingredient found decides. If its machine is not a `Machine`, the answer is null and
// later ingredients are not tried.
template <typename Machine>
Machine* FindMachine(const MainFoodInfo* dish, IngredientTest is_kind, MachineOf machine_of) {
  const GameBaseFood* source = FindSource(dish, is_kind, machine_of);
  return source ? dynamic_cast<Machine*>((source->*machine_of)()) : nullptr;
}

// A topping that must be cooked can wait only for a cooker that is free, or busy with that very topping.
bool CanBeFetched(const GameBaseFood& topping) {
  const auto* cooker = dynamic_cast<const ProcessMachine*>(topping.GetFoodProcessMachine());
  // A topping that no cooker prepares, or whose cooker holds nothing, is never held back.
  if (!cooker || !cooker->ExistFood()) return true;
  return topping.static_basefood().is_process_auxiliary() &&
         cooker->GetMakingFood()->base_food() == topping.basefood_info();
}

// The slot and the topping's machine must be of matching kinds, plate with plate machine or
// product with product machine; other pairs answer false. Whether the topping can be fetched from
// its cooker is asked for plates only.
bool IsMissingFrom(const GameMakingFood& slot, const GameBaseFood& topping) {
  const GameMachine* machine = topping.GetFoodMatchMachine();
  if (const auto* plate = dynamic_cast<const MatchMakingFood*>(&slot);
      plate && dynamic_cast<const MatchMachine*>(machine)) {
    return !plate->ExistBaseFood(topping.cls_id()) && CanBeFetched(topping);
  }
  const auto* product = dynamic_cast<const ProductMakingFood*>(&slot);
  return product && dynamic_cast<const ProductMachine*>(machine) && !product->ExistBaseFood(topping.cls_id());
}

}  // namespace

GameMachine* TutorManager::GetNewFoodMatchMachine(MainFoodInfo* dish, bool with_product) const {
  for (const GameBaseFood* source : SourcesOf(dish)) {
    const StaticBaseFood& row = source->static_basefood();
    // With `with_product` the list order can change the answer: if a finished topping stands
    // before the base and both have a machine, the topping's machine is returned, while without
    // the flag it is the base's.
    const bool counts = row.is_vector() || (with_product && row.is_finished_auxiliary());
    if (counts && source->GetFoodMatchMachine()) return source->GetFoodMatchMachine();
  }
  return nullptr;
}

GameMakingFood* TutorManager::GetNewFoodMatchMakingFood(MainFoodInfo* dish, bool with_product) const {
  const GameMachine* machine = GetNewFoodMatchMachine(dish, with_product);
  if (const auto* plates = dynamic_cast<const MatchMachine*>(machine)) return plates->GetCanMatchFood(dish);
  const auto* producer = dynamic_cast<const ProductMachine*>(machine);
  // Without `with_product` a product machine gives null even when it was found. GetNewFoodStep
  // depends on this to tell dishes made on a plate from the others.
  return with_product && producer ? producer->GetCanMatchFood(dish) : nullptr;
}

// GetNewFoodPlateStep compares this with the cooked ingredient by pointer; equal means that the
// base itself is cooked.
GameBaseFood* TutorManager::GetNewFoodMatchBaseFood(MainFoodInfo* dish) const {
  return FindSource(dish, &StaticBaseFood::is_vector, &GameBaseFood::GetFoodMatchMachine);
}

GameBaseFood* TutorManager::GetNewFoodProgressBaseFood(MainFoodInfo* dish) const {
  return FindSource(dish, &StaticBaseFood::is_process, &GameBaseFood::GetFoodProcessMachine);
}

GameBaseFood* TutorManager::GetNewFoodProgressAuxiliaryBaseFood(MainFoodInfo* dish) const {
  return FindSource(dish, &StaticBaseFood::is_process_auxiliary, &GameBaseFood::GetFoodProcessMachine);
}

ProcessMachine* TutorManager::GetNewFoodProgressMachine(MainFoodInfo* dish) const {
  return FindMachine<ProcessMachine>(dish, &StaticBaseFood::is_process, &GameBaseFood::GetFoodProcessMachine);
}

ProcessMachine* TutorManager::GetNewFoodProgressAuxiliaryMachine(MainFoodInfo* dish) const {
  return FindMachine<ProcessMachine>(dish, &StaticBaseFood::is_process_auxiliary, &GameBaseFood::GetFoodProcessMachine);
}

ProductMachine* TutorManager::GetNewFoodProductMachine(MainFoodInfo* dish) const {
  return FindMachine<ProductMachine>(dish, &StaticBaseFood::is_finished, &GameBaseFood::GetFoodProductMachine);
}

TransferMachine* TutorManager::GetNewFoodTransferMachine(MainFoodInfo* dish) const {
  return FindMachine<TransferMachine>(dish, &StaticBaseFood::is_process_auxiliary,
                                      &GameBaseFood::GetFoodTransferMachine);
}

// Null both when the dish has no cooker and when the cooker offers no slot for it; by_state_of
// treats the two alike.
ProcessMakingFood* TutorManager::GetNewFoodProgressMakingFood(MainFoodInfo* dish) const {
  const ProcessMachine* cooker = GetNewFoodProgressMachine(dish);
  return cooker ? cooker->GetCanProcessFood(dish) : nullptr;
}

ProcessMakingFood* TutorManager::GetNewFoodProgressAuxiliaryMakingFood(MainFoodInfo* dish) const {
  const ProcessMachine* cooker = GetNewFoodProgressAuxiliaryMachine(dish);
  return cooker ? cooker->GetCanProcessFood(dish) : nullptr;
}

// A slot here makes GetNewFoodPlateStep send the player to the store before it considers the
// topping's cooker.
GameMakingFood* TutorManager::GetNewFoodTransferAuxiliaryMakingFood(MainFoodInfo* dish) const {
  const TransferMachine* store = GetNewFoodTransferMachine(dish);
  return store ? store->GetFilMakingFood() : nullptr;
}

ProductMakingFood* TutorManager::GetNewFoodProductMakingFood(MainFoodInfo* dish) const {
  const ProductMachine* producer = GetNewFoodProductMachine(dish);
  return producer ? producer->GetProductFood() : nullptr;
}

// Only toppings whose condition level is the one being played are taught. Those already in the
// slot are skipped, so asking again after each placement goes through the new toppings in list
// order and ends with null.
GameBaseFood* TutorManager::GetNewFoodAuxiliaryBaseFood(MainFoodInfo* dish) const {
  const GameMakingFood* slot = GetNewFoodMatchMakingFood(dish, true);
  if (!slot) return nullptr;
  const int level_id = RuntimeInfo::SharedRuntimeInfo().cur_enter_level_id();
  for (GameBaseFood* source : SourcesOf(dish)) {
    const bool is_new_topping =
        source->static_basefood().is_auxiliary() && source->basefood_info()->GetConditionLevelID() == level_id;
    if (is_new_topping && IsMissingFrom(*slot, *source)) return source;
  }
  return nullptr;
}

EGameNewFoodTutorId TutorManager::GetNewFoodCurTutorID(MainFoodInfo* dish) const { return GetNewFoodStep(dish).kind; }

// A null dish has no plate and no product machine, and so yields kNone.
TutorManager::NewFoodStep TutorManager::GetNewFoodStep(MainFoodInfo* dish) const {
  const auto* plate = dynamic_cast<const MatchMakingFood*>(GetNewFoodMatchMakingFood(dish, false));
  return plate ? GetNewFoodPlateStep(dish, *plate) : NewFoodStep{GetNewFoodProductStep(dish)};
}

// Take a dish with an uncooked base and one cooked ingredient. An empty plate gives kTakeBase;
// with the base on it, the cooker's slot gives kCookIngredient when empty, kWaitForCooker while
// busy and kTakeCooked when finished; once the plate holds what the dish needs, kServe follows. A
// dish whose base is cooked starts at the cooker instead.
TutorManager::NewFoodStep TutorManager::GetNewFoodPlateStep(MainFoodInfo* dish, const MatchMakingFood& plate) const {
  const GameBaseFood* cooked = GetNewFoodProgressBaseFood(dish);
  const GameBaseFood* topping = GetNewFoodAuxiliaryBaseFood(dish);
  const NewFoodStep topping_or_nothing{topping ? Kind::kAddTopping : Kind::kNone};
  const auto by_state_of = [&](ProcessMakingFood* slot, Kind empty, Kind finished) {
    // With no slot to point at, the topping is the next best step, and without one there is no
    // step.
    if (!slot) return topping_or_nothing;
    // Any state other than empty or finished counts as busy. The slot goes along with the kind so
    // that the guide deals with this cooker and no other.
    return NewFoodStep{slot->is_state_empty()      ? empty
                       : slot->is_state_finished() ? finished
                                                   : Kind::kWaitForCooker,
                       slot};
  };
  ProcessMakingFood* const cooker_slot = GetNewFoodProgressMakingFood(dish);
  const bool lacks_cooked = cooked && !plate.ExistBaseFood(cooked->cls_id());

  if (!cooked || cooked != GetNewFoodMatchBaseFood(dish)) {
    // Completeness is asked first, or a finished plate would still be sent on to a topping or the
    // cooker.
    if (dish->CheckBaseFoods(plate.cur_match_base_food_ids())) return {Kind::kServe};
    if (plate.is_state_empty()) return {Kind::kTakeBase};
    // While the cooked ingredient is lacking and has a slot, toppings wait.
    return lacks_cooked ? by_state_of(cooker_slot, Kind::kCookIngredient, Kind::kTakeCooked) : topping_or_nothing;
  }
  // The base of the dish is itself cooked.
  if (lacks_cooked) return by_state_of(cooker_slot, Kind::kCookIngredient, Kind::kTakeCooked);
  if (topping && !topping->static_basefood().is_process_auxiliary()) return {Kind::kAddTopping};
  if (topping && GetNewFoodTransferAuxiliaryMakingFood(dish)) return {Kind::kTakeStoredTopping};
  // The slot passed on is the topping's, though the kind kTakeCooked is the same as for the main
  // ingredient. Without a slot the step becomes kAddTopping, as a topping is known to exist here.
  if (topping) return by_state_of(GetNewFoodProgressAuxiliaryMakingFood(dish), Kind::kCookTopping, Kind::kTakeCooked);
  // Such a dish goes back into the cooker once assembled, so a finished slot means serving, not
  // taking. No topping is left at this point, so a missing slot gives kNone.
  if (cooked->static_basefood().is_vector_process())
    return by_state_of(cooker_slot, Kind::kCookAssembled, Kind::kServe);
  return {Kind::kServe};
}

EGameNewFoodTutorId TutorManager::GetNewFoodProductStep(MainFoodInfo* dish) const {
  const ProductMachine* producer = GetNewFoodProductMachine(dish);
  if (!producer) return Kind::kNone;
  const ProductMakingFood* product = producer->GetProductFood();
  // No product yet: an idle machine has to be started, any other state is waited out.
  if (!product) return producer->is_state_idle() ? Kind::kStartProduct : Kind::kWaitForProduct;
  const bool complete = dish->CheckBaseFoods(product->cur_match_base_food_ids());
  // An incomplete product is still served when no new topping can be added to it. The topping is
  // searched for only when something is missing.
  return !complete && GetNewFoodAuxiliaryBaseFood(dish) ? Kind::kAddTopping : Kind::kServe;
}
