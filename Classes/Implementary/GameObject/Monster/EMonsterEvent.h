#pragma once

// What a monster's row can list under "EventsParm". A comment gives the parameters; monsters and props are named by
// their row ids, bones by string ids. Those marked "signal" are raised on the monster's state machine for a level to
// listen to, and do nothing of their own.
enum class EMonsterEvent : int {
  // Every monster.
  kDoneLogic = 0,  // signal
  kTouchBegin = 5,
  kTouchMove = 6,
  kTouchEnd = 7,
  kTouchOnBone = 10,  // bone; may be listed many times
  kHide = 11,
  kStartTransparent = 12,
  kAlwaysShow = 13,
  kInitialBoneDisplay = 14,  // bone, display index
  kCopyLook = 15,            // monster
  kShowOtherPicture = 16,    // lively monster, picture
  kBlockedBy = 17,           // monster; many
  kPictures = 18,            // picture...
  kSkinDisplays = 19,        // bone, a display index for each skin; many
  kFixBones = 20,            // bone
  kExtraDisplays = 21,       // bone, picture...
  kRepeatable = 100,

  // Lively monsters.
  kTriggeredByProp = 101,  // prop; many
  kAppearByMonster = 102,
  kDisappearByMonster = 103,  // signal
  kMakeAppear = 104,          // monster, EGameMonsterCauseMonsterTriggerTimeType; many
  kMakeDisappear = 105,       // the same
  kAction = 106,
  kHits = 107,        // how many it takes
  kDelayedHit = 108,  // signal
  kRestAfterCollision = 109,
  kHitByProp = 110,  // prop
  kTriggerWhileActive = 111,
  kPutToSleep = 112,       // monster; many
  kWakeOthers = 113,       // signal
  kRepeatTrigger = 114,    // seconds
  kTriggers = 115,         // how many it takes
  kThrowWhenActive = 116,  // prop
  kTriggerSign = 117,      // signal
  kTriggerEnd = 118,       // signal
  kHitByTouch = 119,
  kHitSign = 120,      // signal
  kHitMakesHit = 121,  // prop
  kStopProp = 122,     // prop
  kAlwaysComplete = 123,
  kTriggerStart = 124,       // signal
  kResetAfterDone = 125,     // prop
  kCollisionComplete = 150,  // signal
  kSucked = 151,
  kTriggeredByAnyProp = 152,

  // Skin monsters.
  kDressUp = 200,
  kDressDown = 201,

  // Graphics monsters.
  kBoard = 300,  // board mode, brush picture, eraser picture

  // Control monsters.
  kThrowWhenOver = 400,  // prop
  kOnTopWhileHeld = 401,
  kPressHitsOrTriggers = 402,
  kPropHitsMonster = 403,  // prop, monster
  kPartner = 404,          // monster
  kLocus = 405,
  kPropTriggersMonster = 406,  // prop, monster
  kLocusParticle = 407,        // the name of a sibling

  // Invisibility monsters.
  kWindow = 500,  // prop, shape (0 rectangle, 1 oval), inverted (0 for yes)

  // Spine-slot monsters.
  kSlot = 600,         // slot, style of appearance
  kAttachments = 601,  // attachment...
  kAttachmentBySkin = 602,
  kAssignedRole = 604,  // role
};
