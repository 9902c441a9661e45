#pragma once

#include <source_location>
#include <span>
#include <string>

#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorStepIndex.h"
#include "Classes/Implementary/Screen/Menu/ETipsCallBackType.h"
#include "Classes/Implementary/Screen/Menu/ETipsDirection.h"
#include "Classes/Implementary/Screen/Menu/ETipsHandType.h"
#include "Engine/Base/Callback.h"
#include "Engine/Base/Geometry.h"

namespace engine {
class Node;
}

// How many times its target's size a step's box is. Most targets take the usual box; a large button takes a snug one,
// and a small target, or one whose surroundings matter, a roomy or a wide one.
inline constexpr float kTargetBoxScale = 1.5f;
inline constexpr float kSnugBoxScale = 1.2f;
inline constexpr float kRoomyBoxScale = 2;
inline constexpr float kWideBoxScale = 2.5f;

// One step of a tutorial, ready to show. With neither a node nor a box it is a tip of text alone.
struct TutorStep {
  ETutorId tutorial = ETutorId::kNone;
  ETipsHandType hand = ETipsHandType::kTap;
  ETipsDirection direction = ETipsDirection::kBelowRight;
  // No text, no board.
  EStringId text{};
  // They replace "#" and "^" in the text.
  std::string first_insert{};
  std::string second_insert{};
  // The host on the board smiles, or looks worried.
  bool cheerful = true;
  // Seconds from the player's touch to the next step.
  float delay = 0;
  // Makes the hole in the node's own outline.
  engine::Node* node = nullptr;
  engine::Rect box{};
  engine::Rect second_box{};
  bool double_tap = false;
  // What touching the target does.
  engine::Callback action{};
  // Where the step was asked for: a target object that is missing is logged there.
  std::source_location shown_at{};

  // Points at `target`, with a box `factor` times its size. False, and no change, when there is none.
  bool PointAt(const engine::Node* target, engine::Vec2 factor, engine::Callback touch_action = {});
  bool PointAt(const engine::Node* target, float factor, engine::Callback touch_action = {}) {
    return PointAt(target, engine::Vec2(factor), std::move(touch_action));
  }
};

// A line of the step script.
struct TutorStepRow {
  ETutorStepIndex step;
  EStringId text;
  // kUnchanged for no hand.
  ETipsDirection hand;
  float delay;
  // Finds the target on the present screen and sets what touching it does. Null for text alone.
  void (*aim)(TutorStep& step);
  bool cheerful = true;
};

std::span<const TutorStepRow> PlayTutorSteps();
std::span<const TutorStepRow> MapTutorSteps();

engine::Rect BoxAround(engine::Vec2 centre, engine::Size size);
// The oval that shows a box: as wide as its longer side, and a little flat.
engine::Rect HoleFor(const engine::Rect& box);
