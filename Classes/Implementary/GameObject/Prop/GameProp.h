#pragma once

#include <functional>
#include <vector>

#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/GameObject/GamePositiveObject.h"
#include "Classes/Implementary/GameObject/Monster/EGameMonsterType.h"
#include "Classes/Implementary/GameObject/Monster/EventList.h"
#include "Classes/Implementary/GameObject/Prop/EGamePropType.h"
#include "Classes/Implementary/GameObject/Prop/EPropEvent.h"

class GameMonster;
class PropInfo;
class StaticProp;
enum class EItemSoundType : int;

// One target of a prop. Only monsters are ever collided with.
struct PropTargetInfo {
  void Reset() { is_collision = is_clear = false; }

  EGameObjectType type;
  int id;
  bool is_collision = false;  // in contact now
  bool is_clear = false;      // finished for this prop
};

// The count tips' tally of a prop's targets: `count` of `total` are done.
struct PropTargetCountInfo {
  int count = 0;
  int total = 0;
  bool flag = false;  // some target has to be triggered by another prop
};

// A tool that the player presses, drags onto monsters and lets go of. Each of its reactions is switched on by an event
// that its table rows list. It knows its targets, may be locked behind a purchase, and shows a check mark when its
// work is done.
class GameProp : public GamePositiveObject {
 public:
  GameProp();

  // The node may be a widget or a bone animation; `lock_node`, which may be null, is the padlock drawn over it.
  virtual void InitProp(EGamePropType type, engine::Node* node, engine::Node* lock_node, bool capture);
  void CopyFrom(engine::Ref* other) override;
  void Ready() override;
  void Active() override;
  void Clear() override;
  virtual void Sleep() { SetVisible(false); }
  virtual void Awake();

  EGamePropType item_type() const { return item_type_; }
  // The id of its row, by which events name it.
  int id() const { return static_cast<int>(item_type_) + 1; }
  PropInfo* prop_info() const { return prop_info_; }
  const StaticProp* static_prop() const;
  // The monster of that collection index, and its parts; each null when it lacks them.
  static GameMonster* monster_widget(EGameMonsterType type);
  static engine::ImageView* monster_img(EGameMonsterType type);
  static engine::Widget* monster_ui(EGameMonsterType type);
  static engine::Armature* monster_ani(EGameMonsterType type);
  void set_lock_node(engine::Node* lock_node);

  // Those of its kind's own row come before those of the prop row.
  EventList<EPropEvent> events() const;
  // The prop row alone, which holds the parameters of the events that every prop shares.
  EventList<EPropEvent> row_events() const;
  // The kinds widen it to their own row.
  virtual bool ExistFsmEvent(EPropEvent event) const { return row_events().Has(event); }
  void HandleFsmEvent(EPropEvent event);
  bool register_fsm() override;
  void state_done_enter(BaseState* state) override;

  bool UserTouchBegin(int touch_id, engine::Vec2 location) override;
  bool UserTouchMove(int touch_id, engine::Vec2 location) override;
  bool UserTouchEnd(int touch_id, engine::Vec2 location) override;
  bool UserTouchCancelled(int touch_id, engine::Vec2 location) override;
  bool OnTouchMoment() override;
  bool OnHitMoment() override;
  bool OnTriggerMoment() override;
  bool OnReleaseMoment() override;
  void OnReleaseEvent(engine::EMovementEvent event) override;
  void OnReleaseEvent() override;
  void PlaySound(EItemSoundType type) const;
  // The held prop and its parent draw over everything until it is let go.
  void OnTouchUpdateZOrder();
  void OnReleaseUpdateZOrder();
  // Both end in OnRelease.
  void GlideHomeAndRelease();
  void JumpHomeAndRelease();

  // Targets.
  void InitTargetsInfo();
  void ClearTargetsInfo() { targets_info_.clear(); }
  int ResetTargetsInfo();
  void ResetTargetInfo(EGameObjectType type, int id);
  PropTargetInfo* GetTargetInfo(EGameObjectType type, int id);
  bool AddTargetInfo(EGameObjectType type, int id);
  bool RemoveTargetInfo(EGameObjectType type, int id);
  // The first target that the prop has newly come into contact with, marked so; null when there is none.
  PropTargetInfo* CheckTarget();
  void HandleCheckTarget();
  void HandleCheckTarget(const PropTargetInfo& target);
  bool IsPropCheckOnHit() const { return ExistFsmEvent(EPropEvent::kHitOnContact); }
  bool IsPropCheckOnTrigger() const { return ExistFsmEvent(EPropEvent::kTriggerOnContact); }
  void CollisionTargetComplete(GameNegativeObject* target) override;
  // Only cells props dress and undress their targets.
  virtual void SetPropTargetsDisplay(bool /*show*/) {}
  // Each kind then resets its slot monsters in its own way.
  virtual void ResetSlotTarget();

