#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

// An object that counts its holders and deletes itself when the last one lets go. Hold one with RefPtr.
// A new object starts with one count, which Make hands to the auto-release pool. Game thread only.
class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  void Retain() const { ++reference_count_; }
  void Release() const;
  // Gives up one count at the end of the frame.
  void Autorelease() const;
  int reference_count() const { return reference_count_; }
  // Expires when the object dies; see WeakPtr.
  std::weak_ptr<const void> WatchLife() const {
    if (!life_) life_ = std::make_shared<char>();
    return life_;
  }

 private:
  mutable int reference_count_ = 1;
  mutable std::shared_ptr<const void> life_;
};

// Ends the frame for every auto-released object, also those that a destructor adds meanwhile.
void DrainAutoreleasePool();

// Shares the ownership of a Ref. It converts to and from a raw pointer, which only borrows.
// T may be incomplete wherever the pointer is neither set from a raw pointer nor converted.
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : RefPtr(object, object) {}
  RefPtr(const RefPtr& other) : RefPtr(other.object_, other.counted_) {}
  RefPtr(RefPtr&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
  template <typename U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  ~RefPtr() {
    if (counted_) counted_->Release();
  }

  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
    return *this;
  }

  void reset() { *this = nullptr; }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  operator T*() const { return object_; }

 private:
  RefPtr(T* object, const Ref* counted) : object_(object), counted_(counted) {
    if (counted_) counted_->Retain();
  }

  T* object_ = nullptr;
  // The same object as its base, so that a header can hold a class that it only declares.
  const Ref* counted_ = nullptr;
};

// Points to a Ref without holding it, and reads as null once the object has died.
template <typename T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(std::nullptr_t) {}
  WeakPtr(T* object) : object_(object) {
    if (object) life_ = object->WatchLife();
  }

  T* get() const { return life_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> life_;
};

// Hands an object made with `new` to the pool; for factories whose constructor is private.
template <typename T>
T* Autoreleased(T* object) {
  object->Autorelease();
  return object;
}

// A new object that lives to the end of the frame, or for as long as a RefPtr holds it.
template <typename T, typename... Args>
T* Make(Args&&... args) {
  return Autoreleased(new T(std::forward<Args>(args)...));
}

// A new object that only the returned pointer holds.
template <typename T, typename... Args>
RefPtr<T> MakeRef(Args&&... args) {
  RefPtr<T> object = new T(std::forward<Args>(args)...);
  object->Release();
  return object;
}

}  // namespace engine
