/*
 * Keeps one settings object, built when first asked for and shared by reference.
 */
#include "Classes/Shared/Tools/Platform/PlatformSettings.h"

PlatformSettings& PlatformSettings::Shared() {
  static PlatformSettings settings;
  return settings;
}
