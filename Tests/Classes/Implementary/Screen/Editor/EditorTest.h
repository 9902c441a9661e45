/*
 * A fixture for tests of the developer menu and the editors: it relaunches the game into that
 * menu, types into its fields, and reads files back as text.
 */
#pragma once

#include <fstream>
#include <sstream>

#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Input/Input.h"
#include "Tests/Support/GameTest.h"

// A developer's game. The editors' switches take effect at the next start.
class EditorTest : public GameTest {
 protected:
  testing::AssertionResult RestartIntoMenu(const std::string& size = "1280x720") {
    return Play("relaunch --developer --sandbox --size " + size + "\ninclude quiet_map\ntap Panel_dev");
  }

  // Replaces the field's text.
  testing::AssertionResult Type(const std::string& field, const std::string& text) {
    // Tapped first so that the keys below reach this field; when the tap fails, nothing is typed.
    if (testing::AssertionResult focused = Play("tap " + field); !focused) return focused;
    // Twelve presses, so the old text must be no longer than that.
    for (int i = 0; i < 12; ++i) engine::Input::Shared().PressKey(engine::EKey::kBackspace);
    return Play("type " + text + " enter");
  }

  static std::string Contents(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  }
};
