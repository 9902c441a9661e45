/*
 * Brings a driven game from launch to the map or into a level, through script steps and direct
 * changes to the running game's own state. BootGame launches and waits for a first screen.
 * ArriveOnMap boots twice, since it needs a running game to edit the progress and then a second
 * start from the edited save. OpenLevel goes on from the map into play, and WaitForLevel tells
 * when play has begun.
 */
#include "Tests/Driver/Arrival.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Tutor/TutorContext.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/WidgetPath.h"

// all_of stops at the first step that fails, so later steps never run on a broken state. A script
// without steps succeeds.
bool RunSteps(Driver& driver, std::string_view steps) {
  const std::optional<Script> script = ParseScript(steps);
  if (!script) return driver.Refuse("an included file is missing");
  return std::ranges::all_of(*script, [&](const Step& step) { return driver.Run(step); });
}

bool BootGame(Driver& driver, std::string_view options) {
  if (!RunSteps(driver, "launch " + std::string(options))) return false;
  // Map and play both count as arrival, but only once the stage has stopped switching. The whole
  // start-up gets twice the usual patience.
  const bool arrived = driver.WaitUntil(
      [] {
        const EGameScreenID screen = tutor::Screens().current_scene_id();
        return (screen == EGameScreenID::kGameMap || screen == EGameScreenID::kGamePlay) &&
               !engine::Stage::Shared().switching();
      },
      2 * Driver::kPatienceSeconds);
  if (!arrived) return driver.Refuse("the start-up never ends\n" + driver.log().TakeComplaints());
  return RunSteps(driver, "wait 1");
}

bool ArriveOnMap(Driver& driver, int level, const std::vector<ETutorId>& untaught, const engine::Callback& prepare,
                 const std::string& steps_before_launch, std::string_view launch_options) {
  if (!RunSteps(driver, "include veteran") || !BootGame(driver, launch_options)) return false;
  LevelInfo& next = *User().GetLevelList().level(level);
  User().GetChapterList().ForcePassTilLevel(next);
  // Both states are set after the forced pass, so that they have the last word. The last level has
  // no next one to lock.
  if (LevelInfo* later = next.GetNextLevel()) later->set_cur_progress(ELevelProgressType::kLocked);
  next.set_cur_progress(ELevelProgressType::kUnlocked);
  User().GetLevelList().SaveLeveslInfo();
  engine::Call(prepare);
  std::string taught;
  // The stored list names what is taught: every id from 1 to kNoSubmitError less the untaught
  // ones. With 2 untaught it reads 1,3,4 and so on.
  for (int id = 1; id <= ToInt(ETutorId::kNoSubmitError); ++id) {
    if (std::ranges::count(untaught, static_cast<ETutorId>(id)) == 0)
      taught += (taught.empty() ? "" : ",") + std::to_string(id);
  }
  // The list is stored after the game has quit, and the caller's steps follow it, so they can
  // still change the save before the second launch.
  if (!RunSteps(driver, fmt::format("background\nquit\nstore passed_tutors {{{}}}\n{}", taught, steps_before_launch)) ||
      !BootGame(driver, launch_options))
    return false;
  DismissPopUps(driver);
  return true;
}

void DismissPopUps(Driver& driver) {
  TutorManager& tutors = RuntimeInfo::SharedTutorManager();
  // Four quiet rounds in a row end the loop; a covered round sets the count back to 0, so a pop-up
  // that follows another is still met. A running tutorial ends it too, and 60 rounds are the
  // limit.
  for (int quiet = 0, tries = 0; quiet < 4 && tries < 60 && !tutors.IsTutorRunning(); ++tries) {
    driver.Wait(1);
    const bool covered =
        tutor::Screens().current_scene()->IsCurUIShow() && !tutor::Views().GetChapterView()->is_show_store_bg();
    quiet = covered ? 0 : quiet + 1;
    if (!covered || tutors.IsTutorRunning()) continue;
    const engine::Node* collect = FindTopmost("Panel_reward/Button_get");
    collect ? driver.Tap(collect->WorldPosition()) : engine::Input::Shared().PressKey(engine::EKey::kBack);
  }
}

bool OpenLevel(Driver& driver, int level) {
  driver.Wait(2);
  const LevelInfo& info = *User().GetLevelList().level(level);
  // The chapter and level are chosen before EnterLevel, and the screen changes last, so play
  // starts with the level already set.
  tutor::Runtime().set_cur_chapter_cls_id(info.chapter_id());
  tutor::Runtime().set_cur_enter_level_id(info.level_id());
  tutor::Level().EnterLevel(info.chapter_id(), info.level_id(), info.cur_progress(), true);
  tutor::Screens().LoadingAndGoToScreen(EGameScreenID::kGamePlay, true);
  return WaitForLevel(driver) || driver.Refuse(fmt::format("level {} does not open", level));
}

bool WaitForLevel(Driver& driver) {
  return driver.WaitUntil([] { return tutor::Screens().IsCurSceneGamePlay() && !engine::Stage::Shared().switching(); });
}
