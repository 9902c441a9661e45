#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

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

  bool HasMethod(const engine::JavaMethod& method) override {
    looked_up_.insert(method.class_name + "." + method.name + " " + method.signature);
    return true;
  }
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
  // Each method looked up, as its class and name joined by a point, a blank and its signature.
  const std::set<std::string>& looked_up() const { return looked_up_; }
  LogWatch& log() { return log_; }

 private:
  std::vector<std::string> calls_;
  std::set<std::string> looked_up_;
  LogWatch log_;
};
