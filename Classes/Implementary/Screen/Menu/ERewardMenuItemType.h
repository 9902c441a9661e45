#pragma once

// What a cell of the reward popup holds. A booster cell's tag is the booster's id.
enum class ERewardMenuItemType : int { kCoin = 0, kGem = 1, kEnergy = 2, kProp = 3 };
