#pragma once

#include <string>

#include "Classes/Implementary/GameObject/Prop/GameProp.h"

// A cell of a wardrobe: it puts its outfit on the monster it targets, and may undress others, reset other cells and
// swap groups of props. Triggered or hit, it passes through its states by itself and ends active.
class GameCellsProp : public GameProp {
 public:
  static constexpr int kNoOutfit = -1;

  static GameCellsProp* Create() { return engine::Make<GameCellsProp>(); }

  void InitProp(EGamePropType type, engine::Node* node, engine::Node* lock_node, bool capture) override;
  void CopyFrom(engine::Ref* other) override;
  void Active() override;
  void Clear() override;
  bool UserTouchBegin(int touch_id, engine::Vec2 location) override;
  bool UserTouchMove(int touch_id, engine::Vec2 location) override;
  bool UserTouchEnd(int touch_id, engine::Vec2 location) override;
  bool UserTouchCancelled(int touch_id, engine::Vec2 location) override;
  void state_on_trigger_enter(BaseState* /*state*/) override { Request(EState::kOnHit); }
  void state_on_hit_enter(BaseState* /*state*/) override { Request(EState::kDone); }
  void state_done_enter(BaseState* state) override;
  bool register_fsm() override;
  void SetPropTargetsDisplay(bool show) override;
  void ResetSlotTarget() override;
  // The dress-up row lists events too.
  bool ExistFsmEvent(EPropEvent event) const override { return events().Has(event); }

  // An outfit is a picture id; 0 takes the old one off. A sub index of -1 does nothing.
  void DressUp(int outfit, int sub_index, bool with_effects);
  void DressDown();
  void DressupDefault();
  int GetDefaultDressupIndex() const { return own_events().Param(EPropEvent::kDefaultIndex); }
  GameMonster* GetOneTarget() const;
  // Puts the monsters that this cell dresses into `monsters`, giving each the outfit when `set`; answers how many.
  int GetDressupMonster(std::vector<GameMonster*>& monsters, int outfit, bool set) const;
  // Appends the target's slot, and an empty attachment when there is no outfit to show.
  void GetDressupMonsterSlotAttachmentInfo(int outfit, std::vector<std::string>& slots,
                                           std::vector<std::string>& attachments) const;
  // This cell's outfit combined with that of each linked cell, as one index each.
  std::vector<int> UpdateSwitchProp() const;
  void SetSelect(bool selected) const;
  // The skin tips show nothing, so their step has only to stop itself.
  void SchedulerSkinTips(float dt);
  bool IsDress() const { return current_icon_index_ != kNoOutfit; }
  bool IsNeedRemove() const { return own_events().Has(EPropEvent::kNeedsRemoving); }
  // A cell holds no list of icons of its own, so it has no chosen icon, sub icon or skin cell to give.
  int GetCurIconId() const { return kNoOutfit; }
  int GetCurSubIcon(int /*index*/) const { return 0; }
  engine::Node* GetCurSkinCell() const { return nullptr; }
  // Nothing limits a cell's use, and its icons have no locks or choice of their own to refresh.
  bool IsCellPropLimit() const { return false; }
  void RefreshSubItemLockInfo() {}
  void OnSelectIcon() {}
  int current_icon_index() const { return current_icon_index_; }
  void set_current_icon_index(int outfit) { current_icon_index_ = outfit; }

  // Shows one prop of the row's group and hides the rest.
  void ChangeItem(int index) const;
  // Shows and hides the props that the row pairs.
  void ChangeItem() const;
  void ChangeItemDefault() const;
  // Keeps in `items`, in their order, only those that `reference` holds too.
  static void RemoveSameElement(std::vector<int>& items, const std::vector<int>& reference);

 private:
  const StaticEvent* kind_row() const override;
  // One id means different things in the two rows, so each is read by itself.
  EventList<EPropEvent> own_events() const { return EventList<EPropEvent>(kind_row()); }
  // A level's sub-menu changes the monster's look; the cell has no work of its own for it.
  virtual void event_submenu_change_monster_res() {}

  int current_icon_index_ = kNoOutfit;
};
