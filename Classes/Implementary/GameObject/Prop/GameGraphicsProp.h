#pragma once

#include "Classes/Implementary/GameObject/Prop/GameHandlerProp.h"

class GameGraphicsMonster;

// A brush or a sponge: once it has hit a graphics monster, dragging it paints or wipes along its tip.
// The collection makes none; a level that wants one creates, binds and holds it.
class GameGraphicsProp : public GameHandlerProp {
 public:
  static GameGraphicsProp* Create() { return engine::Make<GameGraphicsProp>(); }

  void GoPos(engine::Vec2 pos) override;
  bool UserTouchBegin(int touch_id, engine::Vec2 location) override;
  bool UserTouchMove(int touch_id, engine::Vec2 location) override;
  bool UserTouchEnd(int touch_id, engine::Vec2 location) override;
  bool OnTouchMoment() override;
  using GameHandlerProp::OnTouchEvent;
  void OnTouchEvent(engine::EMovementEvent event) override;
  void CollisionTargetComplete(GameNegativeObject* target) override;

  // Wipes the drawings that the row names, slowly, and locks the tool.
  void ClearOverlayGraphics();

 private:
  void ChangeGraphicsBoard() const;
  // The canvases that the prop paints follow the finger from its press to its lift.
  void TouchDrawBegin(engine::Vec2 finger) const;
  void TouchDrawMove(engine::Vec2 finger) const;
  void TouchDrawEnd() const;
  void ForEachCanvas(const std::function<void(GameGraphicsMonster&, bool brush)>& operation) const;
  engine::Vec2 TipAt(engine::Vec2 finger) const;
  void CheckMoveRange();
};
