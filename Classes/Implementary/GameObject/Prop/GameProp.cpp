/*
 * Carries a draggable tool from its table row to its check mark. InitProp ties the nodes and the
 * row together, and Ready builds the target list from that row. Touches, contacts and releases
 * then run through the state machine, where a handler acts only if the prop lists its event.
 * CheckTarget marks a contact, a hit or trigger follows, and CollisionTargetComplete drops the
 * mark and may record the target as finished. The progress queries read those marks or ask the
 * monsters directly. An accepted touch disables the widgets of other props until OnReleaseEvent,
 * so each touch has to end in a release.
 */
#include "Classes/Implementary/GameObject/Prop/GameProp.h"

#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PropList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EItemSoundType.h"
#include "Classes/Implementary/Data/Static/StaticProp.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Classes/Implementary/GameObject/Monster/GameLivelyMonster.h"
#include "Classes/Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Classes/Implementary/GameObject/Monster/MonsterCollection.h"
#include "Classes/Implementary/GameObject/Prop/PropCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/FSM/Fsm.h"
#include "Classes/Shared/FSM/StateInfo.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/ShaderCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Animation/EMovementEvent.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"

using namespace engine;
using namespace field;
using enum EPropEvent;

namespace {

// The padlock's order is the higher of the two, so that where both are siblings the foreground
// image cannot cover the lock.
constexpr int kForegroundZOrder = 100;
constexpr int kPadlockZOrder = 200;
constexpr float kPadlockFadeSeconds = 0.2f;

// The check mark starts small and pulses up past its full size.
constexpr float kSignStartScale = 0.8f;
constexpr float kSignPulseScale = 1.2f;
constexpr float kSignPulseSeconds = 0.4f;

// A prop slides in from this far beyond its place, on the nearer side of the screen.
constexpr float kOffScreenDistance = 400;
constexpr float kSlideInDelay = 0.5f;
// How long a finished prop waits, in seconds, once its check mark shows.
constexpr float kCompleteDelay = 0.5f;

}  // namespace

GameProp::GameProp() { set_obj_type(EGameObjectType::kProp); }

// A type that the item list lacks leaves prop_info_ null, which is why later methods test it
// before they reach for the row. The padlock is stored and raised ahead of the early return, so it
// is set up even for a prop without a node.
void GameProp::InitProp(EGamePropType type, Node* node, Node* lock_node, bool capture) {
  InitPositiveObj(node, capture);
  item_type_ = type;
  prop_info_ = User().GetItemList().item(type);
  Verify(prop_info_);
  set_lock_node(lock_node);
  if (lock_node) lock_node->set_z_order(kPadlockZOrder);
  if (!node) return;
  node->StopAllActions();
  ViewLogic::GetChild(node->parent(), "Image_fg", false)->set_z_order(kForegroundZOrder);
  HideFuulfilSign();
}

// Takes over the identity only: both props then point at the same info object, while the padlock
// and the targets are not copied here. Ready builds the targets from the row. A source of another
// class gets no further than the base copy.
void GameProp::CopyFrom(Ref* other) {
  GamePositiveObject::CopyFrom(other);
  const auto* source = dynamic_cast<GameProp*>(other);
  if (!source) return;
  item_type_ = source->item_type_;
  prop_info_ = source->prop_info_;
}

// Starts the prop afresh: the target list is rebuilt with both marks false, so earlier progress is
// gone.
void GameProp::Ready() {
  GamePositiveObject::Ready();
  if (prop_info_) prop_info_->Reset();
  InitTargetsInfo();
  HideFuulfilSign();
}

void GameProp::Active() {
  GamePositiveObject::Active();
  // Both events are raised on each activation. A prop that does not list them ignores them,
  // because the handler wrapper asks the list first.
  HandleFsmEvents({kTouchOnBone, kStartHidden});
  SetLockInfo();
}

// Hides the padlock at once, where RefreshUnlockInfo fades it. It never shows one, so an item that
// is not bought keeps the padlock as it was.
void GameProp::SetLockInfo() {
  if (lock_node_ && IsBought()) lock_node_->set_visible(false);
}

// From here on static_prop() is null until InitProp or CopyFrom sets a row again. The padlock and
// the target list are not touched here.
void GameProp::Clear() {
  GamePositiveObject::Clear();
  item_type_ = EGamePropType::kNone;
  prop_info_ = nullptr;
}

