#pragma once

#include <algorithm>
#include <array>

#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Implementary/Screen/Menu/ETipsDirection.h"

// A booster that is taken into a level, with the three tutorials that teach it.
struct PropTutors {
  EFunctionPropId prop;
  // Takes a free one from the shop.
  ETutorId get;
  // Attaches it to the coming level.
  ETutorId attach;
  // Recommends it after repeated failures.
  ETutorId advise;
  // Where the hand lies at the booster's button, and at its row in the shop.
  ETipsDirection hand_at_button;
  ETipsDirection hand_in_shop;
};

// In the order in which they are offered.
inline constexpr auto kPropTutors = [] {
  using enum ETutorId;
  using enum ETipsDirection;
  using Prop = EFunctionPropId;
  return std::to_array<PropTutors>({
      {Prop::kDoubleFoodIncome, kGetDoubleIncome, kAttachDoubleIncome, kAdviseDoubleIncome, kBelowRight, kAboveRight},
      {Prop::kNoCookFailed, kGetNoScorch, kAttachNoScorch, kAdviseNoScorch, kBelowRight, kBelowLeft},
      {Prop::kMomentCookFinish, kGetInstantCook, kAttachInstantCook, kAdviseInstantCook, kBelowLeft, kBelowRight},
      {Prop::kComboSlowly, kGetSlowCombo, kAttachSlowCombo, kAdviseSlowCombo, kBelowLeft, kBelowRight},
      {Prop::kSubmitFoodHelper, kGetAutoServe, kAttachAutoServe, kAdviseAutoServe, kBelowLeft, kBelowRight},
  });
}();

// Null for a tutorial that teaches none of them.
inline const PropTutors* FindPropTutors(ETutorId id) {
  const auto* const found = std::ranges::find_if(
      kPropTutors, [id](const PropTutors& row) { return id == row.get || id == row.attach || id == row.advise; });
  return found != kPropTutors.end() ? found : nullptr;
}
