#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

using Callback = std::function<void()>;

// Calls a copy of the function, if it is set, so that it may replace or clear itself while it runs.
template <typename Signature, typename... Args>
void Call(std::function<Signature> function, Args&&... args) {
  if (function) function(std::forward<Args>(args)...);
}

// Clears the stored function and then calls it, if it was set. Cleared first, so that a function which stores a
// new one (a request asked again from inside its own answer) keeps it, where clearing afterwards would drop it.
template <typename Signature, typename... Args>
void CallOnce(std::function<Signature>& function, Args&&... args) {
  Call(std::exchange(function, nullptr), std::forward<Args>(args)...);
}

// Ties callbacks to the object that has this as a member: a guarded callback does nothing once the object is gone,
// or once End was called. Callbacks guarded after End are live again.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  void End() { token_.reset(); }

  // An empty callback stays harmless.
  Callback Guard(Callback callback) const;

  // The same for a function that takes arguments.
  template <typename Function>
  requires(!std::is_convertible_v<Function, Callback>) auto Guard(Function function) const {
    return [alive = Watch(), function = std::move(function)](auto&&... args) {
      if (!alive.expired()) function(std::forward<decltype(args)>(args)...);
    };
  }

  // Expires when the lifetime ends; for code that must look after a call that may have destroyed the object.
  std::weak_ptr<const void> Watch() const;

 private:
  mutable std::shared_ptr<const void> token_;
};

}  // namespace engine
