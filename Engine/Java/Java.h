#pragma once

#include <array>
#include <string>

#include "Engine/Java/JavaMethodTable.h"

namespace engine {

// The app's Java part, or whatever a host puts in its place.
class JavaHost {
 public:
  virtual ~JavaHost() = default;

  virtual bool HasMethod(const JavaMethod& method) = 0;
  // Runs the method on the calling thread. The arguments match its signature.
  virtual JavaValue CallMethod(const JavaMethod& method, JavaArguments arguments) = 0;
};

// The door between the game and its host, both ways: the game looks up and calls the host's static
// methods, and the host calls the native callbacks that the game has listed.
class Java {
 public:
  // The host is borrowed. Without one, every method is missing.
  static void SetHost(JavaHost* host);
  static bool HasMethod(const JavaMethod& method);
  static JavaValue CallMethod(const JavaMethod& method, JavaArguments arguments);

  // Filled once, before any Java thread can call back; only read afterwards.
  static JavaMethodTable& natives();

  // Calls the native callback whose signature the given types spell. Any thread may call.
  template <class Result = void, class... Arguments>
  static Result CallNative(std::string class_name, std::string name, const Arguments&... arguments) {
    const std::array<JavaValue, sizeof...(Arguments)> values{JavaValue(arguments)...};
    [[maybe_unused]] const JavaValue result =
        CallNativeMethod({std::move(class_name), std::move(name), JavaSignature<Result, Arguments...>()}, values);
    if constexpr (!std::is_void_v<Result>) return JavaCast<Result>(result);
  }

 private:
  static JavaValue CallNativeMethod(const JavaMethod& method, JavaArguments arguments);
};

}  // namespace engine
