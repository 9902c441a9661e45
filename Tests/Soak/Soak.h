#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The long runs of `./dev soak`. Each closes with a line `NAME.failures N`, the campaign with `campaign.won N of M`;
// the tests run them short.
struct SoakOptions {
  // The few rounds that a test can afford.
  bool short_form = false;
  // Replays one round, as a failure's message gives it.
  bool has_seed = false;
  uint32_t seed = 0;
  // Rounds of the run: seeds, kills or mutations (the monkey's deeds a seed). Zero takes the run's own number.
  long rounds = 0;
  // How many of the monkey's seeds to play, from `seed` on (or from 1). Zero plays the one seed given, or the run's own
  // seeds when none is given.
  long seeds = 0;
  // The campaign's other players: one who buys nothing, and one who does nothing.
  bool no_upgrades = false;
  bool idle = false;
  // Rounds run at once; zero takes half the machine's cores.
  int jobs = 0;
};

int RunCampaign(const SoakOptions& options);
int RunMonkey(const SoakOptions& options);
int RunCrash(const SoakOptions& options);
int RunFuzz(const SoakOptions& options);

// How a round run in a process of its own ended.
struct ChildEnd {
  bool passed = false;
  // "signal 11", "no answer in 120 s" or the exit code, when it did not pass.
  std::string how;
};

// Runs `round` in a forked process that must exit 0 within `seconds`; a crash or a hang stays in the child.
ChildEnd RunInChild(const std::function<bool()>& round, int seconds);

// Runs rounds 0 to `rounds` - 1 so, up to `jobs` at once, and gives the failures. A failed round's own output says why;
// `on_failure` adds how the process ended.
long RunRounds(long rounds, int jobs, int seconds, const std::function<bool(long round)>& round,
               const std::function<void(long round, const ChildEnd& end)>& on_failure);

// The rounds to run at once: as asked, or half the machine's cores, for a full run beside other work.
int SoakJobs(const SoakOptions& options);
