#pragma once

#include <optional>
#include <string_view>

namespace engine {

// An easing curve: bends a tween's steady progress from 0 to 1. Every curve starts exactly on 0 and ends exactly
// on 1; the back and elastic ones overshoot in between. The default is linear.
struct Ease {
  enum class EShape { kLinear, kSine, kPower, kExpo, kCircle, kBack, kBounce, kElastic, kStep };
  enum class ESide { kIn, kOut, kInOut };

  // Reads the names that animation files use: "linear", "step", "sineIn", "backOut", "quadInOut"...
  static std::optional<Ease> FromName(std::string_view name);

  float operator()(float t) const;

  EShape shape = EShape::kLinear;
  ESide side = ESide::kIn;
  float parameter = 0;  // The exponent of a power curve, the period of an elastic one.
};

namespace ease {

using enum Ease::EShape;
using enum Ease::ESide;

inline constexpr Ease kNone{};
inline constexpr Ease kSineIn{kSine, kIn}, kSineOut{kSine, kOut}, kSineInOut{kSine, kInOut};
inline constexpr Ease kQuadIn{kPower, kIn, 2}, kQuadOut{kPower, kOut, 2}, kQuadInOut{kPower, kInOut, 2};
inline constexpr Ease kCubicIn{kPower, kIn, 3}, kCubicOut{kPower, kOut, 3}, kCubicInOut{kPower, kInOut, 3};
inline constexpr Ease kQuartIn{kPower, kIn, 4}, kQuartOut{kPower, kOut, 4}, kQuartInOut{kPower, kInOut, 4};
inline constexpr Ease kExpoIn{kExpo, kIn}, kExpoOut{kExpo, kOut}, kExpoInOut{kExpo, kInOut};
inline constexpr Ease kCircleIn{kCircle, kIn}, kCircleOut{kCircle, kOut}, kCircleInOut{kCircle, kInOut};
inline constexpr Ease kBackIn{kBack, kIn}, kBackOut{kBack, kOut}, kBackInOut{kBack, kInOut};
inline constexpr Ease kBounceIn{kBounce, kIn}, kBounceOut{kBounce, kOut}, kBounceInOut{kBounce, kInOut};

constexpr Ease ElasticIn(float period = 0.3f) { return {kElastic, kIn, period}; }
constexpr Ease ElasticOut(float period = 0.3f) { return {kElastic, kOut, period}; }
constexpr Ease RateIn(float rate) { return {kPower, kIn, rate}; }
constexpr Ease RateOut(float rate) { return {kPower, kOut, rate}; }
constexpr Ease RateInOut(float rate) { return {kPower, kInOut, rate}; }

}  // namespace ease
}  // namespace engine
