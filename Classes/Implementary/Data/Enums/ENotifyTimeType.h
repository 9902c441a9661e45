#pragma once

// How the time of a notification is given.
enum class ENotifyTimeType : int {
  kCountdown = 0,
};
