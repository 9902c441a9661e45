#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "Engine/Base/Scheduler.h"
#include "Engine/Net/HttpClient.h"

namespace engine {
namespace {

using namespace testing;

// Answers one request on a port of the loopback with the given reply, the way a server that lowers its
// header names (as HTTP/2 does) would.
class OneAnswerServer {
 public:
  explicit OneAnswerServer(std::string reply) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(socket_, 1);
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, reply = std::move(reply)] {
      const int peer = ::accept(socket_, nullptr, nullptr);
      char request[4096];
      const ssize_t got = ::recv(peer, request, sizeof request, 0);
      request_.assign(request, got > 0 ? static_cast<size_t>(got) : 0);
      ::send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(peer);
    });
  }
  ~OneAnswerServer() {
    thread_.join();
    ::close(socket_);
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  const std::string& request() const { return request_; }

 private:
  int socket_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::string request_;
};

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
    const OneAnswerServer server(
        "HTTP/1.1 200 OK\r\ndate: Sun, 06 Nov 1994 08:49:37 GMT\r\n"
        "x-served-by: one-two\r\ncontent-length: 2\r\n\r\nok");
    HttpClient::Shared().Get(server.url(), {"User-Agent: tester"}, [&](const HttpResponse& response) {
      answer = response;
      answer_thread = std::this_thread::get_id();
    });
    TickUntil([&] { return answer.has_value(); });
    EXPECT_THAT(server.request(), HasSubstr("User-Agent: tester"));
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
    const OneAnswerServer server("HTTP/1.1 503 Busy\r\ncontent-length: 0\r\n\r\n");
    HttpClient::Shared().Get(server.url(), {}, [&](const HttpResponse& response) { answer = response; });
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

  // A request abandoned by a purge never answers.
  answer.reset();
  HttpClient::Shared().Get("http://127.0.0.1:1/", {}, [&](const HttpResponse& response) { answer = response; });
  HttpClient::Purge();
  for (int frame = 0; frame < 10; ++frame) Scheduler::Shared().Tick(1.0f / 60);
  EXPECT_FALSE(answer);
}

}  // namespace
}  // namespace engine
