/*
 * Numbers the four counter places and lists them for loops; kNone is left out, so
 * kFoodMissionPosCount is 4.
 */
#pragma once

#include <iterator>

// A place at the counter.
enum class EFoodMissionPosType : int { kNone = -1, kFirst = 0, kSecond = 1, kThird = 2, kFourth = 3 };

inline constexpr EFoodMissionPosType kFoodMissionPositions[] = {
    EFoodMissionPosType::kFirst, EFoodMissionPosType::kSecond, EFoodMissionPosType::kThird,
    EFoodMissionPosType::kFourth};
inline constexpr int kFoodMissionPosCount = static_cast<int>(std::size(kFoodMissionPositions));
