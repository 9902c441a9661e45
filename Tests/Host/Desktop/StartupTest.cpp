#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Files/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Host/Desktop/SaveFolder.h"
#include "Tests/Driver/ScratchFolder.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

struct Outcome {
  int exit_code = 0;
  std::string console;
};

// Runs the real program to its end; the shell gives it the environment.
Outcome RunToItsEnd(const std::string& command, const fs::path& console) {
  const int status = std::system(fmt::format("{} >'{}' 2>&1", command, console.string()).c_str());
  std::ostringstream text;
  text << std::ifstream(console).rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// What cannot be mended from inside the game ends it at once, with one line that says what to do.
TEST(StartupTest, WhatTheGameCannotDoWithoutEndsItWithOnePlainMessage) {
  const ScratchFolder folder;
  const fs::path lonely = folder.path() / "alone" / "brazelo";
  fs::create_directories(lonely.parent_path());
  fs::copy_file(BRAZELO_PROGRAM, lonely);
  fs::permissions(lonely, fs::perms::owner_exec, fs::perm_options::add);

  struct Case {
    const char* what;
    std::string command;
    const char* advice;
  };
  const std::string save = fmt::format("--save-dir '{}'", (folder.path() / "save").string());
  const Case kCases[] = {
      {"no resource folder", fmt::format("SDL_VIDEODRIVER=offscreen '{}' {}", lonely.string(), save), "./dev build"},
      {"no GL in the video driver", fmt::format("SDL_VIDEODRIVER=dummy '{}' {}", BRAZELO_PROGRAM, save), "display"},
      // Where the user has no runtime folder, the display's own library says so on the console; that is not ours.
      {"no display at all",
       fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{}' '{}' {}",
                   folder.path().string(), BRAZELO_PROGRAM, save),
       "display"},
  };
  for (const Case& run : kCases) {
    const Outcome outcome = RunToItsEnd(run.command, folder.path() / "console");
    EXPECT_NE(outcome.exit_code, 0) << run.what;
    EXPECT_THAT(outcome.console, HasSubstr(run.advice)) << run.what;
    EXPECT_EQ(std::ranges::count(outcome.console, '\n'), 1) << run.what << ": " << outcome.console;
  }
}

// An older build must not change a save that a newer one wrote, and cannot read it for sure: it says so and stops.
TEST(StartupTest, ASaveOfANewerVersionIsLeftAsItIsAndTheGameSaysWhy) {
  const ScratchFolder folder;
  const ScratchFolder console;
  const fs::path save = folder.path() / "save.db";
  {
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(save));
    store.SetString("version_code", "v 1.31.4012.3.0");
    store.SetString("coin", "7000");
    store.Flush();
  }
  fs::copy_file(save, folder.path() / "save-copy.db");
  const auto files = [&] {
    std::vector<std::string> all;
    for (const auto& entry : fs::directory_iterator(folder.path()))
      if (entry.path().filename() != "brazelo.log")
        all.push_back(
            fmt::format("{} {}", entry.path().filename().string(),
                        std::hash<std::string>()(engine::Files::Shared().Read(entry.path().string()).value_or(""))));
    std::ranges::sort(all);
    return all;
  };
  const std::vector<std::string> before = files();

  const Outcome outcome =
      RunToItsEnd(fmt::format("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 10 '{}' --save-dir '{}'",
                              BRAZELO_PROGRAM, folder.path().string()),
                  console.path() / "console");
  EXPECT_NE(outcome.exit_code, 0);
  EXPECT_NE(outcome.exit_code, 124) << "it ends by itself";
  EXPECT_THAT(outcome.console, AllOf(HasSubstr("v 1.31.4012.3.0"), HasSubstr("v 1.30.3955.2.0"), HasSubstr("older")));
  EXPECT_EQ(std::ranges::count(outcome.console, '\n'), 1) << outcome.console;
  EXPECT_EQ(files(), before) << "neither the save nor its copy is touched";
}

