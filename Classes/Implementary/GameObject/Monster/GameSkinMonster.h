#pragma once

#include "Classes/Implementary/GameObject/Monster/GameMonster.h"

// A picture that cells props dress and undress. It takes every touch, but is never dragged.
class GameSkinMonster : public GameMonster {
 public:
  static GameSkinMonster* Create() { return engine::Make<GameSkinMonster>(); }

  void InitMonster(EGameMonsterType type, engine::Node* node, bool capture) override;
  void CopyFrom(engine::Ref* other) override;
  bool register_fsm() override;
  bool UserTouchBegin(int /*touch_id*/, engine::Vec2 /*location*/) override { return true; }
  bool UserTouchMove(int /*touch_id*/, engine::Vec2 /*location*/) override { return false; }
  bool UserTouchEnd(int /*touch_id*/, engine::Vec2 /*location*/) override { return false; }

 private:
  void monster_dressup(int event);
  void monster_dressdown(int event);
};
