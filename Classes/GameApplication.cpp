/*
 * Launches the game, suspends and resumes it with the host, and shuts it down. The launch order
 * matters: stage and search paths, build switches, base configuration and device records come
 * before the check for a newer save, and language, platform services and the logo screen after it.
 * The state lives in singletons such as the stage and the player model behind User(); the object
 * itself keeps its flags and the text of a refusal. The destructor stops and clears those
 * singletons.
 */
#include "Classes/GameApplication.h"

#include <fmt/format.h>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/ConfigManager.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/FSM/FsmScheduler.h"
#include "Classes/Shared/FSM/GlobalSchedule.h"
#include "Classes/Shared/Tools/FitResolution.h"
#include "Classes/Shared/Tools/Platform/AdsController.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Render/Window.h"
#include "Engine/Scene/Stage.h"

using namespace engine;

namespace {

// RefuseNewerSave compares the save's version with this text, and OnLaunch hands it to
// UpdateVersionCode once the save is accepted.
constexpr const char* kVersion = "v 1.30.3955.2.0";
constexpr int kChinese = 1;

bool SetUpStage() {
  Stage& stage = Stage::Shared();
  // A window that the host has opened keeps its own size; 720 x 480 applies to one opened here.
  if (!stage.window() && !stage.Open({.title = "Brazelo", .width = 720, .height = 480})) return false;
  stage.set_frame_interval(1.0f / 60);
  Common::SharedFitResolution().SetEditorResolution(FitResolution::kEditorSize);
  Common::SharedFitResolution().InitResolutionInfo();
  return true;
}

// Must run before RefuseNewerSave, which judges the save by version_code().
void ReadDeviceRecords() {
  UserInfo& user = User();
  user.ReadPlatformRecordsInfo();
  user.ReadFirebaseUsrGroup();
  user.ReadPostedDatabase();
  user.ReadVersionCode();
  user.ReadUsrStartVersionNumber();
}

// This build would rewrite the save of a newer one in its own older form, and may not understand all of it.
std::string RefuseNewerSave() {
  const std::string& saved = User().version_code();
  // An empty text means that the save is accepted; OnLaunch stops on any other.
  if (!UserInfo::IsLaterVersion(saved, kVersion)) return {};
  return fmt::format(
      "This save was written by Brazelo {}, and this is {}, an older version. The save is left as it is: play on "
      "with the newer version.",
      saved, kVersion);
}

void ChooseLanguage() {
  UserInfo& user = User();
  if (user.is_ch()) {
    user.ChangeLangue(kChinese);
    Files::Shared().AddSearchPath("language/zh_cn");
  } else {
    user.ReadLangue();
    // The regional build has a fixed language; here the choice is read first and then applied.
    user.ChangeLangue(user.GetCurLangue());
  }
  Files::Shared().AddSearchPath("language");
}

// The purchase is granted later, by the game's own flow.
void QueuePendingPurchase(EPurchaseResultCode result, const std::string& sku, const std::string& transaction_id) {
  // A failed purchase, or a success without a sku, is dropped here.
  if (result == EPurchaseResultCode::kSuccess && !sku.empty())
    User().GetPurchaseList().SetMissPurchase(sku, transaction_id);
}

void StartPlatformServices() {
  User().InitSDK();
  Common::SharedPlatform().StartWithPurchasedTransaction(QueuePendingPurchase);
  Common::SharedPlatform().UpdateCurIconBadgeNum();
  User().CheckNotificationListener();
}

// True while the pause, result or replay view covers a level; false on other screens or when the
// level has no menu view.
bool IsLevelHeld() {
  if (!ScreenManager::SharedSceneManager().IsCurSceneGamePlay()) return false;
  GameMenu* hud = ViewManager::SharedViewManager().GetGameMenuView();
  return hud && (hud->is_show_pause() || hud->IsShowResult() || hud->is_show_replay());
}

void ResumeAudio() {
  GameAudioManager& audio = Common::SharedAudio();
  if (audio.IsMusicOn()) audio.SetMusicOn(true);
  audio.ResumeAll();
  // ResumeAll has just resumed everything, so a level left on its pause view would sound behind it
  // without this second pause. An advert on show silences the game in the same way.
  if (IsLevelHeld()) audio.PauseAll();
  if (Common::SharedAdsController().IsAdsNow()) audio.PauseAll();
}

}  // namespace

