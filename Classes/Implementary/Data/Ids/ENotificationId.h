#pragma once

// The notification templates that the code schedules itself; events name their own.
enum class ENotificationId : int {
  kEnergyFull = 2,
  kChapterOpen = 3,
  kComeBack1 = 4,
  kComeBack2 = 5,
  kComeBack3 = 6,
  kComeBack4 = 7,
  kComeBack5 = 8,
  kCakeReady = 9,
  kChapterDownload = 10,
};
