#include "Host/Desktop/DesktopServices.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

using namespace engine;

namespace {

// A game that runs headless for hours (the soak runs) would otherwise keep every call it ever made; a test looks
// only at the calls of its last few steps.
constexpr size_t kMostRecordedCalls = 4096;

}  // namespace

JavaValue DesktopServices::CallMethod(const JavaMethod& method, JavaArguments arguments) {
  if (context_.record_calls) {
    if (calls_.size() == kMostRecordedCalls) calls_.erase(calls_.begin(), calls_.begin() + kMostRecordedCalls / 2);
    calls_.push_back({method, {arguments.begin(), arguments.end()}});
  }
  return methods_.Call(method, arguments);
}

void DesktopServices::Later(Callback step, float seconds) {
  timers_.ScheduleOnce(this, std::to_string(++timer_count_), std::move(step), seconds);
}

void DesktopServices::PutInOutbox(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path outbox = context_.save_dir / "outbox";
  std::error_code error;
  std::filesystem::create_directories(outbox, error);
  std::filesystem::path file = outbox / name;
  for (int number = 2; std::filesystem::exists(file, error); ++number)
    file = outbox / fmt::format("{}-{}", number, name);

  if (Files::Write(file, bytes)) {
    Log("Shared to {}", file.string());
  } else {
    context_.questions.Warn(fmt::format("{} could not be written.", file.string()));
  }
}