void GameProp::Awake() {
  SetVisible(true);
  GoInitialPos();
}

const StaticProp* GameProp::static_prop() const { return prop_info_ ? &prop_info_->static_prop() : nullptr; }

GameMonster* GameProp::monster_widget(EGameMonsterType type) {
  return RuntimeInfo::SharedMonsterCollection().game_monster(type);
}

ImageView* GameProp::monster_img(EGameMonsterType type) {
  const GameMonster* monster = monster_widget(type);
  return monster ? monster->image_node() : nullptr;
}

Widget* GameProp::monster_ui(EGameMonsterType type) {
  const GameMonster* monster = monster_widget(type);
  return monster ? monster->widget_node() : nullptr;
}

Armature* GameProp::monster_ani(EGameMonsterType type) {
  const GameMonster* monster = monster_widget(type);
  return monster ? monster->armature() : nullptr;
}

void GameProp::set_lock_node(Node* lock_node) { lock_node_ = lock_node; }

EventList<EPropEvent> GameProp::events() const { return EventList<EPropEvent>(kind_row(), static_prop()); }

EventList<EPropEvent> GameProp::row_events() const { return EventList<EPropEvent>(static_prop()); }

void GameProp::HandleFsmEvent(EPropEvent event) {
  if (fsm()) fsm()->HandleEvent(static_cast<int>(event));
}

void GameProp::HandleFsmEvents(std::initializer_list<EPropEvent> raised) {
  for (const EPropEvent event : raised) HandleFsmEvent(event);
}

bool GameProp::CameFrom(EState state) const { return fsm() && fsm()->previous_state_id() == static_cast<int>(state); }

// The base has to succeed first, since AddEventHandler uses fsm() without a null test. Every event
// is registered whatever the row says; the row is asked when the event is raised.
bool GameProp::register_fsm() {
  if (!GamePositiveObject::register_fsm()) return false;
  Listen(kComplete, &GameProp::event_prop_complete_logic);
  Listen(kMenuComplete, &GameProp::event_menu_complete_logic);
  Listen(kRoomComplete, &GameProp::event_room_complete_logic);
  Listen(kNeedsProp, &GameProp::event_condition_prop);
  Listen(kLinksProp, &GameProp::event_link_prop);
  Listen(kTouchOnBone, &GameProp::event_prop_ani_on_touch);
  Listen(kSlideIn, &GameProp::event_prop_enter_window);
  Listen(kSlideOut, &GameProp::event_prop_exit_window);
  Listen(kStartHidden, &GameProp::event_prop_initial_hide);
  return true;
}

// The list is read at the moment of the event, so a prop that gets another row needs no new
// registration. The handler keeps a plain pointer to the prop and must not run after the prop is
// gone.
void GameProp::AddEventHandler(EPropEvent event, std::function<void(int)> handler) {
  fsm()->state_info().AddEventInfo(static_cast<int>(event), this, [=, this](int id) {
    if (ExistFsmEvent(event)) handler(id);
  });
}

// Reaching the done state does not prove that the monsters are finished, so
// event_prop_complete_logic checks them before it shows the check mark.
void GameProp::state_done_enter(BaseState* state) {
  GamePositiveObject::state_done_enter(state);
  HandleFsmEvent(kComplete);
}

bool GameProp::UserTouchBegin(int touch_id, Vec2 location) {
  // The order matters because the first two tests also act: one offers the purchase, the other
  // makes the needed prop jump. A locked prop stops at the first, so the player sees the offer
  // without the jump.
  if (CheckPropLock() || !IsConditionPropComplete() || !ExistFsmEvent(kTouchBegin)) return false;
  if (!GamePositiveObject::UserTouchBegin(touch_id, location)) return false;
  // An accepted touch need not put the prop under control, and only a prop under control becomes
  // the current one.
  if (IsOnControl()) RuntimeInfo::SharedPropCollection().set_current_game_prop(this);
  return true;
}

bool GameProp::UserTouchMove(int touch_id, Vec2 location) {
  return ExistFsmEvent(kTouchMove) && GamePositiveObject::UserTouchMove(touch_id, location);
}

bool GameProp::UserTouchEnd(int touch_id, Vec2 location) {
  return ExistFsmEvent(kTouchEnd) && GamePositiveObject::UserTouchEnd(touch_id, location);
}

