#include "Engine/Base/Log.h"

#include <fcntl.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <variant>

namespace engine {
namespace {

constexpr size_t kLogFileBytes = size_t{2} << 20;
constexpr size_t kOlderLogFiles = 2;

// A log file that starts afresh when it grows too large, keeping a few older ones beside it: "game.log" becomes
// "game.1.log", which becomes "game.2.log". It is never opened through a link, symbolic or hard, so that a link
// planted where the log belongs cannot make the game append to another file, or empty it.
class RotatingFileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  // The file, or why there is none.
  static std::variant<std::shared_ptr<RotatingFileSink>, std::string> Open(const std::filesystem::path& path) {
    // Without O_NONBLOCK a pipe in the log's place would hold the start until something reads it; with it, the open
    // fails at once (ENXIO) or gives a pipe that the check below refuses. Files ignore the flag.
    const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0 && errno == ELOOP) return fmt::format("{} is a link to another file", path.string());
    if (file < 0 && errno == ENXIO) return fmt::format("{} is no file", path.string());
    if (file < 0) return fmt::format("{} cannot be opened: {}", path.string(), std::strerror(errno));
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
      ::close(file);
      return fmt::format("{} is not a file of its own: it is linked to another, or is no file at all", path.string());
    }
    return std::shared_ptr<RotatingFileSink>(new RotatingFileSink(path, file, static_cast<size_t>(status.st_size)));
  }
  ~RotatingFileSink() override {
    if (file_ >= 0) ::close(file_);
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    if (size_ > 0 && size_ + line.size() > kLogFileBytes) Rotate();
    if (file_ < 0) return;
    // A full disk loses the line: nothing else can be done with it.
    if (::write(file_, line.data(), line.size()) > 0) size_ += line.size();
  }
  // Each line is written straight to the file.
  void flush_() override {}

 private:
  RotatingFileSink(std::filesystem::path path, int file, size_t size)
      : path_(std::move(path)), file_(file), size_(size) {}

  std::filesystem::path Older(size_t index) const {
    std::filesystem::path older = path_;
    return older.replace_filename(fmt::format("{}.{}{}", path_.stem().string(), index, path_.extension().string()));
  }

  // Renaming moves a link itself, never what it points at.
  void Rotate() {
    std::error_code error;
    std::filesystem::remove(Older(kOlderLogFiles), error);
    for (size_t index = kOlderLogFiles - 1; index > 0; --index)
      std::filesystem::rename(Older(index), Older(index + 1), error);
    std::filesystem::rename(path_, Older(1), error);
    size_ = 0;
    if (error && error != std::errc::no_such_file_or_directory) {
      // The file stays where it is: start it again in place.
      if (ftruncate(file_, 0) != 0) Stop();
      return;
    }
    ::close(file_);
    // Whatever stands at the path now was put there by someone else.
    file_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  }
  void Stop() {
    ::close(file_);
    file_ = -1;
  }

  std::filesystem::path path_;
  int file_;
  size_t size_;
};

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
  // A layer's headers are found through the layer's own view of the tree, ".../layers/<target>/", which is not where
  // they live.
  constexpr std::string_view kViews = "layers/";
  const size_t view = path.find(kViews);
  if (view != std::string_view::npos && (view == 0 || path[view - 1] == '/')) {
    const size_t target_end = path.find('/', view + kViews.size());
    if (target_end != std::string_view::npos) path.remove_prefix(target_end + 1);
  }
  return path;
}

}  // namespace

std::optional<std::string> OpenLogFile(const std::string& path) {
  const std::scoped_lock lock(outputs().mutex);
  outputs().file.reset();
  auto opened = RotatingFileSink::Open(path);
  if (auto* fault = std::get_if<std::string>(&opened)) return std::move(*fault);
  outputs().file = std::make_unique<spdlog::logger>("log", std::get<0>(std::move(opened)));
  outputs().file->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
  return std::nullopt;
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
