/*
 * Tells which side the notch takes: in full screen, landscape left puts it on the right, otherwise
 * the left; outside full screen both are false.
 */
#include "Classes/Implementary/Screen/Menu/NotchInsets.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"

namespace notch {

bool IsOnRight() {
  PlatformInterface& platform = Common::SharedPlatform();
  return platform.IsFullScreen() && platform.IsScreenLandscapeLeft();
}

bool IsOnLeft() {
  PlatformInterface& platform = Common::SharedPlatform();
  return platform.IsFullScreen() && !platform.IsScreenLandscapeLeft();
}

}  // namespace notch
