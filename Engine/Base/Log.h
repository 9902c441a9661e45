#pragma once

#include <fmt/core.h>

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace engine {

// kError is for content or input that is missing or damaged; kAssertion for a broken expectation of the code.
enum class ELogLevel : int { kInfo, kError, kAssertion };

// Sees every line, on the thread that wrote it. A failed assertion comes as one call: its message, when it has
// one, and its place on the line under it.
using LogListener = std::function<void(ELogLevel, std::string_view)>;

// Sends the log to a rotating file as well, in place of any earlier one. When the file cannot be opened, or is a
// link, the log keeps no file and the reason is returned.
std::optional<std::string> OpenLogFile(const std::string& path);
// The console shows nothing unless this is switched on.
void SetLogToConsole(bool on);
void SetLogListener(LogListener listener);

void WriteLog(ELogLevel level, fmt::string_view format, fmt::format_args args);

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(ELogLevel::kInfo, format, fmt::make_format_args(args...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(ELogLevel::kError, format, fmt::make_format_args(args...));
}

// An assertion that has failed: logs "Assert failed: " and the message, then its place in the source as
// "path function:name line:number" on a line of its own, and returns.
void Fail(std::string_view message, std::source_location where = std::source_location::current());

// An assertion that tells whether it held, so that the caller can step round what is missing:
//   if (!Verify(level, "level is null !")) return;
template <typename Condition>
bool Verify(const Condition& condition, std::string_view message = {},
            std::source_location where = std::source_location::current()) {
  if (condition) return true;
  Fail(message, where);
  return false;
}

}  // namespace engine
