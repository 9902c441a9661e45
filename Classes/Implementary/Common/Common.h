#pragma once

#include "Engine/Base/Ref.h"

class ActionCollection;
class AdsController;
class AnalyticController;
class AnimationTools;
class AuthManager;
class FitResolution;
class GameAudioManager;
class GameRecordManager;
class PlatformInterface;
class ShaderCollection;
class SpineCache;
class SpineTools;

// Where any code finds the process-wide services, and the order in which they are made and purged. Each is made on
// first use, also after a purge.
class Common : public engine::Ref {
 public:
  static void AppStart();
  static void AppEnd();

  static GameAudioManager& SharedAudio();
  static PlatformInterface& SharedPlatform();
  static GameRecordManager& SharedRecord();
  static AuthManager& SharedAuth();
  static FitResolution& SharedFitResolution();
  static AdsController& SharedAdsController();
  static AnalyticController& SharedAnalyticController();
  static ActionCollection& SharedActionCollection();
  static AnimationTools& SharedAnimationTools();
  static ShaderCollection& SharedShaderCollection();
  static SpineTools& SharedSpineTools();
  static SpineCache& SharedSpineCache();

 private:
  // Only its static operations are used: nothing makes one.
  Common();
  ~Common() override;
};
