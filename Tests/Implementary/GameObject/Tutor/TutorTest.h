#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <string_view>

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
#include "Tests/Driver/Arrival.h"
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
                                  const engine::Callback& prepare = {}, const std::string& steps_before_launch = "",
                                  std::string_view launch_options = "") {
    if (ArriveOnMap(driver(), level, untaught, prepare, steps_before_launch, launch_options))
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << driver().error();
  }

  void DismissPopUps() { ::DismissPopUps(driver()); }
  void EnterLevel(int cls_id) { ASSERT_TRUE(OpenLevel(driver(), cls_id)) << driver().error(); }
  bool WaitForLevel() { return ::WaitForLevel(driver()); }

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
