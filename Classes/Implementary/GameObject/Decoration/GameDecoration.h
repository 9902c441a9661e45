#pragma once

#include <vector>

#include "Classes/Implementary/GameObject/GameObject.h"

class DecorateInfo;

// One upgradable decoration on a chapter's background: its pictures at the current level, its level marks and the
// marker that recommends it for the next upgrade.
class GameDecoration : public GameObject {
 public:
  GameDecoration();
  static GameDecoration* Create();

  virtual void InitDecoration(int decoration_id, engine::Node* node, bool capture);
  DecorateInfo* decoratation_info() const { return info_; }
  void Reset();
  void RefreshDecorationRes();
  void RefreshText();
  void SetDecorationTouch(bool touchable);
  void SetRecommendVisible(bool visible);
  // The first picture that wears the recommend marker.
  engine::Widget* GetRecommendDecorationWidget() const;
  engine::Widget* GetOneDecorationWidget() const;

 private:
  std::vector<engine::ImageView*> pictures() const;
  void RefreshLevelMarks(engine::Node* picture) const;
  void ListenForTaps(engine::Widget& picture);

  DecorateInfo* info_ = nullptr;
};
