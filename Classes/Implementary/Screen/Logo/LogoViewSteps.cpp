/*
 * Runs the start-up as a timed chain and leaves the logo for the first loading. QueueStartUp
 * queues the preparation steps in order; the last of them loads the game data and then calls
 * QueueFirstScreen, which chooses between the level and the map. Step adds each delay to a running
 * sum, step_delay_, so steps queued together run one after another. The chain hangs on
 * img_logo_frame_, and stopping that node's actions cancels what is still waiting. LeaveFor ends
 * it by starting the loading and dropping the time-out and the listeners.
 */
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/ConfigManager.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EGameProgressType.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Logo/LogoView.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

constexpr int kFirstChapter = 1;

// Setting the previous loading screen to kNone makes the next loading count as the first, so it
// starts the game run again for the cleared player.
void ClearPlayerModel() {
  ScreenManager::SharedSceneManager().set_previous_loading_screen(EGameScreenID::kNone);
  ScreenManager::SharedSceneManager().set_current_loading_screen(EGameScreenID::kNone);
  User().Clear();
}

// The chapter must be selected before GetSelectChapterInfo is asked for it, and the level id set
// before EnterLevel reads it back.
void EnterFirstLevel() {
  RuntimeInfo& runtime = RuntimeInfo::SharedRuntimeInfo();
  runtime.set_cur_chapter_cls_id(kFirstChapter);
  ChapterInfo* chapter = runtime.GetSelectChapterInfo();
  const LevelInfo* level = chapter ? chapter->GetProgressLevel() : nullptr;
  // A first chapter without a level to play (a damaged progress record) would be read through null below.
  if (!Verify(level)) return;
  runtime.set_cur_enter_level_id(level->level_id());
  RuntimeInfo::SharedGameLevel().EnterLevel(kFirstChapter, runtime.cur_enter_level_id(), level->cur_progress(), true);
}

}  // namespace

void LogoView::Step(const std::string& name, float delay, StepFunction function, bool reset) {
  // On a first run the "Step List" step leaves the sum at 0.1. The steps queued while it runs then
  // fall 0.2, 0.3, 0.4 seconds later and so on, in the order they were queued.
  step_delay_ = (reset ? 0 : step_delay_) + delay;
  const int index = step_index_++;
  if (User().is_dev()) Log("----c++-----LogoView::Step---name: {}, index: {}", name, index);

  const Callback run = [this, index, function = std::move(function)] {
    // The function is called while the line is built, before the visibility check below, so the
    // work is done even when the log text is hidden.
    const std::string line = fmt::format("step : {} --- {}", index, function ? function() : "null");
    if (!is_show_text_log()) return;
    SetText(text_log_, line);
    if (User().is_dev()) Log("----c++-----LogoView::Step---call-: {}", line);
  };
  DelayTimeFunc(step_delay_, Guard(run), img_logo_frame_);
}

// The result is fixed text for the log, chosen when the step is queued; it does not say whether
// the work succeeded.
void LogoView::QueueStep(const std::string& name, const std::string& result, Callback work, bool reset) {
  const StepFunction function = [result, work = std::move(work)] {
    work();
    return result;
  };
  Step(name, kStepSeconds, function, reset);
}

// With a version that is no longer supported nothing is queued, so the start stops at the message.
std::string LogoView::QueueStartUp() {
  if (!User().IsSupportCurVersion()) {
    ShowMessage(
        EStringId::kUpdateYourGame, [] { Common::SharedPlatform().Comment(); }, {}, true, true, false, true,
        EStringId::kNone);
    return "UpdateYourGame";
  }

  // Data left from an earlier run is cleared as the first step, before the later steps fill it
  // again.
  if (User().is_loaded()) QueueStep("is_loaded", "UserInfo::SharedUserInfo()->Clear()", ClearPlayerModel);
  QueueStep("CheckVersionUpdate", "UserInfo::SharedUserInfo()->CheckVersionUpdate()", [] {
    User().CheckVersionUpdate();
    User().SaveLangue();
  });
  QueueStep("LoadAreaOnline", "ConfigManager::SharedConfigManager()->LoadAreaOnline()",
            [] { ConfigManager::SharedConfigManager().LoadAreaOnline(); });
  QueueStep("InitializeGrowth", "UserInfo::SharedUserInfo()->InitializeGrowth()", [] { User().InitializeGrowth({}); });
  QueueStep("LoadGame", "ConfigManager::SharedConfigManager()->LoadGame()",
            [] { ConfigManager::SharedConfigManager().LoadGame(User().cur_langue_id()); });
  QueueStep("EGameProgressType_Logo", "StepCurGameProgress(EGameProgressType_Logo)",
            [] { User().StepCurGameProgress(EGameProgressType::kLogo); });
  QueueStep("ReadRemoveAdsInfo", "UserInfo()->ReadRemoveAdsInfo()", [] { User().ReadRemoveAdsInfo(); });

  // The debug path goes to the map regardless of the levels played, and returns here so that the
  // normal last step is not queued as well.
  if (User().is_debug()) {
    QueueStep("Debug-InitializeGame", "UserInfo()->InitializeGame()", [] { User().InitializeGame({}); });
    QueueStep("Debug-EGameScene_GameSelect", "is_debug-LoadingAndGoToScreen(EGameScene_GameSelect)",
              [this] { LeaveFor(EGameScreenID::kGameMap); });
    return "DEBUG MODLE";
  }
  QueueStep("InitializeGame", "UserInfo()->InitializeGame()", [this] {
    User().InitializeGame({});
    // The first screen is chosen inside this step because the choice reads the count of played
    // levels, which needs InitializeGame to have run.
    QueueFirstScreen();
  });
  return "ConfigManager()->LoadGame()";
}

void LogoView::QueueFirstScreen() {
  const auto played = static_cast<float>(User().GetLevelList().total_play_level_count());
  // The comparison is strict: with a threshold of 4, a player with 3 played levels goes straight
  // into a level and one with 4 goes to the map.
  if (played < ConstantTbl::SharedConstantTbl().constant_value_float(EConstantID::kStraightIntoLevelCount)) {
    // Entering the level is queued ahead of leaving, so the level is set up before the loading for
    // the play screen begins.
    QueueStep("<4 EnterLevel", "EnterLevel", EnterFirstLevel);
    QueueStep("<4 EGameScene_GamePlay", "LoadingAndGoToScreen(EGameScene_GamePlay)",
              [this] { LeaveFor(EGameScreenID::kGamePlay); });
  } else {
    // The reset drops the sum built up by the earlier steps, so the map loading starts 0.1 seconds
    // from now.
    QueueStep(
        "EGameScene_GameSelect", "LoadingAndGoToScreen(EGameScene_GameSelect)",
        [this] { LeaveFor(EGameScreenID::kGameMap); }, true);
  }
}

// The current map is selected before the loading is asked for. Afterwards the timer and listeners
// are dropped, so that a late answer cannot send the game back through the gate.
void LogoView::LeaveFor(EGameScreenID screen) {
  User().GetMapList().GoCurMap();
  ScreenManager::SharedSceneManager().LoadingAndGoToScreen(screen, true, true);
  ClearDatabaseConnectTimeout();
  ClearListeners();
}
