#pragma once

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
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Support/GameTest.h"

// The real game with a player who knows all but the tutorials under test.
class TutorTest : public GameTest {
 protected:
  static TutorManager& Tutors() { return RuntimeInfo::SharedTutorManager(); }
  static TutorView* Overlay() { return tutor::Views().GetTutorView(); }
  static bool AwaitsTouch() { return Overlay() && Overlay()->is_awaiting_touch(); }
  static bool IsLocked() { return tutor::Screens().current_scene()->IsLock(); }

  // Starts the game on the map, with `level` (a class id) the next to play. `prepare` edits the save on the way.
  testing::AssertionResult Arrive(int level, const std::vector<ETutorId>& untaught,
                                  const engine::Callback& prepare = {}, const std::string& steps_before_launch = "") {
    testing::AssertionResult result = Play("include veteran");
    if (!result || !(result = Boot())) return result;
    LevelInfo& next = *User().GetLevelList().level(level);
    User().GetChapterList().ForcePassTilLevel(next);
    if (LevelInfo* later = next.GetNextLevel()) later->set_cur_progress(ELevelProgressType::kLocked);
    next.set_cur_progress(ELevelProgressType::kUnlocked);
    User().GetLevelList().SaveLeveslInfo();
    engine::Call(prepare);
    std::string taught;
    for (int id = 1; id <= ToInt(ETutorId::kNoSubmitError); ++id) {
      if (std::ranges::count(untaught, static_cast<ETutorId>(id)) == 0)
        taught += (taught.empty() ? "" : ",") + std::to_string(id);
    }
    result = Play(fmt::format("background\nquit\nstore passed_tutors {{{}}}\n{}", taught, steps_before_launch));
    if (result && (result = Boot())) DismissPopUps();
    return result;
  }

  // Rewards and events that greet the player before any tutorial can. Ends when none has shown for a while.
  void DismissPopUps() {
    for (int quiet = 0, tries = 0; quiet < 4 && tries < 60 && !Tutors().IsTutorRunning(); ++tries) {
      Wait(1);
      const bool covered =
          tutor::Screens().current_scene()->IsCurUIShow() && !tutor::Views().GetChapterView()->is_show_store_bg();
      quiet = covered ? 0 : quiet + 1;
      if (!covered || Tutors().IsTutorRunning()) continue;
      const engine::Node* collect = FindTopmost("Panel_reward/Button_get");
      collect ? driver().Tap(collect->WorldPosition()) : engine::Input::Shared().PressKey(engine::EKey::kBack);
    }
  }

  void EnterLevel(int cls_id) {
    Wait(2);
    const LevelInfo& level = *User().GetLevelList().level(cls_id);
    tutor::Runtime().set_cur_chapter_cls_id(level.chapter_id());
    tutor::Runtime().set_cur_enter_level_id(level.level_id());
    tutor::Level().EnterLevel(level.chapter_id(), level.level_id(), level.cur_progress(), true);
    tutor::Screens().LoadingAndGoToScreen(EGameScreenID::kGamePlay, true);
    ASSERT_TRUE(WaitForLevel());
  }

  bool WaitForLevel() {
    return driver().WaitUntil(
        [] { return tutor::Screens().IsCurSceneGamePlay() && !engine::Stage::Shared().switching(); });
  }

  // Taps where each tip points for as long as `running` holds. Gives a letter a tip: "o" for one with a hole, and
  // "t" for text alone.
  std::string FollowTips(const std::function<bool()>& running, const std::string& shot_name) {
    std::string tips;
    while (tips.size() < 20 && driver().WaitUntil([&] { return !running() || AwaitsTouch(); }, 60) && running()) {
      Wait(0.4f);
      if (!AwaitsTouch()) continue;
      tips += Overlay()->is_show_tips() ? 'o' : 't';
      driver().Screenshot(fmt::format("{}_{}", shot_name, tips.size()));
      const engine::Vec2 target = Overlay()->target_rect().center();
      driver().Tap(target);
      if (AwaitsTouch() && Tutors().IsTutorRunning(ETutorId::kScorchedFood)) driver().Tap(target);
    }
    return tips;
  }

  // Waits for the tutorial, follows it, and expects it to be passed after those tips.
  void Follow(ETutorId id, const std::string& expected_tips, float patience = Driver::kPatienceSeconds) {
    const auto running = [id] { return Tutors().IsTutorRunning(id); };
    const std::string name = fmt::format("tutorial_{:02}", ToInt(id));
    if (!driver().WaitUntil(running, patience)) {
      driver().Screenshot(name + "_missing");
      FAIL() << name << " did not start";
    }
    EXPECT_EQ(FollowTips(running, name), expected_tips) << name;
    EXPECT_TRUE(User().IsPassTutor(id)) << name;
  }
};
