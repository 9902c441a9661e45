#pragma once

// How far a run of the game has come. After the map, the first five levels each add an opening and a closing.
enum class EGameProgressType : int {
  kNone = 0,
  kLogo = 1,
  kLoading = 2,
  kFirstScreen = 3,  // The map opened, or the play screen was loaded.
  kLevel1Enter = 4,
  kLevel1Exit = 5,
  kLevel2Enter = 6,
  kLevel2Exit = 7,
  kLevel3Enter = 8,
  kLevel3Exit = 9,
  kLevel4Enter = 10,
  kLevel4Exit = 11,
  kLevel5Enter = 12,
  kLevel5Exit = 13,
};
