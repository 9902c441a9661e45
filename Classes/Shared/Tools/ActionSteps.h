#pragma once

#include <span>
#include <vector>

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Node.h"

// Pieces that several canned animations share.
namespace steps {

// Whether there is a node to animate; with `stop`, its running actions are stopped.
inline bool Prepare(engine::Node* node, bool stop = true) {
  if (node && stop) node->StopAllActions();
  return node != nullptr;
}

// Runs the steps one after the other, once or for ever.
template <typename... Steps>
void Run(engine::Node* node, Steps... steps) {
  node->RunAction(engine::act::Sequence(steps...));
}
template <typename... Steps>
void RunLoop(engine::Node* node, bool forever, Steps... steps) {
  engine::Action* chain = engine::act::Sequence(steps...);
  node->RunAction(forever ? engine::act::Forever(chain) : chain);
}

// Disables the node now, if it is an enabled widget and `lock` is set, and returns the call that undoes just that.
// Stopping the node's actions before that call runs undoes it too.
engine::Callback LockWidget(engine::Node* node, bool lock = true);
// One step for both calls, so that the second runs even when the first stops the chain.
engine::Action* Finish(engine::Callback done, engine::Callback unlock);

engine::Action* SetScale(engine::Vec2 scale);
engine::Action* SetOpacity(int opacity);
engine::Action* SetPosition(engine::Vec2 position);

// One stage of a squash: the scale is a multiple of the resting one.
struct Squash {
  float seconds;
  engine::Vec2 scale;
  engine::Ease ease = {};
};

// The tables that nodes and skeletons' slots both play.
std::span<const Squash> CuteAppear();
std::span<const Squash> CuteDisappear();
// The last step of a disappearance: a short pause, then the call. Null, which ends a chain, with nobody to tell.
inline engine::Action* AfterVanishing(const engine::Callback& done) {
  return done ? engine::act::After(0.1f, done) : nullptr;
}

// The stages as tweens of a node's scale around `rest`.
engine::Action* Squashes(engine::Vec2 rest, std::span<const Squash> stages);
inline engine::Action* Squashes(engine::Vec2 rest, std::initializer_list<Squash> stages) {
  return Squashes(rest, std::span(stages));
}

}  // namespace steps
