#pragma once

// The kind of a game object, and of what an item entry or a shop item stands for.
enum class EGameObjectType : int {
  kNone = -1,
  kUnset = 0,
  kRole = 2,
  kProp = 3,
  kMonster = 4,
  kPropTarget = 5,    // A field prop's second kind of target.
  kCollectible = 10,  // Counted by the collector's achievement.
  kDecoration = 11,
  kCrystalGoods = 14,  // Counted in crystals, and never taken from the wallet.
  kLevel = 15,
  kBaseFood = 16,
  kMachine = 17,
  kMakingFood = 18,
  kChapter = 20,
  kChapterWork = 21,
  kFunctionProp = 23,
};
