/*
 * Puts a wardrobe cell's outfit on its target monster and keeps the cells and props around it in
 * step. Presses arrive through the widget's touch handler and go on to the base prop's touch
 * handling, while SetPropTargetsDisplay and ResetSlotTarget lead to DressUp and DressDown. The
 * cell remembers its outfit in current_icon_index_, which other cells may reset, and the monster's
 * info holds the outfit it wears. Dressing reads the events of the dress-up row, swapping props
 * those of the prop row.
 */
#include "Classes/Implementary/GameObject/Prop/GameCellsProp.h"

#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PropInfo.h"
#include "Classes/Implementary/Data/Enums/EMonsterSoundType.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Static/StaticProp.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Classes/Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Classes/Implementary/GameObject/Prop/PropCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/FSM/Fsm.h"
#include "Classes/Shared/FSM/StateInfo.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"

using namespace engine;
using namespace field;
using enum EPropEvent;

namespace {

// The key under which the skin tips' step is scheduled on the cell's node.
constexpr char kSkinTipsKey[] = "SchedulerSkinTips";

// Accepts null, so callers can pass on a failed lookup. The event is sent while the info still
// holds the old outfit id; only then is the id replaced.
void Undress(GameMonster* monster) {
  if (!monster || !monster->monster_info()) return;
  monster->HandleFsmEvent(EMonsterEvent::kDressDown);
  monster->monster_info()->set_current_game_res_id(GameCellsProp::kNoOutfit);
}

// Shows the outfit that the monster has been given; outfit 0 undresses it.
void Wear(GameMonster& monster, bool with_sound) {
  // The caller must have checked monster_info, as GetDressupMonster does. A stored 0 does not
  // last: Undress replaces it with kNoOutfit.
  if (monster.monster_info()->current_game_res_id() == 0) {
    Undress(&monster);
    return;
  }
  monster.HandleFsmEvent(EMonsterEvent::kDressUp);
  if (with_sound) monster.PlaySound(EMonsterSoundType::kTrigger);
}

// Null for an id without a prop and for a prop of another class, so each caller tests the answer.
GameCellsProp* CellById(int id) {
  GameProp* prop = PropById(id);
  auto* cell = dynamic_cast<GameCellsProp*>(prop);
  // A missing one has been logged already.
  Verify(!prop || cell);
  return cell;
}

void ShowProp(int id, bool show) {
  // An id of 0 or less is passed over without a lookup, so it is not logged as a missing prop.
  if (GameProp* prop = id > 0 ? PropById(id) : nullptr) prop->SetVisible(show);
}

}  // namespace

const StaticEvent* GameCellsProp::kind_row() const {
  return prop_info() ? prop_info()->static_dressup_prop() : nullptr;
}

void GameCellsProp::InitProp(EGamePropType type, Node* node, Node* lock_node, bool capture) {
  GameProp::InitProp(type, node, lock_node, capture);
  if (!widget_node()) return;
  // A cell is pressed, never dragged, so it needs no place or finger.
  widget_node()->set_touch_handler(Guard([this](Widget&, ETouchPhase phase) {
    if (phase == ETouchPhase::kBegan) UserTouchBegin(kNoTouch, {0, 0});
    if (phase == ETouchPhase::kMoved) UserTouchMove(kNoTouch, {0, 0});
    if (phase == ETouchPhase::kEnded) UserTouchEnd(kNoTouch, {0, 0});
    if (phase == ETouchPhase::kCancelled) UserTouchCancelled(kNoTouch, {0, 0});
  }));
}

void GameCellsProp::CopyFrom(Ref* other) {
  GameProp::CopyFrom(other);
  // A source of another class leaves this cell's outfit as it was.
  if (const auto* source = dynamic_cast<GameCellsProp*>(other)) current_icon_index_ = source->current_icon_index_;
}

void GameCellsProp::Active() {
  GameProp::Active();
  SetSelect(false);
}

void GameCellsProp::Clear() {
  GameProp::Clear();
  // This forgets the cell's choice only; taking the outfit off the monster is DressDown's work.
  current_icon_index_ = kNoOutfit;
}

