/*
 * Runs a board of plates: an ingredient is offered to the plates, and the one that takes it
 * bounces and sounds. Tick feeds self-filling boards through the same MatchFood that other callers
 * use, and CheckHelperMatch completes ordered dishes for auto-play and then schedules their
 * submission. The garnish leaves are kept apart from the plates, in the order in which the widgets
 * were bound, and are reached by index.
 */
#include "Classes/Implementary/GameObject/Machine/MatchMachine.h"

#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"
#include "Classes/Implementary/GameObject/Machine/DishAssembly.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/MatchMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/AnimationTools.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/EMovementEvent.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/ImageView.h"

using namespace engine;
using namespace kitchen;

namespace {

// The garnish leaf falls in front of the food and, when this share of its animation has played, goes behind it.
constexpr int kFallingLeafZOrder = 1000;
constexpr int kSettledLeafZOrder = 1;
constexpr float kLeafSettleShare = 0.8f;

}  // namespace

MatchMachine* MatchMachine::Create(MachineInfo* info) { return CreateAs<MatchMachine>(info); }

// Collected anew on each call from the slots that the current upgrade opens, so a newly opened
// plate joins in without further setup.
std::vector<MatchMakingFood*> MatchMachine::plates() const { return open_slots<MatchMakingFood>(); }

void MatchMachine::RefreshRes(ImageView* image) {
  GameMachine::RefreshRes(image);
  BindLeaf(image);
}

void MatchMachine::AddOtherRes(ImageView* image) {
  GameMachine::AddOtherRes(image);
  BindLeaf(image);
}

// A part without the rig adds no leaf, so a leaf's index equals its plate's index only if the
// parts bound before it all had one.
void MatchMachine::BindLeaf(Node* part) {
  auto* rig = FindChild<Armature>(part, "ani_prop");
  if (!rig) return;
  // A deque leaves its existing elements in place when it grows at the end, so pointers from
  // GetYeZiAni outlast later binding.
  leaves_.emplace_back().InitAniEventObj(rig, true);
  rig->set_visible(false);
}

// Puts away the leaves alone; the food on the plates belongs to the slots and is not touched here.
void MatchMachine::Reset() {
  for (GameAniEventObject& leaf : leaves_) {
    leaf.StopAll();
    leaf.SetVisible(false);
  }
}

void MatchMachine::Tick(float /*dt*/) {
  if (!static_machine().is_auto_fill_match_machine()) return;
  const int chapter_id = RuntimeInfo::SharedRuntimeInfo().cur_chapter_cls_id();
  // Each plate that forms no dish yet asks for one more layer; the first plate that takes it gets it.
  for (const MatchMakingFood* plate : plates()) {
    if (plate->CheckMainFood() != 0) continue;
    const BaseFoodInfo* base = User().GetBaseFoodList().GetVectorProcessBaseFood(chapter_id, cls_id());
    GameBaseFood* source = base ? Sources().game_basefood(base->cls_id()) : nullptr;
    if (!source) continue;
    // MatchFood chooses the plate itself, so the loop's plate merely grants one more offer: three
    // unfinished plates lead to at most three offers in a tick.
    MatchFood(source);
    // A newly laid base may be what a wanted dish was waiting for. The call returns at once when
    // auto-play is off.
    CheckHelperMatch();
  }
}

int MatchMachine::GetFreeNum() const { return CountItems(plates(), &MatchMakingFood::IsFree); }

GameMakingFood* MatchMachine::MatchFood(GameBaseFood* food) {
  // The cast yields null both when no walkthrough slot lies here and when that slot is not a
  // plate, leaving the choice to the open plates.
  MatchMakingFood* plate = OfferToSlots(dynamic_cast<MatchMakingFood*>(GetTutorSlot()), plates(), food);
  if (!plate) return nullptr;
  BouncePart(plate->machine_food_index());
  food->PlaySound();
  return plate;
}

// When no plate lacks the topping, the result is false and sources stays as the caller passed it.
bool MatchMachine::GetConditionBaseFood(GameBaseFood* food, std::vector<GameBaseFood*>& sources) const {
  const bool is_lacking = AnyAssemblingLacks(plates(), &MatchMakingFood::is_state_making, food->cls_id());
  if (is_lacking) GetCompanionToppings(*food, sources);
  return is_lacking;
}

GameMakingFood* MatchMachine::GetCanMatchFood(MainFoodInfo* food) const { return FindSlotForDish(plates(), food); }

int MatchMachine::GetIncludeBaseFoodNum(GameBaseFood* food) const {
  return CountItems(plates(), [&](const MatchMakingFood& plate) { return plate.ExistBaseFood(food->cls_id()); });
}

// Empty plates count as well: with four open plates, one of which holds the food, the result is 3.
int MatchMachine::GetExceptBaseFoodNum(GameBaseFood* food) const {
  return SizeOf(plates()) - GetIncludeBaseFoodNum(food);
}

