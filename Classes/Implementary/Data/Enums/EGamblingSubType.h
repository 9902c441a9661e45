#pragma once

// The part a row plays in the lucky draw.
enum class EGamblingSubType : int {
  kNone = 0,
  kDrawn = 1,
  kRedirected = 2,  // Reached through a drawn row that has no prize of its own.
};
