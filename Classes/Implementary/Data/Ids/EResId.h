/*
 * Fixes the numbers by which code asks for certain pictures; each value is a row id of the
 * resource table, so changing one here without its row points the code at another picture.
 */
#pragma once

// The pictures that the code names: rows of the resource table.
enum class EResId : int {
  kNone = 0,
  kIconCoin = 20005,
  kIconLove = 20006,
  kIconDish = 20007,
  kConditionFailedGuest = 20013,
  kConditionFailedTrash = 20014,
  kConditionFailedScorch = 20015,
  kConditionFailedWrongDish = 20027,
  kComboTimer = 20061,
  kComboLight = 20062,
  kComboTimerFrozen = 20063,
  kComboLightFrozen = 20064,
  kObjectiveBar = 20065,
  kButtonProminent = 20069,
  kButtonProminentPressed = 20070,
  kButtonPlain = 20071,
  kButtonPlainPressed = 20072,
  kButtonBlue = 20073,
  kButtonBluePressed = 20074,
  kHostHappy = 20096,
  kHostWorried = 20097,
  kIconHardLevel = 20102,
  kSlowComboFlyIn = 20108,
};