bool GameCellsProp::UserTouchBegin(int touch_id, Vec2 location) {
  if (IsCellPropLimit()) return false;
  // The base's answer is not passed on: once past the limit, a press counts as taken and makes
  // this cell the current prop.
  GameProp::UserTouchBegin(touch_id, location);
  RuntimeInfo::SharedPropCollection().set_current_game_prop(this);
  return true;
}

bool GameCellsProp::UserTouchMove(int touch_id, Vec2 location) {
  return !IsCellPropLimit() && GameProp::UserTouchMove(touch_id, location);
}

bool GameCellsProp::UserTouchCancelled(int touch_id, Vec2 location) {
  return !IsCellPropLimit() && GameProp::UserTouchCancelled(touch_id, location);
}

void GameCellsProp::SchedulerSkinTips(float /*dt*/) {
  if (node()) node()->Unschedule(kSkinTipsKey);
}

bool GameCellsProp::UserTouchEnd(int touch_id, Vec2 location) {
  if (IsCellPropLimit()) return false;
  const bool taken = GameProp::UserTouchEnd(touch_id, location);
  // The sound follows every lift that passes the limit, whether or not the base took it.
  Common::SharedAudio().PlayEffect(EAudioId::kTouch);
  return taken;
}

bool GameCellsProp::register_fsm() {
  if (!GameProp::register_fsm()) return false;
  // It counts only where the dress-up row lists it.
  fsm()->state_info().AddEventInfo(static_cast<int>(kSubmenuChangesLook), this, [this](int) {
    // The row is read when the event arrives, not when the listener is added.
    if (own_events().Has(kSubmenuChangesLook)) event_submenu_change_monster_res();
  });
  return true;
}

void GameCellsProp::state_done_enter(BaseState* state) {
  GameProp::state_done_enter(state);
  GoActive();
}

// Once for each monster target: the dressing itself always goes to the first one, and the undressing to them all.
void GameCellsProp::SetPropTargetsDisplay(bool show) {
  for (const PropTargetInfo& target : targets_info()) {
    if (target.type == EGameObjectType::kMonster) show ? DressUp(current_icon_index_, 0, true) : DressDown();
  }
}

void GameCellsProp::ResetSlotTarget() {
  GameProp::ResetSlotTarget();
  for (const PropTargetInfo& target : targets_info()) {
    if (target.type != EGameObjectType::kMonster) continue;
    // DressDown has to come first, or it would take the default outfit off again. Where the row
    // lists no default, the monster stays undressed and current_icon_index_ keeps its value.
    DressDown();
    DressupDefault();
  }
}

// Does not store the outfit in current_icon_index_: a caller that wants the cell to remember it
// sets it first, as DressupDefault does. Without effects, neither the sound nor use() follows.
void GameCellsProp::DressUp(int outfit, int sub_index, bool with_effects) {
  if (sub_index == -1 || !prop_info()) return;
  std::vector<GameMonster*> dressed;
  // Gives the monsters their new outfit id, which Wear then reads back from their info.
  GetDressupMonster(dressed, outfit, true);
  for (GameMonster* monster : dressed) Wear(*monster, with_effects);
  // Runs after the dressing, so a target that the row also lists here ends undressed.
  for (const int id : own_events().EveryParam(kUndresses)) Undress(MonsterById(id));
  for (const int id : own_events().EveryParam(kResetsCell)) {
    // The other cell only forgets its outfit; no monster is undressed for it here.
    if (GameCellsProp* cell = CellById(id)) cell->current_icon_index_ = kNoOutfit;
  }
  UpdateSwitchProp();
  if (with_effects) prop_info()->use();
}

void GameCellsProp::DressDown() {
  // Covers every target, not just the first one that DressUp dresses.
  for (const PropTargetInfo& target : targets_info()) Undress(MonsterOf(target));
}

