/*
 * Checks that a site's Date header serves only to judge the device clock, whose own time is then
 * the answer, and that sites are asked in order until one replies with a good status. Loopback
 * servers take the place of the sites and the clock is set by hand. The scheduler has to be ticked
 * while a test waits for its answer.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "Classes/Shared/Tools/Platform/NetTime.h"
#include "Classes/Shared/Tools/Platform/PlatformSettings.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Net/HttpClient.h"
#include "Tests/Support/LoopbackServer.h"

using namespace engine;
using namespace testing;

namespace {

const std::string kDate = "Sun, 06 Nov 1994 08:49:37 GMT";
constexpr std::int64_t kThen = 784111777;  // the date, in seconds since 1970

std::vector<std::int64_t> Request(const std::string& source = "") {
  std::vector<std::int64_t> answers;
  NetTime::requestNetTime([&](std::int64_t time) { answers.push_back(time); }, source);
  // Waits at most 4000 * 5 ms, some 20 seconds, and ends with the first answer.
  for (int wait = 0; wait < 4000 && answers.empty(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Scheduler::Shared().Tick(0);
  }
  // The callback holds a reference to the local list, so the client is purged before that goes out
  // of scope.
  HttpClient::Purge();
  return answers;
}

TEST(NetTimeTest, ComparesTheHeaderWithTheDeviceClock) {
  struct Case {
    std::string headers;
    std::int64_t now;
    std::int64_t answer;
  };
  // The date lies 31777 seconds into its day, so this is 784111777 - 31777 + 86400 = 784166400.
  const std::int64_t midnight = kThen - kThen % 86400 + 86400;
  // A clock 3600 seconds ahead passes and one 3601 ahead does not. The day must match too: the
  // fourth case is only four seconds off, but past midnight. A month of four letters, an
  // unreadable date and a missing one give no answer rather than a wrong clock.
  for (const Case& each : std::vector<Case>{
           {"Server: x\r\nDate: " + kDate + "\r\nAge: 1", kThen + 3600, kThen + 3600},
           {"Date: " + kDate, kThen + 3601, NetTime::kClockIsWrong},
           {"Date: " + kDate, kThen - 86400, NetTime::kClockIsWrong},
           {"Date: Sun, 06 Nov 1994 23:59:58 GMT", midnight + 2, NetTime::kClockIsWrong},
           {"Date: x06 Nov 1994 08:49:37 GMT", kThen, kThen},
           {"Date: Tue, 06 Sept 1994 08:49:37 GMT", kThen, NetTime::kNoAnswer},
           {"Date: Sun, some time early in the morning", kThen, NetTime::kNoAnswer},
           {"Date:", kThen, NetTime::kNoAnswer},
           {"Server: x", kThen, NetTime::kNoAnswer},
       }) {
    Clock::Set(each.now);
    EXPECT_EQ(NetTime::ParseTime(each.headers), each.answer) << each.headers;
  }
}

TEST(NetTimeTest, WalksTheSitesInOrderUntilOneAnswers) {
  const LoopbackServer broken(503, kDate);
  const LoopbackServer working(200, kDate);
  const LoopbackServer spare(200, kDate);
  PlatformSettings::Shared().time_sites = {broken.url(), working.url(), spare.url()};
  Clock::Set(kThen + 10);

  EXPECT_THAT(Request(), ElementsAre(kThen + 10));
  EXPECT_THAT(broken.requests(), SizeIs(1));
  EXPECT_THAT(
      working.requests(),
      ElementsAre(HasSubstr("user-agent: Mozilla/5.0 (Linux; Android 6.0; Nexus 5 Build/MRA58N) AppleWebKit/537.36 "
                            "(KHTML, like Gecko) Chrome/74.0.3729.131 Mobile Safari/537.36\r\n")));
  EXPECT_THAT(spare.requests(), IsEmpty());
}

TEST(NetTimeTest, GivesNoAnswerOnceWhenNoSiteAnswers) {
  const LoopbackServer first(500, kDate);
  const LoopbackServer last(404, kDate);
  const LoopbackServer unlisted(500, kDate);
  PlatformSettings::Shared().time_sites = {first.url(), last.url()};
  // Both servers send a readable date, but their status rules it out, and two failures still make
  // one answer.
  EXPECT_THAT(Request(), ElementsAre(NetTime::kNoAnswer));
  EXPECT_THAT(Request(unlisted.url()), ElementsAre(NetTime::kNoAnswer));
  // One request each after two calls: a source named by the caller is asked alone, without falling
  // back on the list.
  EXPECT_THAT(first.requests(), SizeIs(1));
  EXPECT_THAT(last.requests(), SizeIs(1));

  PlatformSettings::Shared().time_sites.clear();
  EXPECT_THAT(Request(), ElementsAre(NetTime::kNoAnswer));
}

}  // namespace
