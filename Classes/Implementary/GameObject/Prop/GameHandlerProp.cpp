/*
 * Supplies a draggable prop with what its handler row says: animations, colliding area and
 * permitted range. Every read goes through handler_row, which is null without prop info, and each
 * reader then falls back to no animation, the base area or no shift. The debug outline is a tagged
 * child of the node, added by InitProp and made visible at the touch moment.
 */
#include "Classes/Implementary/GameObject/Prop/GameHandlerProp.h"

#include "Classes/Implementary/Data/Dynamic/Profile/PropInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/StaticProp.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Animation/EMovementEvent.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"

using namespace engine;

namespace {

constexpr int kDebugTag = 4325435;

// The shift that brings [low, high] inside the range. One wider than the range keeps its low edge on the range's:
// pulled back by its high edge alone, it would leave the range on the other side and jump between the two.
float ShiftInto(float low, float high, float range_low, float range_high) {
  if (low < range_low) return range_low - low;
  // In the range 0 to 100, an area from 90 to 120 gets max(-20, -90) = -20 and ends at 100. One
  // from 10 to 130 is too wide: max(-30, -10) = -10 puts its low edge on 0.
  return high > range_high ? std::max(range_high - high, range_low - low) : 0;
}

}  // namespace

void GameHandlerProp::InitProp(EGamePropType type, Node* node, Node* lock_node, bool capture) {
  GameProp::InitProp(type, node, lock_node, capture);
  HandlerPropDebug();
}

void GameHandlerProp::HandlerPropDebug() {
  // Finding the tag means that the node has its outline, so binding the same node again adds no
  // second one.
  if (!node() || node()->GetChildByTag(kDebugTag)) return;
  if (Node* outline = field::AddDebugArea(*this, Color::kBlue)) outline->set_tag(kDebugTag);
}

void GameHandlerProp::ShowPropTips() const { Verify(ViewManager::SharedViewManager().GetMenuFrameView()); }

void GameHandlerProp::OnReleaseEvent(EMovementEvent event) {
  GameProp::OnReleaseEvent(event);
  if (event == EMovementEvent::kComplete) HidePropTips();
}

const StaticHandlerProp* GameHandlerProp::handler_row() const {
  return prop_info() ? prop_info()->static_handler_prop() : nullptr;
}

const StaticEvent* GameHandlerProp::kind_row() const { return handler_row(); }

EAniId GameHandlerProp::ani_id(EItemAniType type) const {
  return handler_row() ? handler_row()->ani_id(type) : EAniId::kNone;
}

Rect GameHandlerProp::GetObjAreaInWorld() const {
  const Rect trigger = handler_row() ? handler_row()->trigger_range() : Rect();
  // An unset trigger range means the base area. Otherwise its origin is an offset from the prop's
  // world position: (-10, 20) at (200, 300) starts the area at (190, 320).
  return trigger == Rect() ? GameProp::GetObjAreaInWorld() : Rect(GetWorldPosAR() + trigger.origin, trigger.size);
}

bool GameHandlerProp::OnTouchMoment() {
  if (!GameProp::OnTouchMoment()) return false;
  // The lock is lifted only when the base accepts the moment.
  set_is_lock(false);
  ShowDebug();
  return true;
}

Vec2 GameHandlerProp::ShiftIntoRange(const Rect& area) const {
  if (!handler_row()) return {0, 0};
  const Rect range = handler_row()->move_range();
  // Each axis is shifted by itself, so an area out of range sideways keeps its height.
  return {ShiftInto(area.min_x(), area.max_x(), range.min_x(), range.max_x()),
          ShiftInto(area.min_y(), area.max_y(), range.min_y(), range.max_y())};
}

void GameHandlerProp::SetDebugVisible(bool visible) const {
  if (Node* outline = node() ? node()->GetChildByTag(kDebugTag) : nullptr) outline->set_visible(visible);
}
