#include <algorithm>
#include <cstdlib>

#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/ActionSteps.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace engine::act;
using namespace steps;

namespace {

// Shows the node and answers the scale that is its full size.
Vec2 ShowAtFullScale(Node& node, bool keep_scale) {
  node.set_visible(true);
  return keep_scale ? node.scale_xy() : Vec2{1, 1};
}

void SetEnabled(Node* node, bool enabled) {
  if (auto* widget = dynamic_cast<Widget*>(node)) widget->set_enabled(enabled);
}

void Spin(Node* node, Action* turn, int turns) {
  if (!Prepare(node)) return;
  node->set_rotation(0);
  if (turns == ActionCollection::kForever) node->RunAction(Forever(turn));
  if (turns > 0) node->RunAction(Repeat(turns, turn));
}

void RotateScale(Node* node, float degrees, float from, float to, const Callback& done) {
  if (!Prepare(node)) return;
  node->set_rotation(0);
  node->set_scale(from);
  Run(node, Together(RotateBy(0.5f, degrees), ScaleTo(0.5f, to)), Do(done));
}

// The drift takes the C library's process-wide generator, whatever seed the process has. A limit below 1 would
// divide by zero, so it draws 0 then.
float RandomBelow(float limit) { return static_cast<float>(std::rand() % std::max(static_cast<int>(limit), 1)); }

}  // namespace

void ActionCollection::NodeAppear(Node* node, const Callback& done, bool stop) {
  if (!Prepare(node, stop)) return;
  const Vec2 full = ShowAtFullScale(*node, true);
  node->set_scale(full * 0.5f);
  Run(node, ScaleTo(0.3f, full, ease::kBackOut), Finish(done, LockWidget(node)));
}

void ActionCollection::NodeDisAppear(Node* node, const Callback& done, bool stop) {
  if (!Prepare(node, stop)) return;
  const Vec2 full = ShowAtFullScale(*node, true);
  Run(node, ScaleTo(0.3f, full * 0.5f, ease::kBackIn), Hide(), Finish(done, LockWidget(node)));
}

void ActionCollection::NodeQuickDisAppear(Node* node, const Callback& done, bool stop) {
  if (!Prepare(node, stop)) return;
  const Vec2 full = ShowAtFullScale(*node, true);
  Run(node, ScaleTo(0.3f, full * 1.2f), Hide(), SetScale(full), Do(done));
}

void ActionCollection::NodeCuteAppear(Node* node, const Callback& done, float delay, bool keep_scale, bool enable) {
  if (!Prepare(node)) return;
  const Vec2 full = ShowAtFullScale(*node, keep_scale);
  if (enable) SetEnabled(node, true);
  node->set_scale(0);
  Run(node, Delay(delay), Squashes(full, CuteAppear()), Do(done));
}

void ActionCollection::NodeCuteDisAppear(Node* node, const Callback& done, float delay, bool keep_scale, bool disable) {
  if (!Prepare(node)) return;
  const Vec2 full = ShowAtFullScale(*node, keep_scale);
  if (disable) SetEnabled(node, false);
  Run(node, Delay(delay), Squashes(full, CuteDisappear()), SetScale(full), Hide(), AfterVanishing(done));
}

void ActionCollection::NodeElasticAppear(Node* node, const Callback& done, float delay, bool keep_scale) {
  if (!Prepare(node)) return;
  const Vec2 full = ShowAtFullScale(*node, keep_scale);
  node->set_scale(0);
  Run(node, Delay(delay), genBounceShowAction(full), Do(done));
}

void ActionCollection::NodeElasticDisAppear(Node* node, const Callback& done, float delay, bool keep_scale) {
  if (!Prepare(node)) return;
  Run(node, Delay(delay), genBounceDisappearAction(ShowAtFullScale(*node, keep_scale)), AfterVanishing(done));
}

Action* ActionCollection::genBounceShowAction(Vec2 rest) {
  return Sequence(SetScale({0, 0}), Squashes(rest, {{0.08f, {0.3f, 1.1f}, ease::RateInOut(1.2f)},
                                                    {0.08f, {0.8f, 1.1f}, ease::RateIn(1.3f)},
                                                    {0.14f, {1.1f, 0.6f}, ease::RateInOut(1.3f)},
                                                    {0.4f, {1, 1}, ease::ElasticOut()}}));
}

Action* ActionCollection::genBounceDisappearAction(Vec2 rest) {
  return Sequence(SetScale(rest),
                  Squashes(rest, {{0.1f, {1.1f, 0.65f}}, {0.1f, {0.75f, 1.1f}}, {0.1f, {0.3f, 1.1f}}, {0.08f, {0, 0}}}),
                  SetScale(rest), Hide());
}

void ActionCollection::RotateScaleOut(Node* node, const Callback& done) { RotateScale(node, 360, 1, 0, done); }

void ActionCollection::RotateScaleIn(Node* node, const Callback& done) { RotateScale(node, -360, 0, 1, done); }

void ActionCollection::NodeRotate3D(Node* node, float turn_time, int turns) {
  Spin(node, FlipBy(turn_time, -360), turns);
}

void ActionCollection::NodeRotate(Node* node, float turn_time, int turns) {
  Spin(node, RotateBy(turn_time, -360), turns);
}

void ActionCollection::NodeArrow(Node* node, Vec2 offset, float start_scale, float target_scale, bool forever,
                                 float duration) {
  if (!Prepare(node)) return;
  node->set_scale(start_scale);
  RunLoop(node, forever, Together(MoveBy(duration, offset), ScaleTo(duration, target_scale)),
          SetPosition(node->position()), SetScale(Vec2(start_scale)));
}

void ActionCollection::NodeFlutterLight(Node* node, float base_y, float rise, float growth, float time, bool stop) {
  if (!Prepare(node, stop)) return;
  const float x = node->position_x();
  const float scale = node->scale();
  node->RunAction(Forever(Together(act::MoveTo(time, {x, base_y + rise}), ScaleTo(time, scale + growth)),
                          Together(act::MoveTo(0.8f * time, {x, base_y}), ScaleTo(0.8f * time, scale))));
}

void ActionCollection::NodeFlutter(Node* node, Vec2 centre, Size area, bool stop) {
  if (!Prepare(node, stop)) return;
  const Vec2 low = centre - area.center();
  const float seconds = 3 + RandomBelow(4);
  const float x = low.x + RandomBelow(area.width);
  // It crosses to the other half each time.
  const float y = (node->position_y() <= centre.y ? centre.y : low.y) + RandomBelow(area.height / 2);
  Run(node, act::MoveTo(seconds, {x, y}, ease::kQuadInOut),
      Do([=] { SharedActionCollection().NodeFlutter(node, centre, area, false); }));
}
