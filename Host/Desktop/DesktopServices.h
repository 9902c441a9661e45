#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Base/Scheduler.h"
#include "Engine/Java/Java.h"
#include "Host/Desktop/HostSettings.h"
#include "Host/Desktop/Questions.h"

// One call that the game made to the host.
struct JavaCallRecord {
  engine::JavaMethod method;
  std::vector<engine::JavaValue> arguments;
};

// Stands in for the app's Java part: every method that the bridge calls, answered through the same native
// callbacks. The Add...Services functions fill it; a later one replaces what an earlier one added.
class DesktopServices : public engine::JavaHost {
 public:
  using String = const std::string&;

  struct Context {
    std::filesystem::path save_dir;
    const HostSettings& settings;
    Questions& questions;
    bool record_calls = false;
    // Another app's page comes over the game, or goes away again.
    std::function<void(bool covered)> set_covered;
  };

  explicit DesktopServices(Context context) : context_(std::move(context)) {}

  bool HasMethod(const engine::JavaMethod& method) override { return methods_.Has(method); }
  engine::JavaValue CallMethod(const engine::JavaMethod& method, engine::JavaArguments arguments) override;

  template <class Function>
  void Add(const char* class_name, const char* name, Function function) {
    methods_.Add(class_name, name, std::move(function));
  }
  // Methods that take these arguments and have nothing to do here.
  template <class... Arguments>
  void Ignore(const char* class_name, std::initializer_list<const char*> names) {
    for (const char* name : names) Add(class_name, name, [](Arguments... /*arguments*/) {});
  }
  // Queries that take these arguments and always answer the same.
  template <class... Arguments>
  void Answer(bool answer, const char* class_name, std::initializer_list<const char*> names) {
    for (const char* name : names) Add(class_name, name, [answer](Arguments... /*arguments*/) { return answer; });
  }

  // The host's own time, which runs on while the game is in the background.
  void Tick(float seconds) { timers_.Tick(seconds); }
  // Runs the step between two frames of the game, as a Java thread would.
  void Later(engine::Callback step, float seconds = 0);

  // Writes a file for the player to pass on by hand, and logs where it is.
  void PutInOutbox(const std::string& name, const std::string& bytes) const;

  const Context& context() const { return context_; }
  const engine::JavaMethodTable& methods() const { return methods_; }
  std::vector<JavaCallRecord>& calls() { return calls_; }
  bool wants_to_quit() const { return wants_to_quit_; }
  void Quit() { wants_to_quit_ = true; }

 private:
  Context context_;
  engine::JavaMethodTable methods_;
  engine::Scheduler timers_;
  int timer_count_ = 0;
  std::vector<JavaCallRecord> calls_;
  bool wants_to_quit_ = false;
};

// The device, sharing, notifications, analytics and remote configuration.
void AddDeviceServices(DesktopServices& services);
// Adverts, store, logins and database for a machine that has none: each request is answered, with a failure.
void AddOfflineServices(DesktopServices& services);
