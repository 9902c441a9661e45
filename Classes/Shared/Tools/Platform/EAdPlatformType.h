#pragma once

// The ad network that served an advert. The Java side chooses the numbers (0 to 31).
enum class EAdPlatformType : int {
  kDefault = 0,
};
