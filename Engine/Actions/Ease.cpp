/*
 * Evaluates easing curves and finds them by name. Only the ease-in form of a shape is computed;
 * the call operator mirrors it for the other two sides and pins both ends. Names are split the
 * same way, into a shape prefix and a side suffix.
 */
#include "Engine/Actions/Ease.h"

#ifndef GLM_ENABLE_EXPERIMENTAL
#define GLM_ENABLE_EXPERIMENTAL
#endif
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/easing.hpp>
#include <utility>

namespace engine {
namespace {

using enum Ease::EShape;
using enum Ease::ESide;

// glm's elastic curve has no period.
float ElasticIn(float t, float period) {
  // At t = 1 the sine is -1, so the curve lands on 1. Near t = 0 the factor is still about 0.001,
  // so the exact 0 comes from the caller's end check. The period must not be 0.
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * glm::two_pi<float>() / period);
}

// The other two sides are mirrored from this one.
float EaseIn(const Ease& ease, float t) {
  switch (ease.shape) {
    case kLinear:
      return t;
    case kSine:
      return glm::sineEaseIn(t);
    case kPower:
      return std::pow(t, ease.parameter);
    case kExpo:
      return glm::exponentialEaseIn(t);
    case kCircle:
      return glm::circularEaseIn(t);
    case kBack:
      return glm::backEaseIn(t);
    case kBounce:
      return glm::bounceEaseIn(t);
    case kElastic:
      return ElasticIn(t, ease.parameter);
    case kStep:
      // Holds 0 until the call operator answers 1 at the end.
      return 0;
  }
  return t;
}

}  // namespace

std::optional<Ease> Ease::FromName(std::string_view name) {
  static constexpr std::pair<std::string_view, Ease> kShapes[] = {
      {"sine", ease::kSineIn},   {"quad", ease::kQuadIn},     {"cubic", ease::kCubicIn},
      {"quart", ease::kQuartIn}, {"expo", ease::kExpoIn},     {"circle", ease::kCircleIn},
      {"back", ease::kBackIn},   {"bounce", ease::kBounceIn}, {"elastic", ease::ElasticIn()}};
  static constexpr std::pair<std::string_view, ESide> kSides[] = {{"In", kIn}, {"Out", kOut}, {"InOut", kInOut}};

  if (name == "linear") return Ease{};
  if (name == "step") return Ease{kStep};
  for (const auto& [prefix, curve] : kShapes) {
    if (!name.starts_with(prefix)) continue;
    for (const auto& [suffix, named_side] : kSides) {
      // The whole remainder must match, so "sineInOut" is not taken for "sineIn", and a bare
      // "sine" finds nothing.
      if (name.substr(prefix.size()) == suffix) return Ease{curve.shape, named_side, curve.parameter};
    }
  }
  return std::nullopt;
}

float Ease::operator()(float t) const {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (side == kIn) return EaseIn(*this, t);
  if (side == kOut) return 1 - EaseIn(*this, 1 - t);
  // Each half runs the curve at double speed and half height: squared, 0.25 gives 0.5 * 0.5 / 2 =
  // 0.125, and 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? EaseIn(*this, 2 * t) / 2 : 1 - EaseIn(*this, 2 - 2 * t) / 2;
}

}  // namespace engine
