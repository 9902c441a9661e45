#pragma once

// A tab of the shop. Any other value shows the gem tab.
enum class EShopMenuType : int {
  kGift = 0,
  kProp = 1,
  kGem = 2,
  kSubscription = 3,
};
