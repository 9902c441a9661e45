/*
 * Keeps the ingredients on a plate as a list of ids and checks it against the machine's recipes to
 * decide what may be added, which dish it makes and how the stack is drawn. Ingredients come one
 * at a time through Match, or as a whole dish through Product and AutoMatch. A finished dish is
 * offered to the orders, unless one of its ingredients has to be cooked with the plate; then the
 * whole plate goes to the cooker. Both ways end in SubmitFoodComplete, which empties the plate.
 * The state and the id list describe the same content, so they have to change together.
 */
#include "Classes/Implementary/GameObject/MakingFood/MatchMakingFood.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodMachineType.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodResType.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodSubType.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/Machine/TransferMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/TransferMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Audio/EffectStarts.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace kitchen;

namespace {

// The first of the machine's dishes that passes the test.
template <typename Test>
const MainFoodInfo* FindMachineDish(const GameMachine* machine, std::string_view name, Test test) {
  if (!machine) return nullptr;
  // If several dishes pass the test, the order of the machine's food ids decides.
  for (const int id : machine->static_machine().food_ids()) {
    const MainFoodInfo* dish = FindDish(id, name);
    if (dish && test(*dish)) return dish;
  }
  return nullptr;
}

// What goes into the oven with its plate looks raw until it has been there.
EBaseFoodResType LookOnPlate(const StaticBaseFood& food) {
  // A topping is raw only if a second machine is set for it. With machine id 0 there it gets its
  // plated look at once.
  const bool is_raw_topping =
      food.is_auxiliary() && !food.is_process_auxiliary() && food.machine_id(EBaseFoodMachineType::kSecond) != 0;
  return is_raw_topping || food.is_vector_process() ? EBaseFoodResType::kMaking : EBaseFoodResType::kPlated;
}

void ShowLayer(ImageView& image, const StaticRes* picture, float y) {
  LoadPicture(&image, picture);
  image.set_visible(true);
  image.set_position_y(y);
  // The images are reused for dish after dish, so opacity and tint are set anew, or whatever an
  // earlier effect left would show on the new layer.
  image.set_opacity(255);
  image.set_color(Color::kWhite);
}

// Where a cooked ingredient lies ready to be taken, if anywhere.
ProcessMakingFood* FindOnCooker(const BaseFoodInfo& food) {
  // The cast gives null both for a missing machine and for one of another kind, so one test covers
  // both.
  const auto* cooker = dynamic_cast<ProcessMachine*>(Machines().game_machine(food.GetFoodProcessMachineID()));
  return cooker ? cooker->GetMakingBaseFood(&food) : nullptr;
}

// The ingredient only selects the machine here; unlike the cooker, the rack is not told which food
// is sought.
TransferMakingFood* FindOnRack(const BaseFoodInfo& food) {
  const auto* rack = dynamic_cast<TransferMachine*>(Machines().game_machine(food.GetFoodTransferMachineID()));
  return rack ? rack->GetFilMakingFood() : nullptr;
}

bool IsAvailable(const BaseFoodInfo& food) {
  switch (food.static_basefood().sub_type()) {
    // These kinds are not taken off another slot, so there is nothing to look for.
    // CheckMatchBasefood likewise takes nothing for them.
    case EBaseFoodSubType::kJustVector:
    case EBaseFoodSubType::kVectorProcess:
    case EBaseFoodSubType::kAuxiliary:
      return true;
    case EBaseFoodSubType::kJustProcess:
    case EBaseFoodSubType::kProcessVector:
      return FindOnCooker(food);
    case EBaseFoodSubType::kProcessAuxiliary:
      return FindOnRack(food);
    // An unlisted kind counts as missing, which keeps ProductForCheckBasefood from making any dish
    // that still needs it.
    default:
      return false;
  }
}

}  // namespace

MatchMakingFood* MatchMakingFood::Create(int machine_id, int index) {
  return CreateAs<MatchMakingFood>(machine_id, index);
}

// Returns 0 when the ids make no dish of this machine; callers use that as their test for an
// unfinished stack.
int MatchMakingFood::CheckMainFood(GameMachine* machine, const std::vector<int>& ids) {
  const MainFoodInfo* dish =
      FindMachineDish(machine, "CheckMainFood", [&](const MainFoodInfo& food) { return food.CheckBaseFoods(ids); });
  return dish ? dish->cls_id() : 0;
}

// Lets a stack stand that is not a dish yet, but only on machines with the auto-fill flag.
// Elsewhere each ingredient after the first has to complete some dish by itself.
bool MatchMakingFood::CanIndirectlyMatchAnyMainFood(GameMachine* machine, const std::vector<int>& ids) {
  return machine && machine->static_machine().is_auto_fill_match_one_level_machine() &&
         FindMachineDish(machine, "CanIndirectlyMatchAnyMainFood",
                         [&](const MainFoodInfo& food) { return food.ExistBaseFoods(ids); });
}

