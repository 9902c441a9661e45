/*
 * Holds the props, one slot for each table id, and applies group operations to them. A prop's type
 * value is its slot index and its id is one more, so the slots have to stay in table order. Group
 * calls go through ForEach, which passes over empty slots and filters by sub type. A held prop
 * uses LockProps and UnLockProps to keep the others from being pressed meanwhile.
 */
#include "Classes/Implementary/GameObject/Prop/PropCollection.h"

#include <algorithm>

#include "Classes/Implementary/Data/Enums/EPropSubType.h"
#include "Classes/Implementary/Data/Static/StaticPropTbl.h"
#include "Classes/Implementary/GameObject/Monster/GameMonster.h"
#include "Classes/Implementary/GameObject/Prop/GameCellsProp.h"
#include "Classes/Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/Widget.h"

using namespace engine;

namespace {

// A row of another kind is logged at `where`.
GameProp* CreateProp(const StaticProp* row, std::source_location where) {
  // A null row fails both tests and ends in Fail, just like a row of another kind.
  if (row && row->sub_type() == EPropSubType::kLively) return GameLivelyProp::Create();
  if (row && row->sub_type() == EPropSubType::kCells) return GameCellsProp::Create();
  Fail({}, where);
  return nullptr;
}

void EnableWidget(const GameProp& prop, bool enabled) {
  // A prop without a widget, such as a bone animation, is left as it is.
  if (Widget* widget = prop.widget_node()) widget->set_enabled(enabled);
}

}  // namespace

PropCollection::PropCollection() = default;

PropCollection::~PropCollection() = default;

bool PropCollection::InitGameProps() {
  // Id 3 lands in slot 2. A failed creation still takes its slot, or all later props would move
  // down by one. Slots are appended, so ClearGameProps has to come before a second call.
  for (int id = 1; id <= type_count_; ++id) {
    game_props_.emplace_back(
        CreateProp(StaticPropTbl::SharedStaticPropTbl().static_prop(id), std::source_location::current()));
  }
  return true;
}

void PropCollection::ClearGameProps() {
  // Reset first, so that it does not point at a prop that the list has let go of.
  current_game_prop_ = nullptr;
  game_props_.clear();
}

GameProp* PropCollection::game_prop(EGamePropType type) const {
  const auto index = static_cast<size_t>(type);
  // A negative type becomes a huge size_t, so this one comparison rejects it too.
  return Verify(index < TypeSlots()) ? game_props_[index].get() : nullptr;
}

int PropCollection::PropsClear() { return ForEach(EPropSubType::kAll, &GameProp::Clear); }

int PropCollection::PropsGoReady(EPropSubType sub_type) { return ForEach(sub_type, &GameProp::GoReady); }

int PropCollection::PropsGoActive(EPropSubType sub_type) { return ForEach(sub_type, &GameProp::GoActive); }

int PropCollection::SetPropTargetsDisplay(bool show, EPropSubType sub_type) {
  return ForEach(sub_type, [show](GameProp& prop) { prop.SetPropTargetsDisplay(show); });
}

void PropCollection::ResetPropsSlotTarget(EPropSubType sub_type) {
  // kAll does nothing here, unlike in the other group calls.
  if (sub_type != EPropSubType::kAll) ForEach(sub_type, &GameProp::ResetSlotTarget);
}

void PropCollection::LockProps(EGamePropType held) {
  ForEach(
      EPropSubType::kAll, [held](GameProp& prop) { EnableWidget(prop, prop.item_type() == held); }, TypeSlots());
}

void PropCollection::UnLockProps() {
  ForEach(
      EPropSubType::kAll, [](GameProp& prop) { EnableWidget(prop, true); }, TypeSlots());
}

// Every prop that has this monster as a target drops both marks, not just the one that hit it, so
// even a finished target can be met again.
void PropCollection::NotifyMonsterOnHitEnd(GameMonster* monster) {
  const std::source_location here = std::source_location::current();
  ForEach(
      EPropSubType::kAll,
      [monster, here](GameProp& prop) {
        // The entry is named by the monster's kind and id, so a null monster is told here rather than read.
        if (Verify(monster, {}, here)) prop.ResetTargetInfo(monster->obj_type(), monster->id());
      },
      TypeSlots());
}

void PropCollection::NotifyMonsterAppear(GameMonster* /*monster*/) {
  ForEach(
      EPropSubType::kAll, [](GameProp& /*prop*/) {}, TypeSlots());
}

void PropCollection::NotifyMonsterOnTriggerEnd(GameMonster* /*monster*/) {
  ForEach(
      EPropSubType::kAll, [](GameProp& /*prop*/) {}, TypeSlots());
}

void PropCollection::NotifyMonsterSleep(GameMonster* /*monster*/) {
  ForEach(
      EPropSubType::kAll, [](GameProp& /*prop*/) {}, TypeSlots());
}

size_t PropCollection::TypeSlots() const {
  // A negative type count is raised to 0 before the cast, which would otherwise make it huge. A
  // count of 5 with 8 slots gives 5.
  return std::min(game_props_.size(), static_cast<size_t>(std::max(type_count_, 0)));
}

// Returns the slots walked, not the props changed: 10 slots with 3 matching props give 10. The
// count is fixed before the loop, so an operation must not remove props.
int PropCollection::ForEach(EPropSubType sub_type, const std::function<void(GameProp&)>& operation, size_t count,
                            std::source_location where) {
  count = std::min(count, game_props_.size());
  for (size_t slot = 0; slot < count; ++slot) {
    GameProp* prop = game_props_[slot];
    if (!Verify(prop, {}, where)) continue;
    const StaticProp* row = prop->static_prop();
    // A prop without a row is reached only through kAll.
    if (sub_type == EPropSubType::kAll || (row && row->sub_type() == sub_type)) operation(*prop);
  }
  return static_cast<int>(count);
}
