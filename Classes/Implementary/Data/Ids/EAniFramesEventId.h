#pragma once

// An event that an animation fires at one of its frames.
enum class EAniFramesEventId : int {
  kNone = 0,
  kPropHitStart = 1,
  kPropHitSign = 2,
  kPropHitEnd = 3,
  kPropTrigger = 6,
  kMonsterHitStart = 7,
  kMonsterHitSign = 8,
  kMonsterHitEnd = 9,
  kMonsterTriggerStart = 10,
  kMonsterTriggerSign = 11,
  kMonsterTriggerEnd = 12,
};
