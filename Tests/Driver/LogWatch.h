#pragma once

#include <string>
#include <string_view>
#include <vector>

// Listens to the log for as long as it lives, and tells the errors and assertions that nobody said were coming.
class LogWatch {
 public:
  LogWatch();
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;
  ~LogWatch();

  // From now on, complaints that hold this text are in order.
  void Allow(std::string text) { allowed_.push_back(std::move(text)); }
  // The complaints so far that hold this text were in order; later ones are not.
  void Excuse(std::string_view text);
  // Whether any line so far, of any level, holds the text.
  bool Saw(std::string_view text) const;
  // How many lines so far hold it.
  int Count(std::string_view text) const;
  // The complaints since the last call, one a line; empty when there were none.
  std::string TakeComplaints();

 private:
  std::vector<std::string> allowed_;
  std::vector<std::string> complaints_;
  std::string everything_;
};
