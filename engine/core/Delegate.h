#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace engine {

// A callable with an identity, so the same handler can be found again to unsubscribe it
// or to refuse it twice. Member-function delegates compare by (object, method); other
// callables by the key they were given (or a fresh one, so they never compare equal).
template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  template <class T>
  Delegate(T* object, R (T::*method)(Args...))
      : fn_([object, method](Args... args) { return (object->*method)(std::forward<Args>(args)...); }),
        target_(object) {
    static_assert(sizeof(method) <= sizeof(methodBytes_));
    std::memcpy(methodBytes_, &method, sizeof(method));
  }

  // A free callable; `key` lets the caller recognise it again (0 = unique).
  template <class F>
  static Delegate FromCallable(F&& f, std::uintptr_t key = 0) {
    Delegate d;
    d.fn_ = std::function<R(Args...)>(std::forward<F>(f));
    d.target_ = nullptr;
    d.key_ = key ? key : NextKey();
    return d;
  }

  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
      Delegate(F&& f)
      : Delegate(FromCallable(std::forward<F>(f))) {}

  R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  const void* Target() const { return target_; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.target_ == b.target_ && a.key_ == b.key_ &&
           std::memcmp(a.methodBytes_, b.methodBytes_, sizeof(a.methodBytes_)) == 0;
  }

 private:
  static std::uintptr_t NextKey() {
    static std::uintptr_t next = 0;
    return ++next;
  }

  std::function<R(Args...)> fn_;
  const void* target_ = nullptr;
  std::uintptr_t key_ = 0;
  unsigned char methodBytes_[2 * sizeof(void*)] = {};
};

}  // namespace engine
