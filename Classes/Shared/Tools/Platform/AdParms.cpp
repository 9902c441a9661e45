/*
 * Runs a cool-down towards zero by the ticks it is given; the gate opens only when Check is called
 * after that.
 */
#include "Classes/Shared/Tools/Platform/AdParms.h"

#include <algorithm>

void AdParms::Initial() {
  time_left_ = first_time_;
  count_left_ = first_count_;
  can_ad_show_ = false;
}

void AdParms::Reset() {
  time_left_ = kResetTime;
  count_left_ = kResetCount;
  can_ad_show_ = false;
}

void AdParms::Tick(float seconds) { time_left_ = std::max(0.0f, time_left_ - seconds); }

bool AdParms::Check() {
  if (time_left_ <= 0) can_ad_show_ = true;
  return can_ad_show_;
}
