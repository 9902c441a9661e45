#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "Classes/GameApplication.h"

// Where the game's picture goes.
enum class EDisplayMode : int {
  kWindow,
  kOffscreen,  // a GL context but no window or sound card: for screenshots
  kNone,       // no GL at all
};

// How the desktop game is started, by `main` from its command line or by a test.
struct DesktopOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Without a window nothing leaves the machine, and the host's questions answer themselves.
  EDisplayMode display = EDisplayMode::kWindow;

  std::filesystem::path save_dir;       // empty: the user's data folder (the sandbox has its own)
  std::filesystem::path resource_dir;   // empty: "resources" beside the program
  std::filesystem::path settings_file;  // empty: "settings.json" in the save folder, if there is one
  std::string language;                 // such as "en" or "zh"; empty: the system's

  bool sandbox = false;  // local test services instead of being offline
  // The program has its build's own; a test may start the game as another build would.
  BuildFlags build = ThisBuild();
  bool verbose = false;
  // Where a start that fails says why, before any dialog does: main's console. A test reads the game's error().
  std::FILE* console = nullptr;
};