bool MatchMakingFood::CanMatchMainFood(MainFoodInfo* food, const std::vector<int>& ids) {
  return food && food->ExistBaseFoods(ids);
}

// Adds the id on trial and takes it back if the stack leads nowhere, so a refusal leaves the list
// as it was. With 5 on the plate, adding 7 tests the pair 5 and 7 and falls back to 5 alone if no
// recipe allows it. A second 5 is refused at once, and the first ingredient is accepted without a
// recipe check.
bool MatchMakingFood::PushCurMatchBaseFood(GameMachine* machine, int base_food_id, std::vector<int>& ids) {
  if (Utils::existVectorElement(ids, base_food_id)) return false;
  ids.push_back(base_food_id);
  if (ids.size() == 1 || CheckMainFood(machine, ids) != 0 || CanIndirectlyMatchAnyMainFood(machine, ids)) return true;
  ids.pop_back();
  return false;
}

void MatchMakingFood::RefreshCurRes(const GameMakingFood& /*slot*/, Node* node, const std::vector<int>& ids,
                                    int positions, bool assembled_look) {
  if (!node) return;
  auto* lid = FindChild<ImageView>(node, "Image_add");
  // The lid is hidden up front because it comes back only if a layer of this stack asks for it.
  SetShown(lid, false);
  const StaticRes* lid_picture = nullptr;
  float y = 0;
  for (int position = 0; position < positions; ++position) {
    ImageView* image = NeedFoodImage(node, position);
    if (!image) continue;
    image->set_visible(false);
    // Positions past the end of the list and ids of 0 have no food, so their images stay hidden
    // and add no height.
    const BaseFoodInfo* food = position < SizeOf(ids) && ids[position] != 0 ? FindIngredient(ids[position]) : nullptr;
    if (!food) continue;
    const StaticRes* picture =
        food->GetCurRes(assembled_look ? EBaseFoodResType::kPlated : LookOnPlate(food->static_basefood()));
    if (!Verify(picture, "RefreshCurRes")) continue;
    // A picture may bring a related one to lie over the whole stack. If several layers do, the
    // last one wins.
    if (lid && picture->is_relevancy_id() && Verify(picture->relevancy_res(), "RefreshCurRes"))
      lid_picture = picture->relevancy_res();
    // The bottom layer keeps its own height and the rest build on it. If it sits at 40 and the
    // first two foods are 10 and 6 thick, the second layer is at 50 and the next layer or the lid
    // at 56. Since the bottom image does not move, drawing again gives the same heights.
    if (position == 0) y = image->position_y();
    ShowLayer(*image, picture, y);
    y += static_cast<float>(food->static_basefood().thickness());
  }
  if (lid_picture) ShowLayer(*lid, lid_picture, y);
}

void MatchMakingFood::RefreshCurRes(GameMakingFood& slot, const std::vector<int>& ids) {
  const int dish_id = CheckMainFood(slot.GetGameMachine(), ids);
  const MainFoodInfo* dish = dish_id != 0 ? FindDish(dish_id, "RefreshCurRes") : nullptr;
  const MachineInfo* machine = slot.GetMachineInfo();
  // A finished dish is stacked in its recipe's order, an unfinished one in the order the
  // ingredients came. The machine's count of positions is passed rather than the stack's, so that
  // layers left from a taller stack are hidden too.
  RefreshCurRes(slot, slot.node(), dish ? dish->static_mainfood().base_food_ids() : ids,
                machine ? machine->GetBaseFoodsSize() : 0, false);
}

void MatchMakingFood::InitMakingFood(int machine_id, int index) {
  GameMakingFood::InitMakingFood(machine_id, index);
  regist_machine_fsm(EState::kCount);
}

void MatchMakingFood::Reset() {
  GameMakingFood::Reset();
  reset_machine_fsm();
  ids_.clear();
  HideFoods();
  Settle();
}

// Only a stack that makes a dish reacts. One with an ingredient still to be cooked with its plate
// goes to the cooker and is not offered to the orders.
bool MatchMakingFood::TouchFood() {
  const int dish_id = is_state_making() ? CheckMainFood() : 0;
  if (dish_id == 0) return false;
  GameBaseFood* raw_base = GetVectorProcessFood();
  if (!raw_base) return SubmitFood(dish_id, true);
  ProcessFood(raw_base);
  return false;
}