// A cancelled touch ends like a lifted finger, so that the prop is still let go. As it goes
// through UserTouchEnd, the prop has to list both kTouchBegin and kTouchEnd.
bool GameProp::UserTouchCancelled(int touch_id, Vec2 location) {
  return ExistFsmEvent(kTouchBegin) && UserTouchEnd(touch_id, location);
}

void GameProp::PlaySound(EItemSoundType type) const {
  if (!prop_info_) return;
  const EAudioId sound = static_prop()->sound_id(type);
  if (type == EItemSoundType::kHit) {
    Common::SharedAudio().PlayEffectAutoSaveLoop(sound);
  } else {
    Common::SharedAudio().PlayEffect(sound, type == EItemSoundType::kTouch);
  }
}

// The base decides first, so a refused touch makes no sound, raises nothing and leaves the other
// props enabled.
bool GameProp::OnTouchMoment() {
  if (!GamePositiveObject::OnTouchMoment()) return false;
  PlaySound(EItemSoundType::kTouch);
  OnTouchUpdateZOrder();
  EnterMonsterCountTips();
  RuntimeInfo::SharedPropCollection().LockProps(item_type_);
  return true;
}

// A step that the machine refuses makes no sound.
bool GameProp::OnHitMoment() {
  if (!GamePositiveObject::OnHitMoment()) return false;
  PlaySound(EItemSoundType::kHit);
  return true;
}

bool GameProp::OnTriggerMoment() {
  if (!GamePositiveObject::OnTriggerMoment()) return false;
  PlaySound(EItemSoundType::kTrigger);
  return true;
}

// The clean-up runs even when the base refuses the release, unlike in the other moments. Otherwise
// looping sounds and the raised z order would outlast the touch. The base's answer is only passed
// on.
bool GameProp::OnReleaseMoment() {
  const bool released = GamePositiveObject::OnReleaseMoment();
  for (const EItemSoundType type : {EItemSoundType::kTouch, EItemSoundType::kHit, EItemSoundType::kTrigger}) {
    if (prop_info_) Common::SharedAudio().StopLoopEffect(static_prop()->sound_id(type));
  }
  PlaySound(EItemSoundType::kRelease);
  OnReleaseUpdateZOrder();
  Lock();
  return released;
}

void GameProp::OnTouchUpdateZOrder() {
  GoZOrder(kTopZOrder);
  // Z order ranks a node among its siblings, so the parent has to rise too for the prop to pass
  // over what hangs under other parents.
  if (node() && node()->parent()) node()->parent()->set_z_order(kTopZOrder);
}

// The node gets its initial order back, while the parent is set to 0 whatever it had before the
// touch.
void GameProp::OnReleaseUpdateZOrder() {
  GoInitialZOrder();
  if (node() && node()->parent()) node()->parent()->set_z_order(0);
}

void GameProp::OnReleaseEvent(EMovementEvent event) {
  // Other movement events are ignored, so the release ends only with its animation. The qualified
  // name bypasses virtual dispatch: an override of the plain form in a derived kind does not run
  // from here.
  if (event == EMovementEvent::kComplete) GameProp::OnReleaseEvent();
}

void GameProp::OnReleaseEvent() {
  GamePositiveObject::OnReleaseEvent();
  RuntimeInfo::SharedPropCollection().UnLockProps();
}

// The release waits until the glide has ended, whereas JumpHomeAndRelease moves and releases
// within one call.
void GameProp::GlideHomeAndRelease() {
  TurnInitialPos(Guard([this] { OnRelease(); }));
}

void GameProp::JumpHomeAndRelease() {
  GoInitialPos();
  OnRelease();
}

// Monsters come before prop targets, and searches return the first match, so this order is also a
// priority. Monsters 3 and 5 with prop target 2 give the entries monster 3, monster 5, prop target
// 2. Without a row the old list stays.
void GameProp::InitTargetsInfo() {
  if (!prop_info_) return;
  ClearTargetsInfo();
  for (const EGameObjectType type : {EGameObjectType::kMonster, EGameObjectType::kPropTarget}) {
    std::vector<int> ids;
    static_prop()->GetTargets(type, ids);
    for (const int id : ids) targets_info_.push_back({type, id});
  }
}

