#pragma once

// The store's answer to a purchase. Any other number is a failure too.
enum class EPurchaseResultCode : int {
  kSuccess = 0,
  kFailed = 1,
  kCancelled = 2,
};
