/*
 * Tests the base layer: reference counting, guarded callbacks, the scheduler, the clock and the
 * log. The scheduler and clock are driven by hand, so no test waits for real time to pass in them.
 * The log tests work on real files in temporary folders, including links and pipes planted where
 * the log should go. The open log file is shared by the whole process, so a test that opens one
 * redirects what is logged after it.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Scheduler.h"
#include "Tests/Driver/LogWatch.h"
#include "Tests/Driver/ScratchFolder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::StartsWith;

// Counts living instances through a reference to the test's own variable, which must outlive every
// instance.
struct Counted : Ref {
  explicit Counted(int& alive) : alive_(++alive) {}
  ~Counted() override { --alive_; }
  int& alive_;
};

TEST(Ref, LivesToTheEndOfTheFrameOrWhileHeld) {
  int alive = 0;
  // Nobody holds this one, so only the pool keeps it until the drain.
  Make<Counted>(alive);
  RefPtr<Counted> held = Make<Counted>(alive);
  EXPECT_EQ(alive, 2);
  DrainAutoreleasePool();
  EXPECT_EQ(alive, 1);
  // Assigning a pointer its own object must not release the last reference before taking the new
  // one.
  held = held.get();
  EXPECT_EQ(alive, 1);
  held.reset();
  EXPECT_EQ(alive, 0);
}

TEST(Lifetime, SilencesWhatWasGuardedBeforeItEnded) {
  int sum = 0;
  auto lifetime = std::make_unique<Lifetime>();
  const Callback early = lifetime->Guard([&] { sum += 1; });
  lifetime->End();
  // Ending silences only what was guarded earlier: this later callback still adds its 10.
  // Destroying the lifetime then silences it too, so the 100 is lost.
  const std::function<void(int)> late = lifetime->Guard([&](int amount) { sum += amount; });
  early();
  late(10);
  lifetime.reset();
  late(100);
  EXPECT_EQ(sum, 10);
}

TEST(Scheduler, WhatAFrameSchedulesOrPostsWaitsForTheNext) {
  Scheduler scheduler;
  std::vector<std::string> calls;
  // The thread is joined before the first tick, so the post has surely arrived. Calls made while
  // that tick runs wait for a later one, which keeps work that reposts itself from holding up a
  // frame.
  std::thread([&] {
    scheduler.RunOnGameThread([&] {
      calls.emplace_back("posted");
      scheduler.ScheduleOnce(&calls, "once", [&] { calls.emplace_back("once"); });
      scheduler.RunOnGameThread([&] { calls.emplace_back("posted again"); });
    });
  }).join();
  scheduler.Tick(1);
  EXPECT_THAT(calls, ElementsAre("posted"));
  scheduler.Tick(1);
  scheduler.Tick(1);
  EXPECT_THAT(calls, ElementsAre("posted", "posted again", "once"));
}

TEST(Scheduler, ACallMayRemoveItselfAndOthersAndAPausedOneLosesNoTime) {
  Scheduler scheduler;
  int first = 0;
  int second = 0;
  std::vector<float> spans;
  scheduler.Schedule(&first, "", [&](float) {
    scheduler.UnscheduleAll(&first);
    // The second call is due in this same tick, after the first, and must still be skipped.
    scheduler.UnscheduleAll(&second);
    ++first;
  });
  scheduler.Schedule(&second, "", [&](float) { ++second; });
  scheduler.Schedule(
      &spans, "", [&](float dt) { spans.push_back(dt); }, 2);
  scheduler.Tick(1);
  scheduler.Pause(&spans);
  // The 50 seconds pass while paused and do not count. One second before and one after make up the
  // interval of 2, so there is a single call with a span of 2.
  scheduler.Tick(50);
  scheduler.Resume(&spans);
  scheduler.Tick(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_THAT(spans, ElementsAre(2.0f));
}

TEST(Clock, SettingTheDateLeavesMeasuredSpansAlone) {
  Clock::Set(1000);
  const double start = Clock::SteadySeconds();
  for (int i = 0; i < 60; ++i) Clock::Advance(1.0 / 60);
  EXPECT_EQ(Clock::Now(), 1001);
  // Moves the date back by almost a thousand seconds; the steady reading must still show just the
  // one second advanced.
  Clock::Set(5);
  EXPECT_NEAR(Clock::SteadySeconds() - start, 1, 1e-6);
}

TEST(Log, AnAssertionLogsItsMessageAndThenItsPlace) {
  LogWatch log;
  EXPECT_FALSE(Verify(false, "pan is null !"));
  // GoogleTest puts the body of a TEST in a method named TestBody, which is the function name
  // expected here.
  EXPECT_THAT(log.TakeComplaints(),
              StartsWith("Assert failed: pan is null !\nTests/Engine/Base/BaseTest.cpp function:TestBody line:"));
  EXPECT_FALSE(Verify(false));
  EXPECT_THAT(log.TakeComplaints(), StartsWith("Tests/Engine/Base/BaseTest.cpp function:TestBody line:"));

  // A lambda, plain or generic, and a call operator of our own are each their "operator()".
  struct Check {
    void operator()() const { Verify(false); }
  };
  const auto checks = {std::function<void()>([] { Verify(false); }), std::function<void()>(Check{}),
                       std::function<void()>([](auto...) { Verify(false); })};
  for (const std::function<void()>& check : checks) {
    check();
    EXPECT_THAT(log.TakeComplaints(), StartsWith("Tests/Engine/Base/BaseTest.cpp function:operator() line:"));
  }
}

TEST(Log, TheLogFileHoldsAnAssertionAsTwoErrorLines) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "log-test";
  std::filesystem::create_directories(folder);
  // An empty result means the file was opened; otherwise it holds the reason as text.
  ASSERT_EQ(OpenLogFile((folder / "game.log").string()), std::nullopt);
  Fail("pan is null !");
  std::ifstream file(folder / "game.log");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  std::filesystem::remove_all(folder);
  // The message and its place are separate log lines, each with its own level mark, so the second
  // must not repeat the message.
  EXPECT_THAT(lines, ElementsAre(EndsWith(" E Assert failed: pan is null !"),
                                 AllOf(HasSubstr(" E Tests/Engine/Base/BaseTest.cpp function:TestBody line:"),
                                       Not(HasSubstr("pan")))));
}

// A file that cannot be opened reads as an empty string.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// A link where the log belongs would have the game append to whatever it points at, as root any file of the system.
TEST(Log, TheLogFileIsNeverWrittenThroughALink) {
  using MakeLink = void (*)(const std::filesystem::path&, const std::filesystem::path&);
  // The filesystem functions are overloaded; naming the pointer type picks the version without an
  // error code.
  for (const MakeLink make_link :
       {MakeLink{std::filesystem::create_symlink}, MakeLink{std::filesystem::create_hard_link}}) {
    const ScratchFolder folder;
    const std::filesystem::path other = folder.path() / "other.txt";
    const std::filesystem::path earlier = folder.path() / "earlier.log";
    std::ofstream(other) << "kept\n";
    make_link(other, folder.path() / "game.log");
    // Another log is open first, to show that a refusal also closes it: the line logged afterwards
    // must reach neither file.
    ASSERT_EQ(OpenLogFile(earlier.string()), std::nullopt);

    EXPECT_THAT(OpenLogFile((folder.path() / "game.log").string()), Optional(HasSubstr("link")));
    Log("a line for no file");
    EXPECT_EQ(Contents(other), "kept\n");
    EXPECT_EQ(Contents(earlier), "") << "the refused file replaces the earlier one";
  }
}

// A pipe in the log's place must not hold the start until something reads it.
TEST(Log, APipeWhereTheLogBelongsIsRefusedAtOnce) {
  const ScratchFolder folder;
  const std::filesystem::path pipe = folder.path() / "game.log";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Opening a pipe for writing blocks until a reader comes, so the call runs on a thread of its
  // own where the test can time it.
  auto opened = std::async(std::launch::async, [&pipe] { return OpenLogFile(pipe.string()); });
  if (opened.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    // A reader lets the waiting open end, so that the test does too.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    // The reader must stay open until the waiting call returns. The future's destructor also waits
    // for the thread, so leaving without this would hang.
    opened.wait();
    ::close(reader);
    FAIL() << "opening the log waits for a reader of the pipe";
  }
  EXPECT_THAT(opened.get(), Optional(HasSubstr("is no file")));
}

// Rotation moves links aside as it does files: the planted one ends as an old log and then goes, and nothing is
// written through it.
TEST(Log, AFullLogFileStartsAgainAndKeepsTwoOlderOnes) {
  const ScratchFolder folder;
  const std::filesystem::path log = folder.path() / "game.log";
  const std::filesystem::path other = folder.path() / "other.txt";
  std::ofstream(other) << "kept\n";
  // The first rotation moves this link on to game.2.log, and the second pushes it out.
  std::filesystem::create_symlink(other, folder.path() / "game.1.log");
  ASSERT_EQ(OpenLogFile(log.string()), std::nullopt);

  const std::string line(1000, 'x');
  // Three files' worth: two rotations.
  for (int i = 0; i < 5000; ++i) Log("{} {}", i, line);
  Log("the last line");
  // Moves logging to another file before the rotated ones are examined.
  OpenLogFile((folder.path() / "elsewhere.log").string());

  EXPECT_EQ(Contents(other), "kept\n");
  for (const char* name : {"game.log", "game.1.log", "game.2.log"}) {
    const std::filesystem::path file = folder.path() / name;
    EXPECT_FALSE(std::filesystem::is_symlink(file)) << name;
    // The size query throws for a missing file, so this also requires all three to exist.
    EXPECT_LE(std::filesystem::file_size(file), size_t{2} << 20) << name;
  }
  EXPECT_THAT(Contents(log), HasSubstr("the last line"));
  // The very first line has moved back twice and now sits in the oldest file.
  EXPECT_THAT(Contents(folder.path() / "game.2.log"), HasSubstr(" 0 x"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "game.3.log"));
}

}  // namespace
}  // namespace engine
