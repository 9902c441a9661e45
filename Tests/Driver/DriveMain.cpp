// Runs one playthrough. Each launch of the game gets a process of its own, as on a device, so that a relaunch keeps
// nothing but the save and a kill gives the game no last word.
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Base/Clock.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/ScratchFolder.h"

namespace {

// What one process leaves for the next.
struct Progress {
  size_t next_step = 0;
  std::time_t time = Driver::kStartTime;
};

void RecallEarlierSteps(Driver& driver, const Script& script, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Step& step = script[i];
    if (step.verb == "allow" || step.verb == "shots") driver.Run(step);
    if (step.verb == "launch" || (step.verb == "relaunch" && !step.words.empty())) driver.set_launch_words(step.words);
  }
}

// Runs steps until the game has ended or the script has.
bool RunOneLife(const Script& script, const std::filesystem::path& save_dir, bool lenient, Progress& progress) {
  Driver driver(save_dir);
  driver.set_lenient(lenient);
  engine::Clock::Set(progress.time);
  RecallEarlierSteps(driver, script, progress.next_step);
  for (; progress.next_step < script.size(); ++progress.next_step) {
    const Step& step = script[progress.next_step];
    progress.time = engine::Clock::Now();
    if (driver.launched() && step.verb == "kill") {
      // As on a device, the kill lands between two frames, once what the last one saved is written.
      driver.game().WaitUntilSaved();
      ++progress.next_step;
      std::fflush(stdout);
      _exit(0);
    }
    if (driver.launched() && (step.verb == "relaunch" || step.verb == "quit")) {
      if (step.verb == "quit") ++progress.next_step;
      break;
    }
    if (driver.Run(step)) continue;
    fmt::print(stderr, "{}\n", driver.error());
    if (driver.launched() && driver.Screenshot("failure")) fmt::print(stderr, "See build/shots/failure.png\n");
    return false;
  }
  if (!driver.launched() || driver.Run({"quit", {}, "while quitting"})) return true;
  fmt::print(stderr, "{}\n", driver.error());
  return false;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// As in the test programs: once the GL driver has grown the thread vector, the leak checker's record of dynamic
// thread-local blocks goes stale and reading it at exit kills the checker.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

int main(int count, char** arguments) {
  const bool lenient = count == 3 && std::string_view(arguments[1]) == "--lenient";
  if (count != (lenient ? 3 : 2)) {
    fmt::print(stderr, "usage: drive [--lenient] FILE\n");
    return 2;
  }
  const std::optional<Script> script = ReadScript(arguments[count - 1]);
  if (!script) return 2;

  const ScratchFolder save_dir;
  void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Progress& progress = *new (shared) Progress;
  while (progress.next_step < script->size()) {
    if (fork() == 0) std::exit(RunOneLife(*script, save_dir.path(), lenient, progress) ? 0 : 1);
    int status = 0;
    wait(&status);
    if (WIFSIGNALED(status)) {
      const Step& step = (*script)[std::min(progress.next_step, script->size() - 1)];
      fmt::print(stderr, "{}\n  the game died of signal {}\n", step.origin, WTERMSIG(status));
    }
    if (status != 0) return 1;
  }
  fmt::print("{}: all {} steps passed\n", arguments[count - 1], script->size());
  return 0;
}
