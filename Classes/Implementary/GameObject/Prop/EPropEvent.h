#pragma once

// What a prop's rows can list under "HandleEvents". A comment gives the parameters; props and monsters are named by
// their row ids, bones by string ids. Those marked "signal" are raised on the prop's state machine for a level to
// listen to, and do nothing of their own.
enum class EPropEvent : int {
  // Every prop.
  kComplete = 0,
  kMenuComplete = 1,  // signal
  kRoomComplete = 2,  // signal
  kHitOnContact = 50,
  kTriggerOnContact = 51,
  kTouchOnBone = 52,  // bone
  kTouchBegin = 53,
  kTouchMove = 54,
  kTouchEnd = 55,
  kNeedsProp = 56,  // prop
  kLocksProp = 57,  // prop
  kLinksProp = 58,  // signal
  kBlockedBy = 59,  // monster
  kSlideIn = 60,
  kSlideOut = 61,
  kStartHidden = 62,
  kCountTips = 63,

  // Lively props. "Other" is the prop of the first parameter.
  kDirectHit = 100,
  kDirectTrigger = 101,
  kPutToSleep = 102,  // prop; may be listed many times
  kWakeUp = 103,      // prop; many
  kLeaveCopy = 104,
  kActivated = 105,  // signal
  kJumpHomeAfterHit = 106,
  kTriggerAgain = 107,
  kTriggered = 108,  // signal
  kVanishOnTrigger = 109,
  kHideTarget = 110,
  kHitOnPress = 111,
  kMoveOnTrigger = 112,  // signal
  kHitOnLift = 113,
  kShowTargetAgain = 114,
  kHitOnShake = 115,
  kWearTarget = 116,  // bone
  kHitBegan = 117,    // signal
  kVanishOnHit = 118,
  kHitTime = 119,  // the EGamePropOnHitTimeType that completes a hit
  kOtherComesIn = 120,
  kOtherGoesOut = 121,
  kAdoptTarget = 122,
  kOtherSlidesIn = 123,         // prop, distance
  kOtherSlidesOutOnLift = 124,  // prop, distance
  kOtherHitsOnMiss = 125,
  kOtherDone = 126,
  kPressHitsOrEnds = 127,
  kOtherTriggers = 128,
  kStopWhenOffTarget = 129,
  kStopOnLift = 130,
  kOtherHitsOnTrigger = 131,
  kOtherReleasedAfterHit = 132,
  kOtherReleasedWithThis = 133,
  kFollowOthersTarget = 134,
  kCarryWindow = 135,  // invisibility monster
  kHitAfterGlide = 136,
  kStopCollisionOnLift = 137,
  kShowOther = 138,  // prop, seconds
  kHideIntoOther = 139,
  kOtherReleasedWhenClear = 140,
  kMonsterDoneWhenClear = 141,  // monster
  kOtherFinishesWithTarget = 142,
  kHitAfterTrigger = 143,
  kHitAfterDelay = 144,            // seconds
  kOtherSlidesOutOnRelease = 145,  // prop, distance
  kRoles = 146,                    // role type plus one; many
  kSelectSkin = 147,               // skin...
  kEndsAtOnce = 148,
  kUnlockOnContact = 202,

  // Cells props.
  kSubmenuChangesLook = 300,  // signal
  kDefaultIndex = 302,        // outfit in the dress-up row; item in the prop row
  kNeedsRemoving = 303,
  kNoSlot = 304,
  kUndresses = 306,   // monster; many
  kResetsCell = 307,  // prop; many
  kLinkedCell = 308,  // prop, divisor; many
  kItemGroup = 312,   // prop; many
  kSwapItems = 313,   // prop to show, prop to hide; many
  kSwapByDefault = 316,

  // Graphics props.
  kDrawsOn = 310,       // monster, brush (0 for yes); many
  kChangesBoard = 317,  // monster, brush, picture; many
  kWipesDrawing = 319,  // monster; many
};
