#pragma once

#include <vector>

#include "Classes/Implementary/GameObject/Decoration/GameDecoration.h"

// The decorations of the selected chapter, filled by the background view.
class DecorationCollection : public engine::Ref {
 public:
  // Always builds those of the selected chapter.
  bool InitGameDecorations(int chapter_id);
  void ClearGameDecorations();
  // Both return the number of decorations.
  int DecorationsClear();
  int UpdateRecommendFlag();

  std::vector<GameDecoration*> game_decorations() const;
  GameDecoration* game_decoration(int decoration_id) const;
  GameDecoration* game_decoration_for_index(int index) const;
  GameDecoration* current_game_decoration() const { return current_; }
  void set_current_game_decoration(GameDecoration* decoration) { current_ = decoration; }

 private:
  GameDecoration* current_ = nullptr;
  std::vector<engine::RefPtr<GameDecoration>> decorations_;
};
