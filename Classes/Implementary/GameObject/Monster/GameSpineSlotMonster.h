#pragma once

#include "Classes/Implementary/Data/Ids/ETextureId.h"
#include "Classes/Implementary/GameObject/Monster/GameMonster.h"

enum class EAniFramesEventId : int;

// One slot of a skeleton. A hit makes an attachment appear in it, and that appearance gives the prop the start, sign
// and end of the hit, as an animation's frames would. It is never done.
class GameSpineSlotMonster : public GameMonster {
 public:
  static GameSpineSlotMonster* Create() { return engine::Make<GameSpineSlotMonster>(); }

  // Reads the slot's name; until then the monster works on no slot.
  void RefreshSlot();
  const std::string& slot_name() const { return slot_name_; }

  engine::Vec2 GetWorldPos() const override;
  engine::Vec2 GetWorldPosAR() const override { return GetWorldPos(); }
  engine::Rect GetObjAreaInWorld() const override;
  bool OnCollision(GamePositiveObject* positive) override { return OnHit(positive); }
  bool OnActionMoment() override;
  bool OnDoneMoment() override { return false; }
  bool OnHitMoment() override;
  using GameMonster::OnHitEvent;
  void OnHitEvent(const std::string& frame_name) override;
  bool IsMonsterStateComplete(const GameProp* /*prop*/) const override { return IsAppear(); }
  bool register_fsm() override;

  bool IsAttachmentSelect() const { return ExistFsmEvent(EMonsterEvent::kAttachmentBySkin); }
  // Appends the string ids of the attachments' names to `ids`.
  void GetAttachmentIds(std::vector<int>& ids) const;
  // The length of the row's attachment list, its event id included; 0 without one.
  int GetAttachmentSize() const;
  // Reads the role that the monster is assigned to. No role takes a monster over, so there is nothing to hand it.
  void HandleActiveByAssignedRole() const;
  bool IsAppear() const;
  bool IsAppear(int index) const;
  void Appear(int index);
  void Disappear();
  // A slot wears no cloth or makeover of its own: each reads the outfit the monster has been given, and changes
  // nothing.
  void DressupForCloth() const;
  void DressdownForCloth() const;
  void DressupForMakeover() const;
  void DressdownForMakeover() const;
  void ChangeMakeoverOffset(int offset) const;
  bool ReplaceSkin(ETextureId id);
  bool ReplaceSkin(const std::string& file);

 private:
  bool HasSlot() const;
  // A slot is dressed by the hit's attachment, not by a cell: these only check their events, as registering them does.
  void monster_dressup(int /*event*/) {}
  void monster_dressdown(int /*event*/) {}
  // Empty when there is no such attachment.
  std::string AttachmentName(int index) const;
  void OnHitFrame(EAniFramesEventId frame);
  void AnimateSlot();

  std::string slot_name_;
};
