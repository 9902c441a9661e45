// The long runs:
// `soak campaign|monkey|crash|fuzz [--short] [--seed N] [--seeds N] [--rounds N] [--no-upgrades] [--idle] [--jobs N]`.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>

#include "Tests/Soak/Soak.h"

namespace {

// Plays the rounds of a long run in forked processes, so that a crash or a hang costs one round
// and not the whole run. `main` turns the command line into `SoakOptions` and hands them to the
// chosen run. `RunRounds` and `RunInChild` fork through `StartChild`, reap with `waitpid` and let
// `HowItEnded` judge the status. What a round changes in memory stays in its child: only the exit
// status comes back.
pid_t StartChild(const std::function<bool()>& round, int seconds) {
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child != 0) return child;
  // The default action of the alarm ends a child that hangs.
  alarm(static_cast<unsigned>(seconds));
  const bool passed = round();
  std::fflush(stdout);
  std::fflush(stderr);
  // `_exit` runs no exit handlers or static destructors and flushes no streams, hence the flushes
  // just before it.
  _exit(passed ? 0 : 1);
}

ChildEnd HowItEnded(int status, int seconds) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {true, ""};
  // Must come before the general signal test, which would report a timeout as a plain signal
  // number.
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return {false, fmt::format("no end after {} s", seconds)};
  if (WIFSIGNALED(status)) return {false, fmt::format("signal {}", WTERMSIG(status))};
  return {false, fmt::format("exit code {}", WEXITSTATUS(status))};
}

int Usage() {
  fmt::print(stderr,
             "usage: soak campaign|monkey|crash|fuzz [--short] [--seed N] [--seeds N] [--rounds N] [--no-upgrades] "
             "[--idle] [--jobs N]\n");
  return 2;
}

}  // namespace

ChildEnd RunInChild(const std::function<bool()>& round, int seconds) {
  int status = 0;
  waitpid(StartChild(round, seconds), &status, 0);
  return HowItEnded(status, seconds);
}

long RunRounds(long rounds, int jobs, int seconds, const std::function<bool(long round)>& round,
               const std::function<void(long round, const ChildEnd& end)>& on_failure) {
  std::map<pid_t, long> running;
  long failures = 0;
  for (long next = 0; next < rounds || !running.empty();) {
    // Free places are filled before the loop blocks: with 5 rounds and 2 jobs, rounds 0 and 1
    // start, and round 2 waits until either ends. `jobs` must be at least 1, or nothing would ever
    // start.
    if (next < rounds && static_cast<int>(running.size()) < jobs) {
      running[StartChild([&, next] { return round(next); }, seconds)] = next;
      ++next;
      continue;
    }
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    const auto found = running.find(ended);
    if (found == running.end()) continue;
    if (const ChildEnd end = HowItEnded(status, seconds); !end.passed) {
      ++failures;
      on_failure(found->second, end);
    }
    running.erase(found);
  }
  return failures;
}

int SoakJobs(const SoakOptions& options) {
  if (options.jobs) return options.jobs;
  const bool one_round = options.has_seed && !options.seeds;
  // 8 cores give 4 jobs; a single core gives 1 / 2 = 0, which is raised to 1.
  return options.short_form || one_round ? 1 : std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)) / 2);
}

int main(int count, char** arguments) {
  static const std::map<std::string_view, int (*)(const SoakOptions&)> kRuns = {
      {"campaign", RunCampaign}, {"crash", RunCrash}, {"fuzz", RunFuzz}, {"monkey", RunMonkey}};
  if (count < 2 || !kRuns.contains(arguments[1])) return Usage();
  SoakOptions options;
  for (int i = 2; i < count; ++i) {
    const std::string_view word = arguments[i];
    const bool has_value = i + 1 < count;
    if (word == "--short") {
      options.short_form = true;
    } else if (word == "--no-upgrades") {
      options.no_upgrades = true;
    } else if (word == "--idle") {
      options.idle = true;
    } else if (word == "--seed" && has_value) {
      options.has_seed = true;
      options.seed = static_cast<uint32_t>(std::strtoul(arguments[++i], nullptr, 10));
    } else if (word == "--seeds" && has_value) {
      // Zero means "not given" in `SoakOptions`, so `--seeds 0` or a word that is no number
      // becomes 1.
      options.seeds = std::max(1L, std::strtol(arguments[++i], nullptr, 10));
    } else if (word == "--rounds" && has_value) {
      options.rounds = std::strtol(arguments[++i], nullptr, 10);
    } else if (word == "--jobs" && has_value) {
      options.jobs = std::max(1, static_cast<int>(std::strtol(arguments[++i], nullptr, 10)));
    } else {
      return Usage();
    }
  }
  // Set before the run forks, so that children inherit it and local times do not depend on the
  // machine's zone.
  setenv("TZ", "UTC", 1);
  return kRuns.at(arguments[1])(options);
}
