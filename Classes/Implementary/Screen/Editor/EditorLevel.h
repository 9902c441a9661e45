#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// The developer's editor of the level table.
class EditorLevel : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  // Its tag is the level up to which the preview counts the chapter as played.
  engine::Node* node_level_mission_progress() const;
};
