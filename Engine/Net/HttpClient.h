#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What one request came to; `error` says why when it did not succeed.
struct HttpResponse {
  // A whole answer came, with a status below 400.
  bool succeeded = false;
  int status = 0;
  // One header a line, each name in the form "Content-Type" whatever the protocol sent.
  std::string headers;
  std::string error;
};

// Fetches on threads of its own and answers on the game thread. Bodies are discarded: the game reads only headers.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  static HttpClient& Shared();
  // Abandons the requests under way, which then never answer. The next use makes a new client.
  static void Purge();

  HttpClient();
  ~HttpClient();

  // Each of `headers` is a whole line, "name: value".
  void Get(std::string url, std::vector<std::string> headers, Completion completion);

 private:
  // Shared with the fetches and with the answers they post, which may reach the game thread after the client has gone.
  std::shared_ptr<std::atomic<bool>> abandoned_ = std::make_shared<std::atomic<bool>>(false);
  std::vector<std::future<void>> requests_;
};

}  // namespace engine
