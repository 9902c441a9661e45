#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// The developer's editor of the growth labels and solutions.
class EditorGrowth : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;
};
