/*
 * Listens on a loopback port and answers from one background thread, taking connections one after
 * another. The constructor opens the socket and starts Serve, which stores each request's text for
 * requests() to copy out under the mutex. The destructor ends that loop.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A web site on this machine that gives every request the same reply.
class LoopbackServer {
 public:
  // The reply is the whole of it, status line and headers too.
  explicit LoopbackServer(std::string reply) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    auto* any = reinterpret_cast<sockaddr*>(&address);
    // No port is given, so bind picks a free one and getsockname writes it back into address for
    // the URL.
    if (bind(socket_, any, size) == 0 && listen(socket_, 4) == 0) getsockname(socket_, any, &size);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Started in the body because mutex_ and requests_ are declared after thread_ and must exist
    // before Serve uses them.
    thread_ = std::thread([this, reply = std::move(reply)] { Serve(reply); });
  }
  // An empty reply of that status, with a "Date:" header.
  LoopbackServer(int status, const std::string& date)
      : LoopbackServer("HTTP/1.1 " + std::to_string(status) + " X\r\nDate: " + date +
                       "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n") {}
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    // Wakes the blocked accept with an error, which ends Serve so that join can return.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
  }

  const std::string& url() const { return url_; }
  std::vector<std::string> requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
  }

 private:
  void Serve(const std::string& reply) {
    for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) {
      std::array<char, 4096> request{};
      if (recv(client, request.data(), request.size() - 1, 0) <= 0) continue;
      // Recorded before the reply goes out, so a client that has its answer will find its request
      // in requests().
      const std::scoped_lock lock(mutex_);
      requests_.emplace_back(request.data());
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
  }

  int socket_;
  std::string url_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
};
