#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Engine/Base/Ref.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/ScratchFolder.h"

// A test on the real game with the real content and a save of its own. It mixes playthrough steps with calls and
// checks in C++. An error or assertion in the log fails it, unless log().Allow announced it.
class GameTest : public testing::Test {
 protected:
  // A test calls the game from its own body, outside the engine's hand-offs, so what its calls sound together is no
  // event of the game's: only playthroughs and soaks, which act as a player, judge effects started twice.
  GameTest() { driver_.WatchEffects(false); }
  // Steps, one a line: ASSERT_TRUE(Play("tap Button_start\nwait 2")).
  testing::AssertionResult Play(std::string_view steps);
  // Launches, and runs the start-up until every table and the player model are ready and the first screen shows:
  // the first level on an empty save, or the map after Play("include veteran").
  testing::AssertionResult Boot(std::string_view options = "");

  void Wait(float seconds) { driver_.Wait(seconds); }
  Driver& driver() { return driver_; }
  DesktopGame& game() { return driver_.game(); }
  LogWatch& log() { return driver_.log(); }
  const std::filesystem::path& save_dir() const { return save_dir_.path(); }

  // Builds a view whose layout is missing and asks of it everything that a screen may; answers what the log said. Such
  // a view says so and carries on: it binds nothing, and what is asked of it later falls on nothing, or on a widget
  // that says it is missing.
  template <class View>
  std::string BuiltWithoutLayout() {
    const engine::RefPtr<View> view = engine::Make<View>(EViewId::kNone);
    view->InitView(nullptr);
    view->RefreshTexts();
    view->RefreshData();
    view->AdjustUI();
    view->Open();
    view->ShowBtnsUI();
    view->ViewResume();
    view->IsCurUIShow();
    view->OnBackKeyPressed();
    view->CloseAllUI();
    view->HideBtnsUI();
    view->Close();
    return log().TakeComplaints();
  }

  void TearDown() override;

 private:
  ScratchFolder save_dir_;
  Driver driver_{save_dir_.path()};
};

// For tests that do not launch the game: makes the shipped resources, with the fixtures in front, findable.
void UseTestResources();