  // Progress.
  virtual bool IsClearMonsterComplete() const;
  bool IsPropComplete() const { return IsClearMonsterComplete(); }
  virtual bool IsAwakeItemComplete() const { return true; }
  bool IsOneTargetClear() const { return CountTargetsClear() > 0; }
  bool IsOnlyOneTargetClear() const { return CountTargetsClear() == 1; }
  bool IsSlotTargetAllClear() const;
  // When it is not, the prop that has to be used first jumps.
  bool IsConditionPropComplete();
  bool CheckBlocked() const;
  // Zeroes `info` first.
  void GetTargetCountInfo(PropTargetCountInfo& info) const;
  // The monster that the count tips would point at: the first that is not finished, where a slot that already shows
  // the chosen attachment counts as finished. Null without the row's tips, or when all are done. The tips show nothing
  // yet.
  const PropTargetInfo* EnterMonsterCountTips() const;
  // The count tips show nothing, so leaving them only asks whether the row has them.
  void ExitMonsterCountTips() const { ExistFsmEvent(EPropEvent::kCountTips); }
  // The props here show no tips of their own on a touch, and so hide none on the release.
  void OnTouchShowTips() {}
  void OnReleaseHideTips() {}

  // The padlock. A touch on a locked prop offers to buy it.
  bool CheckPropLock();
  // Hides the padlock of an item that the player has already bought.
  void SetLockInfo();
  void RefreshUnlockInfo();
  // These two act on the prop that this one's row names.
  void LockProp() const;
  void UnlockProp() const;

  // The check mark is "Image_fufil/Image_right" beside the node.
  static engine::Node* GetFulfilSign(const engine::Node* beside);
  engine::Node* GetFulfilSign() const { return GetFulfilSign(node()); }
  void ShowFulfilSign() const;
  static void EffectFulfilSign(engine::Node* sign);
  void HideFuulfilSign() const;

 protected:
  // The second row, which each kind has of its own.
  virtual const StaticEvent* kind_row() const = 0;
  virtual void event_prop_complete_logic(int event);
  // What a level's menu, room, condition and link props do on these events; the props here have no work of their own
  // for them.
  virtual void event_menu_complete_logic(int /*event*/) {}
  virtual void event_room_complete_logic(int /*event*/) {}
  virtual void event_condition_prop(int /*event*/) {}
  virtual void event_link_prop(int /*event*/) {}
  // Runs `handler` whenever the event is raised, if the prop lists it.
  template <typename Self>
  void Listen(EPropEvent event, void (Self::*handler)()) {
    AddEventHandler(event, [self = static_cast<Self*>(this), handler](int) { (self->*handler)(); });
  }
  // The same for a handler that is handed the event's id.
  template <typename Self>
  void Listen(EPropEvent event, void (Self::*handler)(int)) {
    AddEventHandler(event, std::bind_front(handler, static_cast<Self*>(this)));
  }
  void HandleFsmEvents(std::initializer_list<EPropEvent> raised);
  bool CameFrom(EState state) const;
  std::vector<PropTargetInfo>& targets_info() { return targets_info_; }
  const std::vector<PropTargetInfo>& targets_info() const { return targets_info_; }
  // Null for an entry of another kind.
  static GameMonster* MonsterOf(const PropTargetInfo& target);
  // Null unless the object is one of the prop's monsters.
  PropTargetInfo* FindTarget(const GameNegativeObject* object);
  bool AreAllTargetsClear() const;

 private:
  void AddEventHandler(EPropEvent event, std::function<void(int)> handler);
  int CountTargetsClear() const;
  bool IsBought() const;
  // The prop that this one's row locks and unlocks; null without one.
  GameProp* LockedProp() const;
  engine::Vec2 OffScreenPlace() const;

  void event_prop_ani_on_touch(int event);
  void event_prop_enter_window(int event);
  void event_prop_exit_window(int event);
  void event_prop_initial_hide(int event);

  engine::WeakPtr<engine::Node> lock_node_;
  EGamePropType item_type_ = EGamePropType::kNone;
  PropInfo* prop_info_ = nullptr;
  std::vector<PropTargetInfo> targets_info_;
};
