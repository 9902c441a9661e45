#pragma once

// The slot of an achievement: its id less one.
enum class EAchievementType : int {
  kIncome = 1,
  kCollector = 7,
  kCount = 12,
};