// A player who started the game from the desktop sees no console: what keeps it from its save is said in a dialog,
// here under X, and the game ends with a failure once it is dismissed. The console has it before the dialog shows.
TEST(StartupTest, WhatKeepsTheGameFromItsSaveIsToldInADialog) {
  const ScratchFolder folder;
  {
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(folder.path() / "save.db"));
    store.SetString("coin", "7000");
    store.Flush();
  }
  const auto run = [&] {
    const std::string command = fmt::format(
        "bash {0}/Host/Desktop/on_own_display.sh 1280x720x24 bash {0}/Host/Desktop/end_during_dialog.sh {1} {2} TERM 1",
        BRAZELO_TESTS_DIR, BRAZELO_PROGRAM, folder.path().string());
    return std::system(command.c_str());
  };
  const auto console = [&](const char* name) {
    std::ostringstream text;
    text << std::ifstream(folder.path() / name).rdbuf();
    return text.str();
  };
  {
    SaveFolder first(folder.path());
    ASSERT_TRUE(first.Lock());
    EXPECT_EQ(run(), 0) << "a second start";
    EXPECT_THAT(console("console-at-dialog"), HasSubstr("already running"));
    EXPECT_EQ(std::ranges::count(console("console"), '\n'), 1) << console("console");
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((folder.path() / "save.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(run(), 0) << "a save that another program holds";
  sqlite3_close(other);
  EXPECT_THAT(console("console-at-dialog"), HasSubstr("another program is using it"));
  EXPECT_FALSE(fs::exists(folder.path() / "save.db.damaged-1"));
}

// Under a file-size limit, as a shell's ulimit sets, a write fails as on a full disk, and the game says so instead of
// dying of the limit's signal. Here it meets the limit as it opens the save.
TEST(StartupTest, AFileSizeLimitIsToldAsAFullDiskIs) {
  const ScratchFolder folder;
  const ScratchFolder console;
  {
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(folder.path() / "save.db"));
    store.SetString("coin", "7000");
    store.Flush();
  }
  // In blocks of 512 bytes: far less than the index that the save's log needs beside it.
  const Outcome outcome = RunToItsEnd(
      fmt::format("ulimit -f 16; SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 10 '{}' --save-dir '{}'",
                  BRAZELO_PROGRAM, folder.path().string()),
      console.path() / "console");
  EXPECT_EQ(outcome.exit_code, EXIT_FAILURE) << outcome.console;
  EXPECT_THAT(outcome.console, AllOf(HasSubstr("cannot be opened"), HasSubstr("Nothing has been changed")));
}

// The sound libraries keep their complaints off the console: the game's own line is in the log, and only there.
TEST(StartupTest, AStartWithNoSoundCardLeavesTheConsoleToTheGame) {
  const ScratchFolder folder;
  const fs::path save = folder.path() / "save";
  // An empty ALSA configuration has no device on any machine, and OpenAL is left ALSA alone to try.
  std::ofstream(folder.path() / "asound.conf");
  const std::string environment = fmt::format(
      "env -u ALSOFT_LOGLEVEL HOME='{0}' ALSA_CONFIG_PATH='{0}/asound.conf' ALSOFT_DRIVERS=alsa "
      "SDL_VIDEODRIVER=offscreen",
      folder.path().string());
  // It plays a few frames after it has given up on sound, and is then told to quit. A job that a script sends to the
  // background ignores SIGINT, so it is SIGTERM, which the game takes as the window closing.
  const std::string command = fmt::format(
      "{{ {} '{}' --save-dir '{}' & game=$!; for _ in $(seq 600); do grep -qs 'No sound device' '{}' && break; "
      "sleep 0.1; done; sleep 0.5; kill -TERM $game; wait $game; }}",
      environment, BRAZELO_PROGRAM, save.string(), (save / "brazelo.log").string());
  const Outcome outcome = RunToItsEnd(command, folder.path() / "console");

  std::ostringstream log;
  log << std::ifstream(save / "brazelo.log").rdbuf();
  EXPECT_THAT(log.str(), HasSubstr("No sound device: playing silently"));
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_THAT(outcome.console, AnyOf(IsEmpty(), Eq("No sound device: playing silently\n")));
}

}  // namespace
