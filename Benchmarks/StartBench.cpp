// From the start of a process to the first drawn frame of the logo, on a new save. Each start is a process of its
// own, made from this program, so that loading the libraries and the content counts as on a player's machine.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "Classes/Implementary/Screen/EGameScreenID.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Engine/Scene/Stage.h"
#include "Host/Desktop/DesktopGame.h"
#include "Tests/Driver/ScratchFolder.h"

namespace {

constexpr int kStarts = 9;
constexpr int kMostFrames = 600;
constexpr std::string_view kChildWord = "--start";

// In the new process: starts the game and says on `out` when the logo has been drawn.
int StartOnce(int out) {
  const ScratchFolder folder;
  DesktopGame game({.display = EDisplayMode::kOffscreen,
                    .save_dir = folder.path(),
                    .resource_dir = BRAZELO_BUILD_DIR "/resources",
                    .language = "en"});
  if (!game.Launch()) {
    fmt::print(stderr, "{}\n", game.error());
    return EXIT_FAILURE;
  }
  engine::Stage& stage = engine::Stage::Shared();
  for (int frame = 0; frame < kMostFrames; ++frame) {
    game.Frame(stage.frame_interval(), true);
    if (ScreenManager::SharedSceneManager().current_scene_id() != EGameScreenID::kLogo || !stage.scene()) continue;
    stage.FinishDrawing();
    const char drawn = 1;
    const bool told = write(out, &drawn, 1) == 1;
    game.Close();
    return told ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  fmt::print(stderr, "The logo never showed.\n");
  return EXIT_FAILURE;
}

// Milliseconds from the fork to the child's word; negative when it failed.
double TimeOneStart() {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return -1;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    const std::string out = std::to_string(pipe_ends[1]);
    char program[] = "/proc/self/exe";
    char* arguments[] = {program, const_cast<char*>(kChildWord.data()), const_cast<char*>(out.c_str()), nullptr};
    execv(program, arguments);
    _exit(EXIT_FAILURE);
  }
  close(pipe_ends[1]);
  char drawn = 0;
  const bool told = read(pipe_ends[0], &drawn, 1) == 1;
  const double milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return told && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS ? milliseconds : -1;
}

}  // namespace

int main(int count, char** arguments) {
  if (count == 3 && arguments[1] == kChildWord) return StartOnce(std::atoi(arguments[2]));
  std::vector<double> starts;
  for (int start = 0; start < kStarts; ++start) {
    const double milliseconds = TimeOneStart();
    if (milliseconds < 0) return EXIT_FAILURE;
    starts.push_back(milliseconds);
  }
  std::ranges::sort(starts);
  fmt::print("start.ms {:.0f} ms\n", starts[starts.size() / 2]);
}