bool MatchMakingFood::DoubleTouchFood() {
  if (!is_state_making()) return false;
  ThrowAway();
  return true;
}

// An empty plate accepts only a vector food as its start; other ingredients need something on the
// plate already. The state changes after the list has accepted the food, so a refusal changes
// neither. The food must not be null.
bool MatchMakingFood::Match(GameBaseFood* food) {
  const bool can_start = is_state_empty() && food->static_basefood().is_vector();
  if (!(can_start || is_state_making()) || !UpdateCurMatch(food)) return false;
  fsm_.Go(EState::kMaking);
  return true;
}

bool MatchMakingFood::UpdateCurMatch(GameBaseFood* food) {
  if (!PushCurMatchBaseFood(food->cls_id())) return false;
  Settle();
  RefreshCurRes();
  Later(MakingFoodCollection::kHelperStepSeconds, Guard([this] {
          // Cooking is tried before serving. If the cooker takes the plate, the list is empty by
          // then and the serving check finds no dish.
          CheckHelperProcess();
          CheckHelperSubmit();
        }));
  return true;
}

bool MatchMakingFood::PushCurMatchBaseFood(int base_food_id) {
  return PushCurMatchBaseFood(GetGameMachine(), base_food_id, ids_);
}

// Puts a whole dish on the plate in place of what it held, without the checks that Match makes.
bool MatchMakingFood::Product(MainFoodInfo* food) {
  if (!food) return false;
  SetContent(*food);
  RefreshCurRes();
  return true;
}

// Sets the list, state and position but does not redraw; the caller does that afterwards.
void MatchMakingFood::SetContent(MainFoodInfo& food) {
  ids_ = IngredientsOf(food);
  fsm_.Go(EState::kMaking);
  Settle();
}

MainFoodInfo* MatchMakingFood::GetMainFood() const {
  const int dish_id = CheckMainFood();
  return dish_id != 0 ? FindDish(dish_id, "GetMainFood") : nullptr;
}

int MatchMakingFood::CheckMainFood() const { return CheckMainFood(GetGameMachine(), ids_); }

bool MatchMakingFood::CanIndirectlyMatchAnyMainFood() const {
  return CanIndirectlyMatchAnyMainFood(GetGameMachine(), ids_);
}

bool MatchMakingFood::ExistBaseFood(int base_food_id) const { return Utils::existVectorElement(ids_, base_food_id); }

// Returns the kitchen's source of the ingredient that is cooked together with its plate. Null
// means that nothing on the plate needs that step, so a finished dish can be served as it is.
GameBaseFood* MatchMakingFood::GetVectorProcessFood() const {
  for (const int id : ids_) {
    GameBaseFood* source = Sources().game_basefood(id);
    if (source && source->static_basefood().is_vector_process()) return source;
  }
  return nullptr;
}

// The raw base only tells which cooker to use; the cooker is handed the whole plate. The plate is
// emptied after the cooker has accepted, so a refusal leaves the food in place, and the cooker has
// to read the content during its call.
bool MatchMakingFood::ProcessFood(GameBaseFood* raw_base) {
  auto* cooker = dynamic_cast<ProcessMachine*>(raw_base->GetFoodProcessMachine());
  if (!cooker || !cooker->ProcessFood(this)) return false;
  SubmitFoodComplete();
  return true;
}

bool MatchMakingFood::OfferToOrders(int main_food_id) {
  // Emptying the plate is left to the callback, so the dish is still in the list when FinishFood
  // is called.
  GameFoodMission* order =
      Level().FinishFood(this, main_food_id, [this](GameFoodMission*, int) { SubmitFoodComplete(); }, {});
  if (order) order->CheckNewFoodTutor();
  return order != nullptr;
}

bool MatchMakingFood::SubmitFood(int main_food_id, bool tapped) {
  if (OfferToOrders(main_food_id)) {
    Later(MakingFoodCollection::kHelperStepSeconds, Guard([] { Machines().CheckHelperMatch(); }));
    return true;
  }
  // Only a player's tap can count as a mistake; an attempt by the helper that no order takes
  // passes silently.
  if (tapped) CheckNoSubmitErrorCondition();
  return false;
}

// The submit state lasts only for this call, since Reset goes on to the empty state at once.
void MatchMakingFood::SubmitFoodComplete() {
  fsm_.Go(EState::kSubmit);
  Reset();
}