void GameCellsProp::DressupDefault() {
  // Three cases: no default listed changes nothing, a default of -1 undresses the targets, and any
  // other, say 5, becomes the cell's outfit and is put on with effects.
  if (!own_events().Has(kDefaultIndex)) return;
  if (GetDefaultDressupIndex() == kNoOutfit) {
    DressDown();
    return;
  }
  current_icon_index_ = GetDefaultDressupIndex();
  DressUp(current_icon_index_, 0, true);
}

GameMonster* GameCellsProp::GetOneTarget() const {
  return targets_info().empty() ? nullptr : MonsterOf(targets_info().front());
}

int GameCellsProp::GetDressupMonster(std::vector<GameMonster*>& monsters, int outfit, bool set) const {
  // Cleared before the check, so a failure leaves an empty list to go with the answer 0.
  monsters.clear();
  GameMonster* monster = GetOneTarget();
  if (!Verify(monster && monster->monster_info())) return 0;
  // The method is const for the cell, yet this changes the monster's info.
  if (set) monster->monster_info()->set_current_game_res_id(outfit);
  monsters.push_back(monster);
  return 1;
}

void GameCellsProp::GetDressupMonsterSlotAttachmentInfo(int outfit, std::vector<std::string>& slots,
                                                        std::vector<std::string>& attachments) const {
  if (own_events().Has(kNoSlot)) return;
  const auto* monster = dynamic_cast<GameSpineSlotMonster*>(GetOneTarget());
  if (!Verify(monster)) return;
  slots.push_back(monster->slot_name());
  // The two lists may grow unevenly: outfit -1 with a default of 5 appends the slot alone, and the
  // caller has to supply the attachment.
  if (outfit == kNoOutfit && GetDefaultDressupIndex() == kNoOutfit) attachments.emplace_back();
}

std::vector<int> GameCellsProp::UpdateSwitchProp() const {
  std::vector<int> combined;
  for (const std::vector<int>& link : own_events().Entries(kLinkedCell)) {
    const GameCellsProp* cell = CellById(EventList<EPropEvent>::At(link, 1));
    const int divisor = EventList<EPropEvent>::At(link, 2);
    // A row that gives no divisor, or 0, would divide by zero: the link is asserted and left out.
    if (!cell || !Verify(divisor > 0)) continue;
    // The linked outfit is the low part and this cell's the high part. With divisor 5, a linked
    // outfit of 7 and an own outfit of 3 give 7 % 5 + 3 * 5 = 17.
    combined.push_back(cell->current_icon_index_ % divisor + current_icon_index_ * divisor);
  }
  return combined;
}

void GameCellsProp::SetSelect(bool selected) const {
  ViewLogic::GetChild(node(), "Image_select", false).SetVisible(selected);
}

void GameCellsProp::ChangeItem(int index) const {
  const std::vector<int> group = row_events().EveryParam(kItemGroup);
  if (group.empty()) return;
  Verify(index >= 0 && index < std::ssize(group));
  // For the group 4, 9, 12 and index 1, prop 9 is shown and the others are hidden. An index
  // outside the group is asserted and matches no position, so the whole group is hidden.
  for (int position = 0; const int id : group) ShowProp(id, position++ == index);
}

void GameCellsProp::ChangeItem() const {
  // Showing comes before hiding, so a prop listed on both sides ends hidden.
  for (const int id : row_events().EveryParam(kSwapItems)) ShowProp(id, true);
  for (const int id : row_events().EveryParam(kSwapItems, 2)) ShowProp(id, false);
}

void GameCellsProp::ChangeItemDefault() const {
  // A group wins over the pairs when the row lists both.
  if (row_events().Has(kItemGroup)) {
    ChangeItem(row_events().Param(kDefaultIndex));
  } else if (row_events().Has(kSwapByDefault)) {
    ChangeItem();
  }
}

void GameCellsProp::RemoveSameElement(std::vector<int>& items, const std::vector<int>& reference) {
  // Duplicates in the items survive one match in the reference: 3, 5, 3, 8 against 3, 8 leaves 3,
  // 3, 8. An empty reference empties the list.
  std::erase_if(items, [&reference](int item) { return std::ranges::count(reference, item) == 0; });
}
