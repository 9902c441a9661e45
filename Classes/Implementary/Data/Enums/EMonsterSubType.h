#pragma once

// Which class plays a monster.
enum class EMonsterSubType : int {
  kPlain = 0,
  kControl = 1,
  kLively = 2,
  kSkin = 3,
  kGraphics = 4,
  kInvisibility = 5,
  kSpineSlot = 6,
};
