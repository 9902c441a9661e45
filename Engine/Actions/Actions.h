#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Base/Callback.h"
#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

// The steps that tweens are written in. Each function returns a new auto-released action:
//
//   using namespace engine::act;
//   node->RunAction(Sequence(Delay(0.2f),
//                            Together(MoveBy(0.3f, {0, 40}, ease::kSineOut), FadeOut(0.3f)),
//                            Do(done)));
//
// Times are seconds and come first, eases come last. Angles are degrees, clockwise; opacities run from 0 to 255.
// A tween reads its start value when its turn comes, and ends exactly on its target.
namespace engine::act {

namespace ease = engine::ease;

// One after the other. A null member ends the list.
Action* Sequence(const std::vector<Action*>& steps);
// All at once, for as long as the longest. A null member ends the list.
Action* Together(const std::vector<Action*>& members);
Action* Repeat(int times, Action* action);
Action* Forever(Action* action);

template <std::convertible_to<Action*>... Rest>
Action* Sequence(Action* first, Rest... rest) {
  return Sequence(std::vector<Action*>{first, rest...});
}
template <std::convertible_to<Action*>... Rest>
Action* Together(Action* first, Rest... rest) {
  return Together(std::vector<Action*>{first, rest...});
}
// Repeats the sequence of the steps.
template <std::convertible_to<Action*>... Rest>
Action* Forever(Action* first, Action* second, Rest... rest) {
  return Forever(Sequence(first, second, rest...));
}

// Gives the action a tag, by which it can be found or stopped.
Action* Tagged(int tag, Action* action);

Action* Delay(float seconds);
// A step that takes no time. An empty callback does nothing.
Action* Do(Callback callback);
// As Do, for a callback that wants the node that runs it.
Action* With(std::function<void(Node&)> callback);
// A delay, then a call.
Action* After(float seconds, Callback callback);
Action* Show();
Action* Hide();
Action* RemoveSelf();

// Moves stack: whatever else moves the node meanwhile is added to their path.
Action* MoveTo(float seconds, Vec2 position, Ease ease = {});
Action* MoveBy(float seconds, Vec2 offset, Ease ease = {});
Action* JumpBy(float seconds, Vec2 offset, float height, int jumps, Ease ease = {});

Action* ScaleTo(float seconds, float scale, Ease ease = {});
Action* ScaleTo(float seconds, Vec2 scale, Ease ease = {});

// Turns the short way round.
Action* RotateTo(float seconds, float degrees, Ease ease = {});
Action* RotateBy(float seconds, float degrees, Ease ease = {});
// Turns about the vertical axis, like a spinning coin.
Action* FlipBy(float seconds, float degrees, Ease ease = {});

Action* FadeTo(float seconds, int opacity, Ease ease = {});
Action* FadeIn(float seconds, Ease ease = {});
Action* FadeOut(float seconds, Ease ease = {});
Action* TintTo(float seconds, Color color, Ease ease = {});
// Leaves the node as visible as it found it.
Action* Blink(float seconds, int times);

// For a ProgressTimer: runs its percentage to the value.
Action* ProgressTo(float seconds, float percent, Ease ease = {});
// Hands any value on its way from `from` to `to` to the setter.
Action* Animate(float seconds, float from, float to, std::function<void(float)> set, Ease ease = {});

}  // namespace engine::act
