#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Java/Java.h"

// One call from the bridge to a static Java method, looked up afresh each time. The signature follows from
// the types of the result and the arguments:
//
//   JavaCall(kCommon, "isPhone", "IsDevicePhone").Ask<bool>();
//   JavaCall(kCommon, "RunVibrator").WithClosingLine().Run(a, b, c, d, repeat);
//
// It logs whether the method exists, under `log_name`, but never the arguments: some are secrets.
class JavaCall {
 public:
  static constexpr std::string_view kLogTag = "------ANDROID--";

  JavaCall(std::string_view class_name, std::string_view method) : JavaCall(class_name, method, method) {}
  JavaCall(std::string_view class_name, std::string_view method, std::string_view log_name)
      : class_name_(class_name), method_(method), log_name_(log_name) {}

  // Logs the name before the look-up.
  JavaCall& WithOpeningLine();
  // Logs again after the call.
  JavaCall& WithClosingLine();
  // A line for the log if the method exists, after the name.
  JavaCall& WithDetail(std::string line);
  // A line for the log after the name, whether the method exists or not.
  JavaCall& WithNote(std::string line);
  JavaCall& Silently();

  template <class... Arguments>
  void Run(const Arguments&... arguments) const {
    Invoke<void>(arguments...);
  }

  // False, zero or an empty text when the method is missing.
  template <class Result, class... Arguments>
  Result Ask(const Arguments&... arguments) const {
    return AskOr(Result{}, arguments...);
  }

  template <class Result, class... Arguments>
  Result AskOr(Result missing, const Arguments&... arguments) const {
    const auto result = Invoke<Result>(arguments...);
    return result ? engine::JavaCast<Result>(*result) : missing;
  }

 private:
  template <class Result, class... Arguments>
  std::optional<engine::JavaValue> Invoke(const Arguments&... arguments) const {
    const std::array<engine::JavaValue, sizeof...(Arguments)> values{engine::JavaValue(arguments)...};
    return InvokeAs(engine::JavaSignature<Result, Arguments...>(), values);
  }

  std::optional<engine::JavaValue> InvokeAs(std::string signature, engine::JavaArguments arguments) const;

  std::string_view class_name_;
  std::string_view method_;
  std::string_view log_name_;
  std::vector<std::string> details_;
  std::vector<std::string> notes_;
  bool opening_line_ = false;
  bool closing_line_ = false;
  bool silent_ = false;
};
