#include "Engine/Base/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <initializer_list>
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

// "void Foo::Bar(int)" gives "Bar". A lambda's body, "Foo::Bar(int)::<lambda(int)>", is its "operator()".
std::string_view BareFunctionName(std::string_view signature) {
  signature = signature.substr(0, signature.find(" [with "));
  if (signature.ends_with('>') && signature.find("::<lambda(") != std::string_view::npos) return "operator()";
  constexpr std::string_view kCall = "operator()";
  const size_t call = signature.find(kCall);
  signature = signature.substr(0, signature.find('(', call == std::string_view::npos ? 0 : call + kCall.size()));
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

namespace {

// The lines go to the file and the console one by one, and to the listener together.
void WriteLines(ELogLevel level, std::initializer_list<std::string_view> lines) {
  Outputs& out = outputs();
  const std::scoped_lock lock(out.mutex);
  std::string text;
  for (const std::string_view line : lines) {
    if (out.file) out.file->log(level == ELogLevel::kInfo ? spdlog::level::info : spdlog::level::err, line);
    if (out.console) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (!text.empty()) text += '\n';
    text += line;
  }
  if (out.listener) out.listener(level, text);
}

}  // namespace

void WriteLog(ELogLevel level, fmt::string_view format, fmt::format_args args) {
  Outputs& out = outputs();
  const std::scoped_lock lock(out.mutex);
  if (!out.file && !out.console && !out.listener) return;
  WriteLines(level, {fmt::vformat(format, args)});
}

void Fail(std::string_view message, std::source_location where) {
  Outputs& out = outputs();
  const std::scoped_lock lock(out.mutex);
  if (!out.file && !out.console && !out.listener) return;
  const std::string place = fmt::format("{} function:{} line:{}", WithoutLeadingDots(where.file_name()),
                                        BareFunctionName(where.function_name()), where.line());
  // An assertion with no message is only its place.
  if (message.empty()) {
    WriteLines(ELogLevel::kAssertion, {place});
  } else {
    WriteLines(ELogLevel::kAssertion, {fmt::format("Assert failed: {}", message), place});
  }
}

}  // namespace engine
