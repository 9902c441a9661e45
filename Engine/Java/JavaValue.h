#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

namespace engine {

// One argument or result of a Java method. The empty state is `void`; texts are UTF-8.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
using JavaArguments = std::span<const JavaValue>;

// The letters that stand for a type in a method signature.
template <class T>
constexpr const char* JavaTypeCode() {
  if constexpr (std::is_void_v<T>) return "V";
  if constexpr (std::is_same_v<T, bool>) return "Z";
  if constexpr (std::is_same_v<T, int>) return "I";
  if constexpr (std::is_same_v<T, std::int64_t>) return "J";
  if constexpr (std::is_same_v<T, float>) return "F";
  if constexpr (std::is_same_v<T, double>) return "D";
  static_assert(std::is_void_v<T> || std::is_constructible_v<JavaValue, T>, "Java has no such type");
  return "Ljava/lang/String;";
}

// JavaSignature<bool, int, std::string>() is "(ILjava/lang/String;)Z".
template <class Result, class... Arguments>
std::string JavaSignature() {
  std::string signature = "(";
  ((signature += JavaTypeCode<std::decay_t<Arguments>>()), ...);
  return signature + ')' + JavaTypeCode<Result>();
}

// The T that `value` holds, or T's zero when it holds something else.
template <class T>
T JavaCast(const JavaValue& value) {
  const T* held = std::get_if<T>(&value);
  return held ? *held : T{};
}

}  // namespace engine
