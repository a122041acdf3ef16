#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;
struct Time;
struct RoutineState;

// A timed routine written as a C++20 coroutine:
//   Routine Blink() { co_await WaitForSeconds(0.5f); ...; co_await Other(); }
// Started with Component::StartRoutine (runs at once until its first wait) and resumed
// by the frame loop after the components' Update.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using handle_type = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(handle_type h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(h_); }
  handle_type Native() const { return h_; }

  // Awaiting a routine runs it to completion inside the awaiting one.
  struct Awaiter {
    handle_type child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  Awaiter operator co_await() && { return Awaiter{h_}; }

 private:
  void Destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  handle_type h_;
};

enum class WaitKind { None, Frame, GameTime, RealTime, Until };

// Book-keeping of one started routine (its whole nest of awaited routines).
struct RoutineState {
  const Time* clock = nullptr;
  Routine root;
  Handle<Component> owner;
  bool hasOwner = false;
  std::coroutine_handle<> leaf;  // innermost suspended coroutine
  WaitKind wait = WaitKind::None;
  double until = 0.0;
  std::int64_t notBeforeFrame = 0;
  std::function<bool()> condition;
  bool done = false;
  bool stopped = false;
  bool running = false;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool Running() const;
  explicit operator bool() const { return Running(); }
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

// Waits. Each one lasts at least until the next frame.
struct WaitForSeconds {
  float seconds;  // game time: stands still while the time scale is 0
};
struct WaitForSecondsRealtime {
  float seconds;  // unscaled time
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> condition;  // checked once per frame
};

namespace detail {
void SuspendOn(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double amount,
               std::function<bool()> condition);
}

template <class W>
struct WaitAwaiter {
  W wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    if constexpr (std::is_same_v<W, WaitForSeconds>)
      detail::SuspendOn(h, WaitKind::GameTime, wait.seconds, {});
    else if constexpr (std::is_same_v<W, WaitForSecondsRealtime>)
      detail::SuspendOn(h, WaitKind::RealTime, wait.seconds, {});
    else if constexpr (std::is_same_v<W, NextFrame>)
      detail::SuspendOn(h, WaitKind::Frame, 0.0, {});
    else
      detail::SuspendOn(h, WaitKind::Until, 0.0, std::move(wait.condition));
  }
  void await_resume() const noexcept {}
};

inline WaitAwaiter<WaitForSeconds> operator co_await(WaitForSeconds w) {
  return {w};
}
inline WaitAwaiter<WaitForSecondsRealtime> operator co_await(WaitForSecondsRealtime w) {
  return {w};
}
inline WaitAwaiter<NextFrame> operator co_await(NextFrame w) {
  return {w};
}
inline WaitAwaiter<WaitUntil> operator co_await(WaitUntil w) {
  return {std::move(w)};
}

// Runs every routine of one engine.
class Routines {
 public:
  explicit Routines(const Time& time) : time_(time) {}
  ~Routines();
  RoutineHandle Start(Routine routine, Component* owner);
  // Resumes the routines whose wait is over (the frame loop calls this once per frame).
  void Tick();
  void StopOwnedBy(const Component* owner);
  void StopAll();
  std::size_t Count() const;

 private:
  void Resume(RoutineState& s);
  void Finish(RoutineState& s);
  const Time& time_;
  std::vector<std::shared_ptr<RoutineState>> states_;
  int ticking_ = 0;
};

}  // namespace engine
