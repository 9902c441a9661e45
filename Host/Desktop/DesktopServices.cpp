#include "Host/Desktop/DesktopServices.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

using namespace engine;

JavaValue DesktopServices::CallMethod(const JavaMethod& method, JavaArguments arguments) {
  if (context_.record_calls) calls_.push_back({method, {arguments.begin(), arguments.end()}});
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
