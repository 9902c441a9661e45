#include "Classes/Shared/Tools/ActionSteps.h"

#include <limits>

#include "Engine/UI/Widget.h"

using namespace engine;
using namespace engine::act;

namespace steps {

namespace {

// Holds a widget's lock for the chain that took it, and gives it back when it stops: at the chain's last step, or
// with every other action of the widget when something cuts the chain short. Were the lock given back only at the
// last step, a chain that the next animation stops (a close button pressed and entering again, a panel that opens
// while its close still bounces) would leave the widget disabled, and that next animation, finding it so, would
// leave it disabled for good.
class LockKeeper final : public Action {
 public:
  float duration() const override { return std::numeric_limits<float>::infinity(); }

 private:
  float OnStep(float /*dt*/) override { return 0; }
  // In the node's destructor the widget is gone already, and the cast finds none.
  void OnStop(Node& target) override {
    if (auto* widget = dynamic_cast<Widget*>(&target)) widget->set_enabled(true);
  }
};

}  // namespace

Callback LockWidget(Node* node, bool lock) {
  auto* widget = dynamic_cast<Widget*>(node);
  if (!lock || !widget || !widget->enabled()) return {};
  widget->set_enabled(false);
  RefPtr<Action> keeper = widget->RunAction(Make<LockKeeper>());
  return [keeper] {
    if (Node* target = keeper->target()) target->StopAction(keeper.get());
  };
}

Action* Finish(Callback done, Callback unlock) {
  return Do([done = std::move(done), unlock = std::move(unlock)] {
    Call(done);
    Call(unlock);
  });
}

Action* SetScale(Vec2 scale) {
  return With([scale](Node& node) { node.set_scale(scale); });
}

Action* SetOpacity(int opacity) {
  return With([opacity](Node& node) { node.set_opacity(static_cast<uint8_t>(opacity)); });
}

Action* SetPosition(Vec2 position) {
  return With([position](Node& node) { node.set_position(position); });
}

std::span<const Squash> CuteAppear() {
  constexpr float kTotal = 0.56f;
  static const Squash kStages[] = {
      {0.10f * kTotal, {0.3f, 1.4f}, ease::ElasticIn()},   {0.10f * kTotal, {0.7f, 1.2f}, ease::RateIn(1.2f)},
      {0.20f * kTotal, {1.2f, 0.7f}, ease::RateOut(1.2f)}, {0.15f * kTotal, {0.9f, 1.1f}, ease::RateIn(1)},
      {0.15f * kTotal, {1.1f, 0.9f}, ease::RateOut(1)},    {0.30f * kTotal, {1, 1}, ease::ElasticOut()}};
  return kStages;
}

std::span<const Squash> CuteDisappear() {
  static const Squash kStages[] = {{0.1f, {1.3f, 0.7f}}, {0.1f, {0.8f, 1.2f}}, {0.1f, {0.3f, 1.1f}}, {0.1f, {0, 0}}};
  return kStages;
}

Action* Squashes(Vec2 rest, std::span<const Squash> stages) {
  std::vector<Action*> tweens;
  for (const Squash& stage : stages) tweens.push_back(ScaleTo(stage.seconds, rest * stage.scale, stage.ease));
  return Sequence(tweens);
}

}  // namespace steps
