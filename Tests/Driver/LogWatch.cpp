/*
 * Keeps the log in two forms through one listener: the recent text whole, for searches, and a list
 * of distinct lines above information level, the complaints. Allowed texts are compared only when
 * the complaints are taken, so an Allow also covers lines already waiting, while Excuse strikes
 * lines out at once.
 */
#include "Tests/Driver/LogWatch.h"

#include <algorithm>

#include "Engine/Base/Log.h"

namespace {

// Long runs keep only the recent past.
constexpr size_t kMostRememberedBytes = size_t{4} << 20;

}  // namespace

LogWatch::LogWatch() {
  // Taken whole at once, so that the heap of a long run holds still: the memory benchmark measures the game's.
  everything_.reserve(kMostRememberedBytes + kMostRememberedBytes / 4);
  engine::SetLogListener([this](engine::ELogLevel level, std::string_view line) {
    // Past 4 MiB the oldest 2 MiB go, so Saw and Count reach back only that far.
    if (everything_.size() > kMostRememberedBytes) everything_.erase(0, kMostRememberedBytes / 2);
    everything_.append(line) += '\n';
    if (level != engine::ELogLevel::kInfo && std::ranges::find(complaints_, line) == complaints_.end()) {
      complaints_.emplace_back(line);
    }
  });
}

LogWatch::~LogWatch() { engine::SetLogListener(nullptr); }

bool LogWatch::Saw(std::string_view text) const { return everything_.find(text) != std::string::npos; }

int LogWatch::Count(std::string_view text) const {
  int count = 0;
  // Moves on by one character, so a text that stands twice in a line counts twice.
  for (size_t found = everything_.find(text); found != std::string::npos; found = everything_.find(text, found + 1))
    ++count;
  return count;
}

void LogWatch::Excuse(std::string_view text) {
  std::erase_if(complaints_, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::string LogWatch::TakeComplaints() {
  std::string unexpected;
  for (const std::string& line : complaints_) {
    const auto is_in_line = [&](const std::string& text) { return line.find(text) != std::string::npos; };
    if (std::ranges::none_of(allowed_, is_in_line)) unexpected += line + '\n';
  }
  // Allowed lines go too, and a line that comes again after this is a new complaint.
  complaints_.clear();
  return unexpected;
}
