#pragma once

// Why the previous screen was left, which decides what the next one opens.
enum class EScreenAppointStateType : int {
  kNormal = 0,
  kSuccessContinue = 1,  // the object id is the level just won
  kSuccessBack = 2,
  kFailedBack = 3,
  kPauseQuit = 4,      // the object id is the level left
  kFailedPromote = 5,  // the tag is the EGameObjectType to upgrade
  kDayWork = 7,
  kChapterTask = 8,
};
