#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Classes/Shared/Tools/Platform/JavaClasses.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Java/Java.h"
#include "Tests/Driver/LogWatch.h"

// The bridge alone, over a host that has every method, notes each call and answers only queries, with true.
class BridgeTest : public testing::Test, public engine::JavaHost {
 protected:
  BridgeTest() {
    PlatformInterface::RegisterNativeCallbacks();
    engine::Java::SetHost(this);
  }
  ~BridgeTest() override {
    engine::Java::SetHost(nullptr);
    PlatformInterface::PurgePlatformInterface();
  }

  bool HasMethod(const engine::JavaMethod& /*method*/) override { return true; }
  engine::JavaValue CallMethod(const engine::JavaMethod& method, engine::JavaArguments arguments) override {
    std::string call = method.name;
    for (const engine::JavaValue& argument : arguments) {
      std::visit(
          [&]<class T>(const T& value) {
            if constexpr (!std::is_same_v<T, std::monostate>) call += fmt::format(" {}", value);
          },
          argument);
    }
    calls_.push_back(call);
    return true;
  }

  static PlatformInterface& bridge() { return PlatformInterface::SharedPlatformInterface(); }
  static void NextFrame() { engine::Scheduler::Shared().Tick(0); }
  // Each as its method's name and its arguments, with blanks between.
  std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }
  LogWatch& log() { return log_; }

 private:
  std::vector<std::string> calls_;
  LogWatch log_;
};
