#include "Engine/Net/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

#include "Engine/Base/Scheduler.h"

namespace engine {
namespace {

constexpr long kTimeoutSeconds = 8;
constexpr long kMostRedirects = 4;
constexpr int kFirstErrorStatus = 400;

std::unique_ptr<HttpClient> instance;

size_t TakeHeader(char* bytes, size_t size, size_t count, void* headers) {
  std::string line(bytes, size * count);
  const size_t colon = line.find(':');
  for (size_t i = 0; colon != std::string::npos && i < colon; ++i) {
    const auto letter = static_cast<unsigned char>(line[i]);
    line[i] = static_cast<char>(i == 0 || line[i - 1] == '-' ? std::toupper(letter) : std::tolower(letter));
  }
  *static_cast<std::string*>(headers) += line;
  return line.size();
}

size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

int StopIfAbandoned(void* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<std::atomic<bool>*>(abandoned) ? 1 : 0;
}

// Headers only, over HTTP or HTTPS, within the time limit, and given up as soon as the client abandons it.
void Configure(CURL* curl, const std::string& url, curl_slist* lines, HttpResponse& response,
               std::atomic<bool>& abandoned) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, lines);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
  // In a process with threads, a timeout must not arrive as a signal.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // A proxy from the environment cannot reach a server on this machine.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, TakeHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardBody);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopIfAbandoned);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abandoned);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

HttpResponse Fetch(const std::string& url, const std::vector<std::string>& headers, std::atomic<bool>& abandoned) {
  HttpResponse response;
  curl_slist* lines = nullptr;
  for (const std::string& header : headers) lines = curl_slist_append(lines, header.c_str());
  CURL* curl = curl_easy_init();
  Configure(curl, url, lines, response, abandoned);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  curl_slist_free_all(lines);

  response.status = static_cast<int>(status);
  response.succeeded = code == CURLE_OK && status < kFirstErrorStatus;
  if (code != CURLE_OK) response.error = curl_easy_strerror(code);
  return response;
}

}  // namespace

HttpClient& HttpClient::Shared() {
  if (!instance) instance = std::make_unique<HttpClient>();
  return *instance;
}

void HttpClient::Purge() { instance.reset(); }

HttpClient::HttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() {
  *abandoned_ = true;
  requests_.clear();
  curl_global_cleanup();
}

void HttpClient::Get(std::string url, std::vector<std::string> headers, Completion completion) {
  std::erase_if(requests_, [](const std::future<void>& request) {
    return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  auto work = [abandoned = abandoned_, url = std::move(url), headers = std::move(headers),
               completion = std::move(completion)]() mutable {
    HttpResponse response = Fetch(url, headers, *abandoned);
    if (*abandoned) return;
    // Moved, not copied: what the completion holds is counted on the game thread only.
    Scheduler::Shared().RunOnGameThread(
        [abandoned, completion = std::move(completion), response = std::move(response)] {
          // Asked again here: a purge that comes after the fetch has ended, but before this frame, must still keep
          // the answer from its owner. The purge runs on this thread too, so the answer comes before it or never.
          if (!*abandoned) Call(completion, response);
        });
  };
  requests_.push_back(std::async(std::launch::async, std::move(work)));
}

}  // namespace engine
