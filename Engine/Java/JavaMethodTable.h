#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Java/JavaValue.h"

namespace engine {

// Names a static method. The class name is bare: the package is the host's business.
struct JavaMethod {
  std::string class_name;
  std::string name;
  std::string signature;

  auto operator<=>(const JavaMethod&) const = default;
};

// C++ functions that can be called as Java methods, by class, name and signature. The signature is
// taken from the function's own types, so the two cannot disagree.
class JavaMethodTable {
 public:
  template <class Function>
  void Add(std::string class_name, std::string name, Function function) {
    AddTyped(std::move(class_name), std::move(name), std::function(std::move(function)));
  }

  bool Has(const JavaMethod& method) const { return methods_.contains(method); }
  // Answers `void` for a method that is not in the table.
  JavaValue Call(const JavaMethod& method, JavaArguments arguments) const;
  std::vector<JavaMethod> methods() const;

 private:
  template <class Result, class... Arguments>
  void AddTyped(std::string class_name, std::string name, std::function<Result(Arguments...)> function) {
    JavaMethod method{std::move(class_name), std::move(name), JavaSignature<Result, Arguments...>()};
    methods_[std::move(method)] = [function = std::move(function)](JavaArguments arguments) {
      if (arguments.size() != sizeof...(Arguments)) return JavaValue{};
      return Unpack(function, arguments, std::index_sequence_for<Arguments...>{});
    };
  }

  template <class Result, class... Arguments, std::size_t... Index>
  static JavaValue Unpack(const std::function<Result(Arguments...)>& function, [[maybe_unused]] JavaArguments arguments,
                          std::index_sequence<Index...> /*indices*/) {
    if constexpr (std::is_void_v<Result>) {
      function(JavaCast<std::decay_t<Arguments>>(arguments[Index])...);
      return {};
    } else {
      return function(JavaCast<std::decay_t<Arguments>>(arguments[Index])...);
    }
  }

  std::map<JavaMethod, std::function<JavaValue(JavaArguments)>> methods_;
};

}  // namespace engine