Widget* MatchMakingFood::CloneDisplayFood(MainFoodInfo* food, Size size) {
  // The whole machine part is copied, so that the dish comes with its plate.
  const GameObject* part = GetMachinePart();
  Widget* clone = food && part && node() ? CloneForDisplay(*part, size) : nullptr;
  // The copied part contains a node with the same name as this slot's own, and the dish is drawn
  // into that one.
  Widget* stack = clone ? FindChild<Widget>(clone, node()->name()) : nullptr;
  if (!Verify(stack, "CloneDisplayFood")) return clone;
  stack->set_visible(true);
  // The copy starts with whatever the plate shows now, and RefreshCurRes touches only as many
  // layers as the recipe has. With four layers on the plate and a recipe of two, the upper two
  // would otherwise stay visible.
  HideFoodsOn(stack, true);
  const std::vector<int>& recipe = food->static_mainfood().base_food_ids();
  RefreshCurRes(*this, stack, recipe, SizeOf(recipe), false);
  return clone;
}

// A dish that still has to be cooked with its plate is not served here; CheckHelperProcess deals
// with it.
bool MatchMakingFood::CheckHelperSubmit() {
  return IsNormalPlaying() && CheckMainFood() != 0 && !ExsitVectorProcessFood() &&
         AutoServe([this] { return SubmitFood(CheckMainFood(), false); });
}

MainFoodInfo* MatchMakingFood::AutoMatch(const std::vector<MainFoodInfo*>& wanted) {
  for (MainFoodInfo* dish : wanted) {
    // The second call changes the plate when it succeeds, so it has to come last. When it fails it
    // has changed nothing, and the next dish can be tried on the same content.
    if (CanMatchMainFood(dish) && ProductForCheckBasefood(dish)) {
      if (const GameObject* part = GetMachinePart()) Actions().VibrateNode(part->node(), part->initial_pos());
      EffectHelperProp();
      return dish;
    }
    // An empty plate tries the most urgent dish only.
    if (IsBaseFoodsNull()) break;
  }
  return nullptr;
}

bool MatchMakingFood::ProductForCheckBasefood(MainFoodInfo* food) {
  std::vector<BaseFoodInfo*> missing = food->GetBaseFoods();
  // What already lies on the plate is not fetched again. For a dish of 1, 2 and 3 on a plate
  // holding 1, only 2 and 3 are sought; if 3 is not ready, 2 stays where it is.
  std::erase_if(missing, [this](const BaseFoodInfo* ingredient) { return ExistBaseFood(ingredient->cls_id()); });
  // Nothing is taken off another slot until all of it is known to be there.
  if (CountItems(missing, IsAvailable) < SizeOf(missing)) return false;
  for (BaseFoodInfo* ingredient : missing) {
    CheckMatchBasefood(ingredient);
    // The ids go in without PushCurMatchBaseFood because the target dish is known, and the steps
    // on the way need not be dishes themselves.
    ids_.push_back(ingredient->cls_id());
  }
  fsm_.Go(EState::kMaking);
  Settle();
  RefreshCurRes();
  Later(MakingFoodCollection::kHelperStepSeconds, Guard([this] { CheckHelperProcess(); }));
  return true;
}

// Takes the ingredient off the slot where it lies but does not add it to this plate's list; the
// caller does that. The availability check also covers the lookups below, which are used without a
// null test and rely on the row's flags agreeing with its sub type.
bool MatchMakingFood::CheckMatchBasefood(BaseFoodInfo* food) {
  if (!IsAvailable(*food)) return false;
  const StaticBaseFood& row = food->static_basefood();
  if (row.is_process_auxiliary()) {
    FindOnRack(*food)->ForceSubmitBaseFood();
  } else if (row.is_just_process() || row.is_process_vector()) {
    ProcessMakingFood* cooked = FindOnCooker(*food);
    cooked->SubmitMachineFood(cooked->GetGameMachine()->process_machine());
  }
  return true;
}

bool MatchMakingFood::CheckHelperProcess() {
  // A tray's dish holds its raw base too, but it has been cooked already: sent to the pot again, it would be cooked a
  // second time and leave the tray for nothing.
  if (!IsAutoMake() || !IsNormalPlaying() || vector_making_food()) return false;
  GameBaseFood* raw_base = GetVectorProcessFood();
  if (!raw_base) return false;
  std::vector<MainFoodInfo*> wanted;
  Orders().GetRunningMissionsFoods(wanted, true, raw_base->cls_id());
  // The plate is sent only if a running order wants the very dish it holds now. An order for
  // another dish on the same base does not start the cooking, so a plate still short of a topping
  // waits.
  if (!Utils::ExistVectorElement(wanted, GetMainFood())) return false;
  // Each plate sends its own dish to the cooker: two plates sent in one helper step are two foods set cooking.
  const engine::EffectStarts::Subject for_the_slot(this);
  // The effect is shown only once the cooker has taken the plate.
  if (!ProcessFood(raw_base)) return false;
  EffectHelperProp();
  return true;
}
