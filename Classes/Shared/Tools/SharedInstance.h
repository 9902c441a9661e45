#pragma once

#include <memory>

// The slot behind a service's Shared… and Purge… pair. The instance is made on first use, also after a purge, and a
// purge deletes it so that the next use begins afresh. A counted service is deleted too, whatever its count: nobody
// is to keep a service past its purge.
template <class T>
class SharedInstance {
 public:
  T& Get() {
    if (!instance_) instance_ = std::make_unique<T>();
    return *instance_;
  }
  void Purge() { instance_.reset(); }

 private:
  std::unique_ptr<T> instance_;
};
