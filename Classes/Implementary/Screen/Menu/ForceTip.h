#pragma once

#include <functional>
#include <string>

#include "Classes/Implementary/Screen/Menu/ETipsCallBackType.h"
#include "Classes/Implementary/Screen/Menu/ETipsDirection.h"
#include "Classes/Implementary/Screen/Menu/ETipsHandType.h"

enum class EStringId : int;

using TipCallback = std::function<void(ETipsCallBackType)>;

// What a forced tip says and how it is answered, whatever it points at.
struct ForceTip {
  ETipsHandType hand = ETipsHandType::kTap;
  ETipsDirection direction = ETipsDirection::kBelowRight;
  // No text, no board.
  EStringId text{};
  // They replace "#" and "^" in the text.
  std::string first_insert{};
  std::string second_insert{};
  TipCallback callback{};
  // After a while, a touch outside the target answers the tip too.
  bool outside_allowed = false;
  // The host on the board smiles, or looks worried.
  bool cheerful = true;
};
