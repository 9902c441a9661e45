#pragma once

namespace engine {

enum class EBlendFactor : int { kZero, kOne, kSrcColor, kSrcAlpha, kOneMinusSrcAlpha, kDstAlpha, kDstColor };

// How what is drawn mixes with what is there. Textures hold premultiplied alpha, so the default is plain "over".
struct Blend {
  EBlendFactor source = EBlendFactor::kOne;
  EBlendFactor destination = EBlendFactor::kOneMinusSrcAlpha;

  bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdditive{EBlendFactor::kOne, EBlendFactor::kOne};
inline constexpr Blend kBlendErase{EBlendFactor::kZero, EBlendFactor::kOneMinusSrcAlpha};

}  // namespace engine
