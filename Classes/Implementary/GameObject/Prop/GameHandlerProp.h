#pragma once

#include "Classes/Implementary/Data/Enums/EItemAniType.h"
#include "Classes/Implementary/GameObject/Prop/GameProp.h"

class StaticHandlerProp;

// What the lively and the graphics prop share: a handler row, which gives them their animations, the area that
// collides, and the range that they may be dragged in.
class GameHandlerProp : public GameProp {
 public:
  void InitProp(EGamePropType type, engine::Node* node, engine::Node* lock_node, bool capture) override;
  engine::Rect GetObjAreaInWorld() const override;
  bool OnTouchMoment() override;
  // The handler row lists events too.
  bool ExistFsmEvent(EPropEvent event) const override { return events().Has(event); }

  EAniId on_idle_ani_id() const override { return ani_id(EItemAniType::kIdle); }
  EAniId on_touch_ani_id() const override { return ani_id(EItemAniType::kTouch); }
  EAniId on_trigger_ani_id() const override { return ani_id(EItemAniType::kTrigger); }
  EAniId on_hit_ani_id() const override { return ani_id(EItemAniType::kHit); }
  EAniId on_release_ani_id() const override { return ani_id(EItemAniType::kRelease); }
  EAniId on_done_ani_id() const override { return ani_id(EItemAniType::kDone); }

  // The developer's outline of the area that collides, added once, and only under the developer's flag.
  void HandlerPropDebug();
  void ShowDebug() const { SetDebugVisible(true); }
  void HideDebug() const { SetDebugVisible(false); }
  // The tips of a held prop belong over the frame menu; they show nothing yet, but a missing menu is made known.
  void ShowPropTips() const;
  // Nothing was shown by ShowPropTips, so there is nothing to take away.
  void HidePropTips() const {}
  void OnReleaseEvent(engine::EMovementEvent event) override;

 protected:
  const StaticHandlerProp* handler_row() const;
  const StaticEvent* kind_row() const override;
  // How far `area` has to move to lie in the row's range; its lower left corner has priority.
  engine::Vec2 ShiftIntoRange(const engine::Rect& area) const;

 private:
  EAniId ani_id(EItemAniType type) const;
  void SetDebugVisible(bool visible) const;
};
