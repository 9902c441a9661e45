#pragma once

// What became of a gift, pop or video advert. The Java side may report other numbers.
enum class EAdResultCode : int {
  kOpened = 0,
  kClosed = 1,
  kClicked = 2,
  kRewarded = 3,  // a video was watched to the end
  kUnavailable = 4,
};
