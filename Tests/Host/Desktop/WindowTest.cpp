#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdlib>
#include <ctime>

#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/Files.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Support/GameTest.h"

using namespace engine;

namespace {

// The real program in a real window. A run without a window first finds out where the widgets are.
class WindowTest : public GameTest {
 protected:
  // Taps the widget, and gives its place as xdotool wants it, with the name that the game logs for the tap.
  std::string TapAndLocate(const std::string& path) {
    EXPECT_TRUE(Play("wait " + path + "\nwait 3"));
    const Node* widget = FindTopmost(path);
    const Vec2 point = widget ? widget->WorldBoundingBox().center() : Vec2{};
    EXPECT_TRUE(Play("tap " + path));
    const std::string name = widget ? widget->name() : path;
    return fmt::format("'{:.0f} {:.0f} {}'", point.x, Stage::Shared().design_size().height - point.y, name);
  }
};

TEST_F(WindowTest, WhatIsClickedAndTypedIsStillThereAtTheNextStart) {
  ASSERT_TRUE(Play("include veteran"));
  Clock::Set(std::time(nullptr));
  ASSERT_TRUE(Boot("--size 1280x720"));
  ASSERT_TRUE(Play(R"(tap Panel_day_sign/Button_get
      tap Panel_reward/Button_get
      expect gone Panel_day_sign
      include quiet_map
      relaunch)"));
  std::string places;
  do {
    places += " " + TapAndLocate("Image_close");
    Wait(3);
  } while (FindTopmost("Image_close") && !HasFailure());
  for (const char* path : {"Image_setting", "Button_order", "TextField_email", "Button_find"})
    places += " " + TapAndLocate(path);
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(Play("quit\nstore support_email a"));

  const std::string command = fmt::format(
      "bash {0}/Host/Desktop/on_own_display.sh 1280x720x24 bash {0}/Host/Desktop/play_in_window.sh {1} {2}{3}",
      BRAZELO_TESTS_DIR, BRAZELO_PROGRAM, save_dir().string(), places);
  ASSERT_EQ(std::system(command.c_str()), 0);

  ASSERT_TRUE(Boot());
  EXPECT_EQ(User().ReadUserEmail(), "ada@example.org") << "the second start added to what the first had typed";
}

// Started on a damaged save, the game warns in a system dialog, which holds it until answered. A signal ends the game
// all the same, and the dialog with it: SIGTERM and SIGINT as any end that the player asks for, with the new save
// written and the damaged one still set aside, and SIGKILL at once.
TEST_F(WindowTest, ASignalEndsTheGameAndItsDialog) {
  int damaged = 0;
  for (const char* signal : {"TERM", "INT", "KILL"}) {
    ASSERT_TRUE(Files::Write(save_dir() / "save.db", "not a save"));
    const std::string command = fmt::format(
        "bash {0}/Host/Desktop/on_own_display.sh 1280x720x24 bash {0}/Host/Desktop/end_during_dialog.sh {1} {2} {3}",
        BRAZELO_TESTS_DIR, BRAZELO_PROGRAM, save_dir().string(), signal);
    ASSERT_EQ(std::system(command.c_str()), 0) << signal;
    EXPECT_EQ(Files::Shared().Read(fmt::format("{}/save.db.damaged-{}", save_dir().string(), ++damaged)), "not a save");
    if (signal == std::string_view("KILL")) continue;
    ASSERT_TRUE(Boot()) << "the game after SIG" << signal << " opens without a warning";
    ASSERT_TRUE(Play("quit"));
  }
}

// A save that a newer version wrote is refused in a dialog too, since a player who started the game from the desktop
// sees no console; ending the game there leaves the save as it was.
TEST_F(WindowTest, ANewerSaveIsRefusedInADialog) {
  {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(save_dir() / "save.db"));
    store.SetString("version_code", "v 9.0.0.0.0");
    store.Flush();
  }
  const std::optional<std::string> before = Files::Shared().Read((save_dir() / "save.db").string());
  const std::string command = fmt::format(
      "bash {0}/Host/Desktop/on_own_display.sh 1280x720x24 bash {0}/Host/Desktop/end_during_dialog.sh {1} {2} TERM 1",
      BRAZELO_TESTS_DIR, BRAZELO_PROGRAM, save_dir().string());
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(Files::Shared().Read((save_dir() / "save.db").string()), before);
}

}  // namespace
