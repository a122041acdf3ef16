/*
 * Drives coroutines from the frame loop. Start runs a routine to its first wait, and SuspendOn
 * records in the shared RoutineState which coroutine to resume and when. Tick tests that record
 * and resumes the leaf once the wait is over. Awaiting another routine moves the leaf down to it,
 * and its end hands control back to the awaiting one.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // A nested routine passes control straight to its awaiter within the same resume; only the
  // root's end marks the whole state done.
  if (p.continuation) {
    p.state->leaf = p.continuation;
    return p.continuation;
  }
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  child.promise().state = parent.promise().state;
  child.promise().continuation = parent;
  child.promise().state->leaf = child;
  return child;
}

namespace detail {
void SuspendOn(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double amount,
               std::function<bool()> condition) {
  RoutineState* s = h.promise().state;
  s->leaf = h;
  s->wait = kind;
  // A wait begun in frame 10 is not looked at before frame 11, even one of zero seconds.
  s->notBeforeFrame = s->clock->frameCount + 1;
  if (kind == WaitKind::GameTime) s->until = s->clock->time + amount;
  if (kind == WaitKind::RealTime) s->until = s->clock->unscaledTime + amount;
  s->condition = std::move(condition);
}
}  // namespace detail

bool RoutineHandle::Running() const {
  auto s = state_.lock();
  return s && !s->done && !s->stopped;
}

void RoutineHandle::Stop() {
  auto s = state_.lock();
  if (!s || s->done) return;
  s->stopped = true;
  s->done = true;
  // A routine that stops itself is torn down once it has suspended.
  if (!s->running) s->root = Routine();
}

Routines::~Routines() {
  StopAll();
}

RoutineHandle Routines::Start(Routine routine, Component* owner) {
  if (!routine.Valid()) return {};
  auto s = std::make_shared<RoutineState>();
  s->clock = &time_;
  s->root = std::move(routine);
  s->root.Native().promise().state = s.get();
  s->leaf = s->root.Native();
  if (owner) {
    s->owner = Handle<Component>(owner);
    s->hasOwner = true;
    owner->ownsRoutines_ = true;
  }
  // Listed before its first run, so a StopAll made by the routine itself finds it.
  states_.push_back(s);
  Resume(*s);
  return RoutineHandle(s);
}

void Routines::Resume(RoutineState& s) {
  s.running = true;
  s.wait = WaitKind::None;
  s.leaf.resume();
  s.running = false;
  std::exception_ptr error;
  if (s.root.Valid() && s.root.Native().done()) {
    s.done = true;
    // Copied out before Finish destroys the coroutine that holds it.
    error = s.root.Native().promise().error;
  }
  if (s.done) Finish(s);
  if (error) std::rethrow_exception(error);
}

void Routines::Finish(RoutineState& s) {
  s.done = true;
  s.condition = nullptr;
  // A coroutine must not be destroyed while it executes; Resume calls Finish again once it has
  // suspended.
  if (!s.running) s.root = Routine();
}

void Routines::Tick() {
  ++ticking_;
  // Routines started during this pass land past the count and wait for the next Tick.
  const std::size_t count = states_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<RoutineState> s = states_[i];
    if (s->done) continue;
    if (s->hasOwner) {
      Component* owner = s->owner.Get();
      // A missing or inactive owner ends the routine for good instead of pausing it.
      if (!owner || !owner->gameObject().activeInHierarchy()) {
        Finish(*s);
        continue;
      }
    }
    if (time_.frameCount < s->notBeforeFrame) continue;
    constexpr double kSlack = 1e-6;  // summed float frame times land a hair short
    bool due = false;
    switch (s->wait) {
      case WaitKind::None:
      case WaitKind::Frame:
        due = true;
        break;
      case WaitKind::GameTime:
        // With until at 2.5, a clock of 2.4999995 already counts as due.
        due = time_.time + kSlack >= s->until;
        break;
      case WaitKind::RealTime:
        due = time_.unscaledTime + kSlack >= s->until;
        break;
      case WaitKind::Until:
        due = !s->condition || s->condition();
        break;
    }
    // The condition may have stopped this routine through its handle, leaving no coroutine to
    // resume.
    if (due && !s->done) Resume(*s);
  }
  --ticking_;
  if (ticking_ == 0) std::erase_if(states_, [](const auto& st) { return st->done; });
}

void Routines::StopOwnedBy(const Component* owner) {
  // Destroying or switching off a large object asks for every component: most have none.
  if (owner && !owner->ownsRoutines_) return;
  for (auto& s : states_) {
    if (!s->hasOwner || s->done) continue;
    Component* o = s->owner.Get();
    if (o == owner || !o) {
      s->stopped = true;
      Finish(*s);
    }
  }
}

void Routines::StopAll() {
  for (auto& s : states_) {
    s->stopped = true;
    Finish(*s);
  }
  // Clearing inside a Tick would leave its index beyond the vector's end.
  if (ticking_ == 0) states_.clear();
}

std::size_t Routines::Count() const {
  return static_cast<std::size_t>(
      std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->done; }));
}

}  // namespace engine