BuildFlags ThisBuild() {
  return {.developer = BRAZELO_DEVELOPER_BUILD != 0,
          .regional = BRAZELO_REGIONAL_BUILD != 0,
          .business = BRAZELO_BUSINESS_BUILD != 0};
}

// The host that loads the library writes the one "main" line of its start.
std::unique_ptr<Application> CreateGameApplication(const BuildFlags& flags) {
  return std::make_unique<GameApplication>(flags);
}

// Returns false in two cases: the stage did not open, and refusal_ stays empty, or the save is
// newer, and refusal_ says so.
bool GameApplication::OnLaunch() {
  if (!SetUpStage()) return false;
  for (const char* folder : {"ui", "ani", "data"}) Files::Shared().AddSearchPath(folder);

  User().set_is_dev(flags_.developer);
  User().set_is_ch(flags_.regional);
  User().set_is_business(flags_.business);
  User().InitRemoteConfig();

  // A stage that fails has logged it, and the game goes as far as it can without.
  ConfigManager::SharedConfigManager().LoadConfig();
  ReadDeviceRecords();
  refusal_ = RefuseNewerSave();
  // Returning before UpdateVersionCode leaves the newer version's number in place, so that the
  // next launch of this build refuses the save again.
  if (!refusal_.empty()) {
    LogError("{}", refusal_);
    return false;
  }
  User().UpdateVersionCode(kVersion);
  User().ReadDevInfo();
  ConfigManager::SharedConfigManager().LoadGrowth();
  ChooseLanguage();

  StartPlatformServices();
  Common::AppStart();
  GlobalSchedule::Start(0, 0);
  ScreenManager::SharedSceneManager().GoToLogoScreen();
  return true;
}

void GameApplication::OnEnterBackground() {
  Common::SharedPlatform().SetCrashlyStringValue("App", "Backgraound");
  RuntimeInfo::SharedRuntimeInfo().PauseGame();
  Stage::Shared().Pause();
  Stage::Shared().StopAnimation();
  Common::SharedAudio().PauseAll();
  // OnEnterForeground makes the same test, so a switch away before the game has begun neither ends
  // nor begins anything.
  if (User().IsGameBegin()) User().GameEnd();
  Stage::Shared().FinishDrawing();
  Log("GameApplication::OnEnterBackground");
}

void GameApplication::OnEnterForeground() {
  Common::SharedPlatform().SetCrashlyStringValue("App", "Foreground");
  // The stage runs again before RuntimeInfo resumes the game, the reverse of the order on the way
  // out.
  Stage::Shared().Resume();
  Stage::Shared().StartAnimation();
  Common::SharedPlatform().UpdateCurIconBadgeNum();
  RuntimeInfo::SharedRuntimeInfo().ResumeGame();
  ResumeAudio();
  User().CheckNotificationListener();
  if (User().IsGameBegin()) User().GameBegin();
  Log("GameApplication::OnEnterForeground");
}

void GameApplication::SetContextAttributes() {
  Window::set_context_attributes({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

// Runs after a refused launch too, when AppStart and GlobalSchedule::Start were never reached. The
// stage and the sound stop first, then the screens are cleared, and the player model and the
// configuration go after them.
GameApplication::~GameApplication() {
  Stage::Shared().Pause();
  Common::SharedAudio().StopAll();
  // After the game's own exit path, which stopped it already, this finds no schedule and says so.
  GlobalSchedule::Stop();
  RuntimeInfo::SharedTutorManager().EndWithTheGame();
  ScreenManager::SharedSceneManager().Clear();
  FsmScheduler::SharedFsmScheduler().Clear();
  User().Clear();
  ConfigManager::SharedConfigManager().Clear();
  Common::AppEnd();
}
