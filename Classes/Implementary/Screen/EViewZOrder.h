#pragma once

// The local z-order of a view's root on the game layer of its screen.
enum class EViewZOrder : int {
  kNone = 0,
  kMap = 3,
  kKitchen = 4,
  kHud = 6,
  kResult = 7,
  kFrame = 8,
  kEventMenu = 9,
  kPopup = 10,
  kShop = 11,
  kReward = 12,
  kSignIn = 13,
  kLock = 14,
  kTutor = 15,
  kMessage = 1000,
  kLoading = 1001,
};