// Resets the marks of every entry, then lets each slot monster activate by its assigned role. A
// monster of another class fails the Verify and is passed over.
void GameProp::ResetSlotTarget() {
  ResetTargetsInfo();
  for (const PropTargetInfo& target : targets_info_) {
    const GameMonster* monster = MonsterOf(target);
    if (!monster) continue;
    const auto* slot = dynamic_cast<const GameSpineSlotMonster*>(monster);
    if (Verify(slot, "ResetSlotTarget")) slot->HandleActiveByAssignedRole();
  }
}

// Returns the length of the list, not how many entries had a mark to reset.
int GameProp::ResetTargetsInfo() {
  std::ranges::for_each(targets_info_, &PropTargetInfo::Reset);
  return static_cast<int>(targets_info_.size());
}

void GameProp::ResetTargetInfo(EGameObjectType type, int id) {
  if (PropTargetInfo* target = GetTargetInfo(type, id)) target->Reset();
}

// Type and id are compared together, since a monster and a prop target may share a number. The
// result points into targets_info_, so look it up again after entries are added, removed or
// rebuilt.
PropTargetInfo* GameProp::GetTargetInfo(EGameObjectType type, int id) {
  const auto found = std::ranges::find_if(
      targets_info_, [=](const PropTargetInfo& target) { return target.type == type && target.id == id; });
  return found == targets_info_.end() ? nullptr : &*found;
}

bool GameProp::AddTargetInfo(EGameObjectType type, int id) {
  if (GetTargetInfo(type, id)) return false;
  targets_info_.push_back({type, id});
  return true;
}

bool GameProp::RemoveTargetInfo(EGameObjectType type, int id) {
  const PropTargetInfo* target = GetTargetInfo(type, id);
  // The distance from data() is the entry's index: an entry at data() + 2 is erased as begin() +
  // 2. Afterwards the pointer is only compared with null, not read.
  if (target) targets_info_.erase(targets_info_.begin() + (target - targets_info_.data()));
  return target != nullptr;
}

GameMonster* GameProp::MonsterOf(const PropTargetInfo& target) {
  return target.type == EGameObjectType::kMonster ? MonsterById(target.id) : nullptr;
}

PropTargetInfo* GameProp::FindTarget(const GameNegativeObject* object) {
  const auto* monster = dynamic_cast<const GameMonster*>(object);
  return monster ? GetTargetInfo(EGameObjectType::kMonster, monster->id()) : nullptr;
}

// Reads the stored marks of all entries, prop targets included, where IsClearMonsterComplete asks
// the monsters. An empty list counts as clear.
bool GameProp::AreAllTargetsClear() const { return std::ranges::all_of(targets_info_, &PropTargetInfo::is_clear); }

// Reports one contact per call and each contact once, because a marked entry is skipped until its
// mark is dropped. With three targets, the first finished and the other two overlapping the prop,
// the second is returned and the third has to wait.
PropTargetInfo* GameProp::CheckTarget() {
  if (is_collision() || CheckBlocked()) return nullptr;
  for (PropTargetInfo& target : targets_info_) {
    const GameMonster* monster = target.is_clear || target.is_collision ? nullptr : MonsterOf(target);
    if (monster && monster->IsMonsterCanCollision(this) &&
        GetObjAreaInWorld().Intersects(monster->GetObjAreaInWorld())) {
      target.is_collision = true;
      return &target;
    }
  }
  return nullptr;
}

void GameProp::HandleCheckTarget() {
  if (const PropTargetInfo* target = CheckTarget()) HandleCheckTarget(*target);
}

void GameProp::HandleCheckTarget(const PropTargetInfo& target) {
  GameMonster* monster = MonsterOf(target);
  // A hit goes before a trigger: a prop that lists both events only hits.
  if (monster && IsPropCheckOnHit()) {
    OnHit(monster);
  } else if (monster && IsPropCheckOnTrigger()) {
    OnTrigger(monster);
  }
}

void GameProp::CollisionTargetComplete(GameNegativeObject* target) {
  PropTargetInfo* entry = FindTarget(target);
  if (!entry) return;
  // The contact mark goes before the monster is asked, so an unfinished monster can be met again.
  // A finished one gets is_clear, and CheckTarget passes over it from then on.
  entry->is_collision = false;
  // The cast holds because FindTarget returns an entry only for a GameMonster.
  if (!static_cast<GameMonster*>(target)->IsMonsterLogicComplete(this)) return;
  entry->is_clear = true;
  EnterMonsterCountTips();
}

