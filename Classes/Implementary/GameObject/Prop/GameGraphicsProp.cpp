#include "Classes/Implementary/GameObject/Prop/GameGraphicsProp.h"

#include "Classes/Implementary/Data/Static/StaticProp.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Classes/Implementary/GameObject/Monster/GameGraphicsMonster.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Animation/EMovementEvent.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"

using namespace engine;
using enum EPropEvent;

namespace {

constexpr auto At = EventList<EPropEvent>::At;
// The parameters of the draw and change-board entries.
constexpr int kCanvasParam = 1;
constexpr int kBrushParam = 2;
constexpr int kPictureParam = 3;

GameGraphicsMonster* CanvasById(int id) {
  GameMonster* monster = field::MonsterById(id);
  auto* canvas = dynamic_cast<GameGraphicsMonster*>(monster);
  // A missing one has been logged already.
  Verify(!monster || canvas);
  return canvas;
}

}  // namespace

// The finger moves the tool after the touch hooks have run, so this is where the range can hold.
void GameGraphicsProp::GoPos(Vec2 pos) {
  GameHandlerProp::GoPos(pos);
  if (is_fcous()) CheckMoveRange();
}

// The node moves by the shift that brings the active area into range. Setting the node's corner on the area's corner
// instead would be right only for an area as large as the node: a tip smaller than the tool would put the tool off
// the finger, and its tip past the range, by the tip's offset.
void GameGraphicsProp::CheckMoveRange() {
  if (!node() || !node()->parent()) return;
  node()->set_position(node()->parent()->ConvertToNodeSpace(GetWorldPosAR() + ShiftIntoRange(GetObjAreaInWorld())));
}

bool GameGraphicsProp::UserTouchBegin(int touch_id, Vec2 location) {
  if (!GameHandlerProp::UserTouchBegin(touch_id, location)) return false;
  TouchDrawBegin(location);
  return true;
}

bool GameGraphicsProp::UserTouchMove(int touch_id, Vec2 location) {
  if (!GameHandlerProp::UserTouchMove(touch_id, location)) return false;
  if (IsOnControl()) {
    HandleCheckTarget();
  } else if (IsOnHit()) {
    TouchDrawMove(location);
  }
  return true;
}

bool GameGraphicsProp::UserTouchEnd(int touch_id, Vec2 location) {
  if (!GameHandlerProp::UserTouchEnd(touch_id, location)) return false;
  TouchDrawEnd();
  // A canvas never reports back, and a target still marked as touched could not be painted a second time.
  for (PropTargetInfo& target : targets_info()) target.is_collision = false;
  return true;
}

void GameGraphicsProp::TouchDrawBegin(Vec2 finger) const {
  ForEachCanvas([tip = TipAt(finger)](GameGraphicsMonster& canvas, bool brush) {
    canvas.SetBrushOrEraser(brush);
    canvas.set_is_draw(true);
    canvas.set_draw_touch_last_pos(tip);
  });
}

void GameGraphicsProp::TouchDrawMove(Vec2 finger) const {
  ForEachCanvas([tip = TipAt(finger)](GameGraphicsMonster& canvas, bool) { canvas.DrawBoard(tip); });
}

void GameGraphicsProp::TouchDrawEnd() const {
  ForEachCanvas([](GameGraphicsMonster& canvas, bool) { canvas.set_is_draw(false); });
}

bool GameGraphicsProp::OnTouchMoment() {
  if (!GameHandlerProp::OnTouchMoment()) return false;
  ChangeGraphicsBoard();
  return true;
}

void GameGraphicsProp::OnTouchEvent(EMovementEvent event) {
  GameHandlerProp::OnTouchEvent(event);
  if (event == EMovementEvent::kStart) ShowPropTips();
}

void GameGraphicsProp::CollisionTargetComplete(GameNegativeObject* target) {
  GameHandlerProp::CollisionTargetComplete(target);
  PropTargetInfo* entry = FindTarget(target);
  if (entry && static_cast<GameMonster*>(target)->IsHitDone()) entry->is_clear = true;
}

void GameGraphicsProp::ChangeGraphicsBoard() const {
  for (const std::vector<int>& entry : events().Entries(kChangesBoard)) {
    if (GameGraphicsMonster* canvas = CanvasById(At(entry, kCanvasParam)))
      canvas->ChangeGraphicsBoard(At(entry, kPictureParam), Utils::toBoolFromInt(At(entry, kBrushParam)));
  }
}

void GameGraphicsProp::ForEachCanvas(const std::function<void(GameGraphicsMonster&, bool brush)>& operation) const {
  for (const EPropEvent event : {kDrawsOn, kChangesBoard}) {
    for (const std::vector<int>& entry : events().Entries(event)) {
      GameGraphicsMonster* canvas = CanvasById(At(entry, kCanvasParam));
      if (canvas && canvas->ExistFsmEvent(EMonsterEvent::kBoard))
        operation(*canvas, Utils::toBoolFromInt(At(entry, kBrushParam)));
    }
  }
}

Vec2 GameGraphicsProp::TipAt(Vec2 finger) const {
  if (!node() || !handler_row()) return finger;
  return finger - node()->content_size().vec() * node()->anchor_point() + handler_row()->trigger_range().center();
}

void GameGraphicsProp::ClearOverlayGraphics() {
  if (!ExistFsmEvent(kWipesDrawing)) return;
  for (const int id : events().EveryParam(kWipesDrawing)) {
    if (GameGraphicsMonster* canvas = CanvasById(id)) canvas->ClearBoardSlowly();
  }
  set_is_lock(true);
}
