#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "Engine/Base/Ref.h"

// The slot behind a service's Shared… and Purge… pair. The instance is made on first use, also after a purge, and a
// purge drops it so that the next use begins afresh. A counted service is held by a counted pointer, so that one who
// retains it keeps it alive across a purge.
template <class T>
class SharedInstance {
 public:
  T& Get() {
    if (!instance_) instance_ = Make();
    return *instance_;
  }
  void Purge() { instance_ = nullptr; }

 private:
  static constexpr bool kCounted = std::derived_from<T, engine::Ref>;
  using Holder = std::conditional_t<kCounted, engine::RefPtr<T>, std::unique_ptr<T>>;

  static Holder Make() {
    if constexpr (kCounted) {
      return engine::MakeRef<T>();
    } else {
      return std::make_unique<T>();
    }
  }

  Holder instance_;
};
