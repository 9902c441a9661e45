#pragma once

// How a login flow ended.
enum class ELoginResultType : int {
  kAccountSuccess = 0,
  kAccountFailed = 1,
  kFacebookFailed = 2,
  kVisitorSuccess = 3,
  kVisitorFailed = 4,
};
