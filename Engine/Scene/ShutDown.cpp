/*
 * Takes the engine down from the stage to the store, which is still open while the autorelease
 * pool lets its objects go.
 */
#include "Engine/Scene/ShutDown.h"

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/KeyValueStore.h"

namespace engine {

void ShutDownEngine() {
  Stage::Shared().Close();
  HttpClient::Purge();
  AudioEngine::End();
  Scheduler::Shared().Clear();
  DrainAutoreleasePool();
  KeyValueStore::Shared().Close();
}

}  // namespace engine
