/*
 * Creates the shared services at start, purges them at the end, and forwards each lookup to the
 * class that owns the instance. It holds no instance itself, so every accessor is a plain call to
 * that class's own static one. Callers need only the light header with its forward declarations,
 * and include a service's header when they use its members.
 */
#include "Classes/Implementary/Common/Common.h"

#include "Classes/Implementary/Auth/AuthManager.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Implementary/Screen/AnimationTools.h"
#include "Classes/Implementary/Screen/SpineTools.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/FitResolution.h"
#include "Classes/Shared/Tools/Platform/AdsController.h"
#include "Classes/Shared/Tools/Platform/AnalyticController.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/ShaderCollection.h"
#include "Classes/Shared/Tools/SpineCache.h"

Common::Common() = default;
Common::~Common() = default;

// The returned references are dropped: the calls are made for their side effect of creating each
// service now, in this order, instead of at some later first use.
void Common::AppStart() {
  SharedAuth();
  SharedRecord();
  SharedAudio();
  SharedPlatform();
  SharedActionCollection();
  SharedFitResolution();
  SharedAnimationTools();
  SharedShaderCollection();
  SharedSpineTools();
  SharedSpineCache();
  SharedAnalyticController();
  SharedAdsController();
}

// Purges in the order of creation, not in reverse. A service's teardown must therefore not look up
// one purged above it: if the ads controller asked for the records while being purged, a new
// record manager would be made that nothing here purges again.
void Common::AppEnd() {
  AuthManager::PurgeAuthManager();
  GameRecordManager::PurgeGameRecordManager();
  GameAudioManager::PrugeGameAudioManager();
  PlatformInterface::PurgePlatformInterface();
  ActionCollection::PurgeActionCollection();
  FitResolution::PurgeFitResolution();
  AnimationTools::PurgeAnimationTools();
  ShaderCollection::PurgeShaderCollection();
  SpineTools::PurgeSpineTools();
  SpineCache::PurgeSpineCache();
  AnalyticController::PurgeAnalyticController();
  AdsController::PurgeAdsController();
}

GameAudioManager& Common::SharedAudio() { return GameAudioManager::SharedGameAudioManager(); }
PlatformInterface& Common::SharedPlatform() { return PlatformInterface::SharedPlatformInterface(); }
GameRecordManager& Common::SharedRecord() { return GameRecordManager::SharedGameRecordManager(); }
AuthManager& Common::SharedAuth() { return AuthManager::SharedAuthManager(); }
FitResolution& Common::SharedFitResolution() { return FitResolution::SharedFitResolution(); }
AdsController& Common::SharedAdsController() { return AdsController::SharedAdsController(); }
AnalyticController& Common::SharedAnalyticController() { return AnalyticController::SharedAnalyticController(); }
ActionCollection& Common::SharedActionCollection() { return ActionCollection::SharedActionCollection(); }
AnimationTools& Common::SharedAnimationTools() { return AnimationTools::SharedAnimationTools(); }
ShaderCollection& Common::SharedShaderCollection() { return ShaderCollection::SharedShaderCollection(); }
SpineTools& Common::SharedSpineTools() { return SpineTools::SharedSpineTools(); }
SpineCache& Common::SharedSpineCache() { return SpineCache::SharedSpineCache(); }
