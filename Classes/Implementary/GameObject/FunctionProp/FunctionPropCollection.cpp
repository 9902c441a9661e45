/*
 * Keeps the player's boosters and answers questions about them by id. InitGameProps has to run
 * first: it builds one booster per row of the profile's list, and until then a lookup by id finds
 * nothing. Calls by id go through game_prop, where a missing booster counts as a no or is skipped.
 * What is attached or spent is held by the boosters themselves, so the answers follow their flags
 * at once.
 */
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"

#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Engine/UI/Widget.h"

using namespace kitchen;

bool FunctionPropCollection::InitGameProps() {
  // Emptied first, so that a second call rebuilds the list instead of doubling it. The new
  // boosters start with their flags down.
  ClearGameProps();
  FunctionPropList& list = User().GetFunctionPropList();
  for (int i = 0; i < list.function_prop_size(); ++i)
    props_.emplace_back(GameFunctionProp::Create(list.function_prop_info(i)));
  return true;
}

int FunctionPropCollection::ResetGameProps() { return ForEachItem(props_, &GameFunctionProp::Reset); }

int FunctionPropCollection::ResetAllProps() { return ForEachItem(props_, &GameFunctionProp::ResetAttach); }

int FunctionPropCollection::ClearPropsRes() { return ForEachItem(props_, &GameFunctionProp::Clear); }

GameFunctionProp* FunctionPropCollection::game_prop(Id id) const {
  return FindItem(props_, [id](const GameFunctionProp& prop) { return prop.id() == id; });
}

GameFunctionProp* FunctionPropCollection::game_prop_for_index(int index) const {
  return EntryAt(props_, index, "game_prop_for_index");
}

void FunctionPropCollection::RefreshProp(Id id, engine::Widget* button, bool route_to_attach) {
  if (GameFunctionProp* prop = game_prop(id)) prop->RefreshPropRes(button, route_to_attach);
}

void FunctionPropCollection::RefreshLevelBoosters(const engine::Node* list) {
  for (int number = 1; const Id id : kLevelBoosters) {
    // The row number moves on even for an id without a booster, so kSubmitFoodHelper, the fifth
    // id, stays on "Panel_prop5".
    RefreshProp(id, ViewLogic::GetNumberedChild<engine::Widget>(list, "Panel_prop", number++), false);
  }
}

void FunctionPropCollection::AttachProp(Id id) {
  if (GameFunctionProp* prop = game_prop(id)) prop->Attach();
}

void FunctionPropCollection::DetachProp(Id id) {
  if (GameFunctionProp* prop = game_prop(id)) prop->Detach();
}

bool FunctionPropCollection::IsAttachProp(Id id) const { return game_prop(id) && game_prop(id)->IsAttach(); }

bool FunctionPropCollection::IsUsedProp(Id id) const { return game_prop(id) && game_prop(id)->IsUsed(); }

bool FunctionPropCollection::IsTriggerProp(Id id) const { return game_prop(id) && game_prop(id)->IsTrigger(); }

bool FunctionPropCollection::TriggerPropComplete(Id id) { return game_prop(id) && game_prop(id)->TriggerComplete(); }

bool FunctionPropCollection::UseProp(Id id) { return game_prop(id) && game_prop(id)->UseProp(); }

bool FunctionPropCollection::UseAttachProps(bool at_start) {
  using Moment = GameFunctionProp::EUseMoment;
  return AnyActs(props_, [at_start](GameFunctionProp& prop) {
    // UseProp is asked last because it takes from the stock. It also marks the booster as used, so
    // one spent at the start is passed over on resume.
    if (!prop.IsAttach() || prop.is_used() || !prop.UseProp()) return false;
    prop.CollectUse(at_start ? Moment::kAtStart : Moment::kOnResume);
    return true;
  });
}

// Asks is_used() and not IsUsed(), because StartSugar raises the flag without attaching the sugar.
bool FunctionPropCollection::IsSugarDuration() const { return GetSugarProp() && GetSugarProp()->is_used(); }

bool FunctionPropCollection::PauseSugarDuration() {
  // Pausing leaves the used flag up, which is how ResumeSugarDuration still finds the sugar at
  // work.
  if (IsSugarDuration()) GetSugarProp()->Pause();
  return IsSugarDuration();
}

bool FunctionPropCollection::ResumeSugarDuration() {
  if (IsSugarDuration()) GetSugarProp()->Resume();
  return IsSugarDuration();
}