// Entries without a monster count as finished, so prop targets never hold the prop back, and an
// empty list is complete at once.
bool GameProp::IsClearMonsterComplete() const {
  return std::ranges::all_of(targets_info_, [this](const PropTargetInfo& target) {
    const GameMonster* monster = MonsterOf(target);
    return !monster || monster->IsMonsterStateComplete(this);
  });
}

// Stricter than IsClearMonsterComplete: an entry without a monster is not counted, nor is one that
// waits for another prop's trigger. With an empty list this gives 0 although the other test
// passes.
int GameProp::CountTargetsClear() const {
  return static_cast<int>(std::ranges::count_if(targets_info_, [this](const PropTargetInfo& target) {
    const GameMonster* monster = MonsterOf(target);
    return monster && monster->monster_type() != EGameMonsterType::kNone &&
           !monster->ExistFsmEvent(EMonsterEvent::kTriggeredByProp) && monster->IsMonsterStateComplete(this);
  }));
}

// Sleeping slots and targets that are not slots do not hold this back; an awake slot needs its
// is_clear mark.
bool GameProp::IsSlotTargetAllClear() const {
  return std::ranges::all_of(targets_info_, [](const PropTargetInfo& target) {
    const auto* slot = dynamic_cast<const GameSpineSlotMonster*>(MonsterOf(target));
    return !slot || slot->is_sleeping() || target.is_clear;
  });
}

bool GameProp::IsConditionPropComplete() {
  const GameProp* first = ExistFsmEvent(kNeedsProp) ? PropById(row_events().Param(kNeedsProp)) : nullptr;
  if (!first || first->IsClearMonsterComplete()) return true;
  // This return comes before Lock because the lock is only undone when the jump ends. Without a
  // node there would be no jump, and the prop would stay locked.
  if (!first->node()) return false;
  Lock();
  Actions().JeteNode2Angle(first->node(), false, 0, true, act::Do(Guard([this] { UnLock(); })));
  return false;
}

bool GameProp::CheckBlocked() const {
  const GameMonster* blocker = ExistFsmEvent(kBlockedBy) ? MonsterById(row_events().Param(kBlockedBy)) : nullptr;
  // The blocker counts only while it is awake and in its active or trigger state; an id without a
  // monster blocks nothing.
  return blocker && !blocker->is_sleeping() && (blocker->IsOnActive() || blocker->IsOnTrigger());
}

// Counts lively monsters only, and leaves out those that this prop can trigger. A monster that
// waits for another prop's trigger sets the flag and, if it can show tips, adds to both numbers.
// Two plain monsters, one of them clear, and one such waiting monster give count 2, total 3 and
// flag true.
void GameProp::GetTargetCountInfo(PropTargetCountInfo& info) const {
  info = {};
  for (const PropTargetInfo& target : targets_info_) {
    const auto* monster = dynamic_cast<GameLivelyMonster*>(MonsterOf(target));
    if (!monster || monster->IsPropCanTriggerMonster(this)) continue;
    if (!monster->ExistFsmEvent(EMonsterEvent::kTriggeredByProp)) {
      ++info.total;
      if (target.is_clear) ++info.count;
      continue;
    }
    info.flag = true;
    if (!monster->IsMonsterCanTips(this)) continue;
    ++info.total;
    ++info.count;
  }
}

const PropTargetInfo* GameProp::EnterMonsterCountTips() const {
  if (!ExistFsmEvent(kCountTips)) return nullptr;
  const auto waiting = std::ranges::find_if(targets_info_, [](const PropTargetInfo& target) {
    const GameMonster* monster = target.is_clear ? nullptr : MonsterOf(target);
    const auto* slot = dynamic_cast<const GameSpineSlotMonster*>(monster);
    return monster && !(slot && slot->IsAttachmentSelect() && slot->IsAppear());
  });
  return waiting == targets_info_.end() ? nullptr : &*waiting;
}

bool GameProp::IsBought() const {
  if (!prop_info_) return false;
  const ShopItemInfo* item = User().GetShopItemList().shopitem_info(static_prop()->shop_item_id());
  // An item missing from the shop list fails the Verify and counts as not bought, so its padlock
  // stays.
  return Verify(item) && item->is_unlock();
}

