#include "Engine/Base/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kLogFileBytes = size_t{2} << 20;
constexpr size_t kOlderLogFiles = 2;

struct Outputs {
  std::recursive_mutex mutex;
  std::unique_ptr<spdlog::logger> file;
  bool console = false;
  LogListener listener;
};

// Never destroyed: destructors of statics still log.
Outputs& outputs() {
  static auto* const instance = new Outputs;
  return *instance;
}

// "void Foo::Bar(int)" gives "Bar".
std::string_view BareFunctionName(std::string_view signature) {
  signature = signature.substr(0, signature.find('('));
  return signature.substr(signature.find_last_of(": ") + 1);
}

std::string_view WithoutLeadingDots(std::string_view path) {
  while (path.starts_with("../")) path.remove_prefix(3);
  return path;
}

}  // namespace

bool OpenLogFile(const std::string& path) {
  const std::scoped_lock lock(outputs().mutex);
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kLogFileBytes, kOlderLogFiles);
    outputs().file = std::make_unique<spdlog::logger>("log", std::move(sink));
  } catch (const spdlog::spdlog_ex&) {
    return false;
  }
  outputs().file->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
  outputs().file->set_error_handler([](const std::string&) {});  // A full disk must not flood the console.
  outputs().file->flush_on(spdlog::level::info);
  return true;
}

void SetLogToConsole(bool on) {
  const std::scoped_lock lock(outputs().mutex);
  outputs().console = on;
}

void SetLogListener(LogListener listener) {
  const std::scoped_lock lock(outputs().mutex);
  outputs().listener = std::move(listener);
}

void WriteLog(ELogLevel level, fmt::string_view format, fmt::format_args args) {
  Outputs& out = outputs();
  const std::scoped_lock lock(out.mutex);
  if (!out.file && !out.console && !out.listener) return;
  const std::string line = fmt::vformat(format, args);
  if (out.file) out.file->log(level == ELogLevel::kInfo ? spdlog::level::info : spdlog::level::err, line);
  if (out.console) std::fprintf(stderr, "%s\n", line.c_str());
  if (out.listener) out.listener(level, line);
}

void Fail(std::string_view message, std::source_location where) {
  const std::string_view file = WithoutLeadingDots(where.file_name());
  const std::string_view function = BareFunctionName(where.function_name());
  const auto line = where.line();
  WriteLog(ELogLevel::kAssertion, "Assert failed: {} ({} function:{} line:{})",
           fmt::make_format_args(message, file, function, line));
}

}  // namespace engine
