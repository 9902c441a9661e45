#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "Engine/Base/Scheduler.h"
#include "Engine/Net/HttpClient.h"
#include "Tests/Support/LoopbackServer.h"

namespace engine {
namespace {

using namespace testing;

// Ticks the game thread's scheduler until the answer came or a few seconds have gone.
template <typename Done>
void TickUntil(const Done& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    Scheduler::Shared().Tick(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST(HttpClientTest, AnswersOnTheGameThreadWithHeaderNamesInTheirUsualCase) {
  std::optional<HttpResponse> answer;
  std::thread::id answer_thread;
  {
    // The header names are lowered, as a server of the second version of the protocol sends them.
    const LoopbackServer server(
        "HTTP/1.1 200 OK\r\ndate: Sun, 06 Nov 1994 08:49:37 GMT\r\n"
        "x-served-by: one-two\r\ncontent-length: 2\r\n\r\nok");
    HttpClient::Shared().Get(server.url() + "/", {"User-Agent: tester"}, [&](const HttpResponse& response) {
      answer = response;
      answer_thread = std::this_thread::get_id();
    });
    TickUntil([&] { return answer.has_value(); });
    EXPECT_THAT(server.requests(), ElementsAre(HasSubstr("User-Agent: tester")));
  }
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->succeeded);
  EXPECT_EQ(answer->status, 200);
  EXPECT_THAT(answer->headers, HasSubstr("Date: Sun, 06 Nov 1994 08:49:37 GMT"));
  EXPECT_THAT(answer->headers, HasSubstr("X-Served-By: one-two"));
  EXPECT_EQ(answer_thread, std::this_thread::get_id());
  HttpClient::Purge();
}

TEST(HttpClientTest, AnErrorStatusOrNoServerIsAFailureWithAReason) {
  std::optional<HttpResponse> answer;
  {
    const LoopbackServer server("HTTP/1.1 503 Busy\r\ncontent-length: 0\r\n\r\n");
    HttpClient::Shared().Get(server.url() + "/", {}, [&](const HttpResponse& response) { answer = response; });
    TickUntil([&] { return answer.has_value(); });
  }
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->succeeded);
  EXPECT_EQ(answer->status, 503);

  answer.reset();
  // Port 1 of the loopback has nobody listening.
  HttpClient::Shared().Get("http://127.0.0.1:1/", {}, [&](const HttpResponse& response) { answer = response; });
  TickUntil([&] { return answer.has_value(); });
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->succeeded);
  EXPECT_THAT(answer->error, Not(IsEmpty()));
}

// Purged while it fetches, or after its answer is on its way to the game thread but before a frame delivers it.
TEST(HttpClientTest, ARequestAbandonedByAPurgeNeverAnswers) {
  for (const auto fetching : {std::chrono::milliseconds(0), std::chrono::milliseconds(300)}) {
    bool answered = false;
    HttpClient::Shared().Get("http://127.0.0.1:1/", {}, [&](const HttpResponse&) { answered = true; });
    // Ample for a refused connection, so that the second purge comes after the fetch almost always.
    std::this_thread::sleep_for(fetching);
    HttpClient::Purge();
    for (int frame = 0; frame < 10; ++frame) Scheduler::Shared().Tick(1.0f / 60);
    EXPECT_FALSE(answered) << "purged after " << fetching.count() << " ms";
  }
}

}  // namespace
}  // namespace engine
