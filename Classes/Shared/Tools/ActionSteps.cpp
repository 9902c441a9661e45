#include "Classes/Shared/Tools/ActionSteps.h"

#include "Engine/UI/Widget.h"

using namespace engine;
using namespace engine::act;

namespace steps {

Callback LockWidget(Node* node, bool lock) {
  auto* widget = dynamic_cast<Widget*>(node);
  if (!lock || !widget || !widget->enabled()) return {};
  widget->set_enabled(false);
  return [widget] { widget->set_enabled(true); };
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