bool GameProp::CheckPropLock() {
  // The padlock's visibility is the lock itself; no other flag is kept, so hiding the node opens
  // the prop.
  if (!lock_node_ || !lock_node_->visible() || !prop_info_) return false;
  // lock_node_ is read when the purchase calls back, not now, so a padlock set in the meantime is
  // the one hidden. The touch that started the purchase is used up either way.
  const Callback bought = Guard([this] { Bound<Node>(lock_node_.get()).Hide(); });
  RuntimeInfo::SharedEconomyManager().ConsumeEconomyForShop(static_prop()->shop_item_id(), bought, {}, GetWorldPos());
  return true;
}

void GameProp::RefreshUnlockInfo() {
  Node* padlock = lock_node_.get();
  if (!padlock || !padlock->visible() || !IsBought()) return;
  // The fade leaves the padlock transparent. Its opacity is restored once it is hidden, so that it
  // can be seen if it is shown again.
  const Callback gone = [padlock] {
    padlock->set_visible(false);
    padlock->set_opacity(kOpaque);
  };
  Actions().FadeOutNode(padlock, kPadlockFadeSeconds, act::Do(gone), true);
}

GameProp* GameProp::LockedProp() const {
  return ExistFsmEvent(kLocksProp) ? PropById(row_events().Param(kLocksProp)) : nullptr;
}

void GameProp::LockProp() const {
  GameProp* other = LockedProp();
  if (!other) return;
  other->Lock();
  Common::SharedShaderCollection().SetGreyShader(other->node());
}

// Undoes both the lock and the grey of LockProp, and makes the freed prop jump.
void GameProp::UnlockProp() const {
  GameProp* other = LockedProp();
  if (!other) return;
  Actions().JeteNode2Angle(other->node(), false, 0, true);
  other->UnLock();
  Common::SharedShaderCollection().SetSpriteShader(other->node());
}

Node* GameProp::GetFulfilSign(const Node* beside) {
  // The search starts at the parent because the mark is no child of the node, and so stays in
  // place while the prop is dragged.
  return ViewLogic::GetChild(beside ? beside->parent() : nullptr, "Image_fufil/Image_right", false);
}

void GameProp::ShowFulfilSign() const {
  Node* sign = GetFulfilSign();
  if (!sign) return;
  sign->set_visible(true);
  sign->set_z_order(kTopZOrder);
  EffectFulfilSign(sign);
}

void GameProp::EffectFulfilSign(Node* sign) {
  sign->set_scale(kSignStartScale);
  Actions().PulseNode(sign, kSignPulseScale, 1, kSignPulseSeconds, false, 0, true);
}

void GameProp::HideFuulfilSign() const { Bound<Node>(GetFulfilSign()).Hide(); }

void GameProp::event_prop_complete_logic(int /*event*/) {
  if (IsClearMonsterComplete()) {
    ShowFulfilSign();
    // Half a second on, the level would go on to what follows a finished prop; the props here have nothing after it.
    if (node()) Actions().DelayTimeFunc(node(), kCompleteDelay, [] {});
    return;
  }
  // A monster still waits for another prop to trigger it: a tip over the frame menu would tell so, and shows nothing
  // yet.
  PropTargetCountInfo info;
  GetTargetCountInfo(info);
  if (info.flag) Verify(ViewManager::SharedViewManager().GetMenuFrameView());
}

void GameProp::event_prop_ani_on_touch(int /*event*/) {
  // The row holds the number of a name, which NameById turns into the name that the listener
  // takes.
  RegisterTouchListener(NameById(row_events().Param(kTouchOnBone)));
}

// The world position only picks the side; the distance is added to the initial position. On a
// stage 1000 wide, a prop at 300 gets its initial x minus 400, while one at 500, exactly half,
// goes right by 400.
Vec2 GameProp::OffScreenPlace() const {
  const bool on_left = GetWorldPos().x < Stage::Shared().design_size().width / 2;
  return initial_pos() + Vec2(on_left ? -kOffScreenDistance : kOffScreenDistance, 0);
}

void GameProp::event_prop_enter_window(int /*event*/) {
  // A prop that started hidden has to be shown first, or it would slide in unseen.
  SetVisible(true);
  Actions().NodeIn(node(), OffScreenPlace(), initial_pos(), kSlideInDelay);
}

void GameProp::event_prop_exit_window(int /*event*/) { Actions().NodeOut(node(), OffScreenPlace()); }

void GameProp::event_prop_initial_hide(int /*event*/) {
  // Hides only on the way from ready to active. Active raises this event on each entry, and
  // without the test a prop that becomes active again after use would vanish.
  if (CameFrom(EState::kReady)) SetVisible(false);
}
