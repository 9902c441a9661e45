#pragma once

#include "Classes/Implementary/GameObject/Monster/GameMonster.h"

// A monster that shows only through a window the size of a prop (or, inverted, everywhere else). The prop carries the
// window about; when it hits the monster, that jumps onto it.
class GameInvisibilityMonster : public GameMonster {
 public:
  static GameInvisibilityMonster* Create() { return engine::Make<GameInvisibilityMonster>(); }

  bool register_fsm() override;
  void Active() override;
  void Clear() override;
  bool OnIdleMoment() override;
  bool OnActionMoment() override;
  bool OnCollision(GamePositiveObject* positive) override { return OnHit(positive); }
  bool OnHitMoment() override;
  using GameMonster::OnHitEvent;
  void OnHitEvent(const std::string& frame_name) override;
  // The picture is the first child of the monster's node.
  void RefreshImgRes(int res_id) override;

  void UpdatePos(engine::Vec2 world_point);
  void SetStencilVisible(bool visible) { stencil_node_.SetVisible(visible); }
  // Unbound until the first activation has built the window.
  GameObject& stencil_node() { return stencil_node_; }

 private:
  engine::Node* FindPicture() const;
  void event_monster_init_invisibility_stencil(int event);
  void InitClippingNodeForRect(engine::Node& picture, const engine::Rect& area, bool inverted);
  void InitClippingNodeForOval(engine::Node& picture, const engine::Rect& area, int points, bool inverted);
  void InitClippingNode(engine::Node& picture, const std::vector<engine::Vec2>& outline, engine::Vec2 place,
                        bool inverted);

  GameObject stencil_node_;
};