// Needs an unlocked machine and a current custom level. The dishes are those the machine can make
// at the entered level, cut down to the ones the level itself lists.
bool MatchMachine::AutoProduce() {
  const CustomLevelData* level_data = RuntimeInfo::SharedLevelDataGenerator().GetCurCustomLevel();
  if (!GameMachine::AutoProduce() || !level_data) return false;
  std::vector<MainFoodInfo*> dishes;
  machine_info()->GetMatchMainFoodInfo(dishes, EnteredLevelId());
  std::erase_if(dishes, [&](MainFoodInfo* dish) { return !Utils::ExistVectorElement(level_data->src_foods(), dish); });
  // Also keeps the remainder below from dividing by zero.
  if (dishes.empty()) return false;
  // Deals the dishes out in turn: with two dishes, the plates of index 0, 1 and 2 get dishes 0, 1
  // and 0.
  for (MatchMakingFood* plate : plates()) plate->Product(dishes[plate->machine_food_index() % dishes.size()]);
  return true;
}

// Gathers the dishes that running orders want on this machine's base, drops those already being
// cooked, and fills plates towards the rest. False means that nothing was done, whether through a
// missing base, auto-play being off or no dish that could be completed.
bool MatchMachine::CheckHelperMatch() {
  if (!IsAutoMatch() || !IsNormalPlaying()) return false;
  BaseFoodInfo* base = machine_info()->GetVectorBaseFoodInfo();
  if (!base) return false;
  std::vector<MainFoodInfo*> wanted;
  Orders().GetRunningMissionsFoods(wanted, true, base->cls_id());
  GameMachine* cooker = Machines().game_machine(base->GetFoodProcessMachineID());
  // Where the base goes through a cooker, a dish may already have left the plates for it; without
  // this step the helper would assemble it again for the same order.
  if (base->static_basefood().is_vector_process() && cooker && cooker->process_machine()) {
    std::vector<MainFoodInfo*> cooking;
    cooker->process_machine()->GetMakingMainFoods(cooking);
    for (MainFoodInfo* dish : cooking) Utils::RemoveVectorElement(wanted, dish);
  }
  std::vector<MatchMakingFood*> candidates = plates();
  if (static_machine().is_auto_fill_match_one_level_machine()) {
    // On this kind of machine a plate that already forms a dish is left as it is, so only
    // unfinished plates receive more.
    std::erase_if(candidates, [](const MatchMakingFood* plate) { return plate->CheckMainFood() != 0; });
  }
  if (!CompleteWantedDishes(candidates, wanted, false)) return false;
  // Submission follows one helper step later, so a true result says that plates were worked on,
  // not that a dish was served.
  Later(MakingFoodCollection::kHelperStepSeconds, Guard([] { Slots().CheckHelperSubmit(); }));
  return true;
}

void MatchMachine::TriggerYeZi() {
  for (int i = 0; i < open_slot_count(); ++i) RunYeZiAni(i);
}

// Plays the leaf of one plate while the double-income booster is in use; false means that no
// animation was started.
bool MatchMachine::RunYeZiAni(int index) {
  const GameFunctionProp* booster = Boosters().GetDoubleFoodIncomeProp();
  if (!booster || !booster->IsUsed()) return false;
  // Comes before the animation is looked up, so a booster without a scene animation still leaves
  // the leaf showing, though the result is false.
  SetAniYeZiVisible(index, true);
  GameAniEventObject* leaf = GetYeZiAni(index);
  const EAniId ani_id = booster->info()->function_prop().ani_scene_id();
  if (!leaf || ani_id == EAniId{}) return false;
  leaf->PlayMovementEventAni(ani_id, [](EMovementEvent) {});
  // Set on each run, because the previous one ended with the leaf behind the food.
  leaf->GoZOrder(kFallingLeafZOrder);
  const float seconds = Common::SharedAnimationTools().GetAnimationDuration(leaf->armature(), ani_id);
  // An animation of 1.5 seconds sends the leaf behind the food after 1.2 seconds, while it is
  // still playing.
  ViewLogic::DelayTimeFunc(seconds * kLeafSettleShare, leaf->Guard([leaf] { leaf->GoZOrder(kSettledLeafZOrder); }),
                           leaf->node());
  return true;
}

// Null for a negative index and for one past the last bound leaf; callers rely on this to pass
// plate numbers without checking them.
GameAniEventObject* MatchMachine::GetYeZiAni(int index) {
  return index >= 0 && index < std::ssize(leaves_) ? &leaves_[index] : nullptr;
}

void MatchMachine::SetAniYeZiVisible(int index, bool visible) {
  if (GameAniEventObject* leaf = GetYeZiAni(index)) leaf->SetVisible(visible);
}
