// The native methods of the Java class GameLoop, through which the app runs the game. It calls them all on one
// thread, which is then the game thread.

#include <memory>
#include <utility>

#include "Classes/GameApplication.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/SystemLanguage.h"
#include "Engine/Files/Files.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/ShutDown.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Host/Jni/JniValues.h"

using namespace engine;

namespace {

std::unique_ptr<Application> application;
bool has_told_of_save = false;

// A commit that the store's writer could not write is told once, and again only after a save has landed: the
// writer tries it again by itself.
void CommitSave() {
  if (KeyValueStore::Shared().Commit()) {
    has_told_of_save = false;
  } else if (!std::exchange(has_told_of_save, true)) {
    LogError("The game cannot be saved: {}", KeyValueStore::Shared().error());
  }
}

void ShutDown() {
  application.reset();
  ShutDownEngine();
}

}  // namespace

extern "C" {

// Without `visible` the game runs with no window and no sound. A game that is running gives way to the new one: it
// ends once the new one holds its place, and before that one launches, since both reach the same engine.
jboolean BRAZELO_JNI(GameLoop_launch)(JNIEnv* env, jclass, jstring resource_dir, jstring save_dir, jstring language,
                                      jint width, jint height, jboolean visible) {
  Log("main: starting the game");
  if (std::unique_ptr<Application> previous = std::exchange(application, CreateGameApplication())) {
    previous.reset();
    ShutDownEngine();
  }
  Files& files = Files::Shared();
  files.set_resource_root(FromJava(env, resource_dir));
  files.set_writable_path(FromJava(env, save_dir));
  SystemLanguage::Set(FromJava(env, language));

  const bool is_visible = FromJava(env, visible);
  AudioEngine::set_output(is_visible ? EAudioOutput::kDevice : EAudioOutput::kSilent);
  const WindowOptions window{.title = "Brazelo",
                             .width = width,
                             .height = height,
                             .backend = is_visible ? EBackend::kWindow : EBackend::kNull};
  application->SetContextAttributes();
  if (KeyValueStore::Shared().Open(files.writable_path() + "save.db") && Stage::Shared().Open(window)) {
    if (application->OnLaunch()) return JNI_TRUE;
    // The game may have refused the save, which keeps what it held.
    KeyValueStore::Shared().Abandon();
  }
  ShutDown();
  return JNI_FALSE;
}

// False once the game asks to end.
jboolean BRAZELO_JNI(GameLoop_frame)(JNIEnv*, jclass, jfloat seconds) {
  if (!application) return JNI_FALSE;
  Stage::Shared().Step(seconds);
  CommitSave();
  return static_cast<jboolean>(!Stage::Shared().quit_requested());
}

// The phase is an ETouchPhase by its number: 0 began, 1 moved, 2 ended, 3 cancelled; another number is ignored.
// The point is in window units from the top left.
void BRAZELO_JNI(GameLoop_touch)(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
  const Vec2 point = Stage::Shared().WindowToWorld({x, y});
  switch (static_cast<ETouchPhase>(phase)) {
    case ETouchPhase::kBegan:
      return Input::Shared().TouchBegan(point, finger);
    case ETouchPhase::kMoved:
      return Input::Shared().TouchMoved(point, finger);
    case ETouchPhase::kEnded:
      return Input::Shared().TouchEnded(point, finger);
    case ETouchPhase::kCancelled:
      return Input::Shared().TouchCancelled(finger);
  }
}

// A backspace or a line feed alone stands for that key.
void BRAZELO_JNI(GameLoop_type)(JNIEnv* env, jclass, jstring typed) {
  const std::string text = FromJava(env, typed);
  if (text == "\b") return Input::Shared().PressKey(EKey::kBackspace);
  if (text == "\n") return Input::Shared().PressKey(EKey::kEnter);
  Input::Shared().TypeText(text);
}

void BRAZELO_JNI(GameLoop_back)(JNIEnv*, jclass) { Input::Shared().PressKey(EKey::kBack); }

void BRAZELO_JNI(GameLoop_background)(JNIEnv*, jclass) {
  if (!application) return;
  Input::Shared().CancelTouches();
  application->OnEnterBackground();
  CommitSave();
}

void BRAZELO_JNI(GameLoop_foreground)(JNIEnv*, jclass) {
  if (application) application->OnEnterForeground();
}

// Saves nothing by itself: go to the background first.
void BRAZELO_JNI(GameLoop_close)(JNIEnv*, jclass) { ShutDown(); }

}  // extern "C"
