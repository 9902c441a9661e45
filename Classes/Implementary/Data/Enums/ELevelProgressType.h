#pragma once

// A level's saved progress (closed up to the highest grade reached), or the grade to read or play.
enum class ELevelProgressType : int {
  kClosed = -2,
  kLocked = -1,
  kUnlocked = 0,  // As a grade to read, the first.
  kGrade1 = 1,
  kGrade2 = 2,
  kGrade3 = 3,
  kAllGrades = 4,
};
