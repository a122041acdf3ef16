#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A reference to an engine object that may be destroyed. It reads as null once the
// destruction has taken effect, which is the question the game asks all the time.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {
    if (object) {
      ptr_ = object;
      life_ = static_cast<const Object*>(object)->Life();
    }
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
      : ptr_(other.ptr_), life_(other.life_) {}

  T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsSet() const { return life_ != nullptr; }  // was set, whether or not still alive
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  template <class>
  friend class Handle;
  T* ptr_ = nullptr;
  std::shared_ptr<ObjectLife> life_;
};

template <class T>
Handle<T> MakeHandle(T* p) {
  return Handle<T>(p);
}

}  // namespace engine
