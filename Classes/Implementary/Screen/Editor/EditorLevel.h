#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// The developer's editor of the level table.
class EditorLevel : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;
};
