/*
 * Turns a time into a loop number and an eased progress, hands both to Apply, then runs the
 * callbacks whose points were passed. Step adds the frame's time and goes through Render, while
 * Complete goes through it with the full duration. Kill, KillSilently, Complete and Rewind raise
 * generation_; Render and Invoke compare it with the value they began with, so they stop before
 * writing over state that a callback has just changed.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/log/Log.h"

namespace engine::detail {
namespace {

// NaN needs the finite test: it is not below zero, so the second test alone would let it through.
void CheckTime(double seconds, const char* what) {
  if (!std::isfinite(seconds) || seconds < 0.0)
    throw std::invalid_argument(std::string("tween ") + what + " must be a finite number of seconds >= 0");
}

// Keeps the "callbacks may run" flag right even when a callback throws.
class FiringScope {
 public:
  FiringScope(bool& flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
  ~FiringScope() { flag_ = saved_; }
  FiringScope(const FiringScope&) = delete;
  FiringScope& operator=(const FiringScope&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

}  // namespace

TweenCore::TweenCore(float duration, Ease ease) : ease_(ease), duration_(duration) {
  CheckTime(duration, "duration");
}

TweenCore::~TweenCore() = default;

void TweenCore::SetEase(Ease ease) {
  ease_ = ease;
  customEase_ = nullptr;
}

void TweenCore::SetEase(EaseFunction ease) {
  if (!ease) throw std::invalid_argument("tween ease function is empty");
  customEase_ = std::move(ease);
}

void TweenCore::SetDelay(float seconds) {
  CheckTime(seconds, "delay");
  if (parent_) throw std::logic_error("the delay of a tween inside a sequence is fixed");
  delay_ = seconds;
}

void TweenCore::SetLoops(int loops, LoopType type) {
  if (loops == 0 || loops < -1)
    throw std::invalid_argument("tween loops must be at least 1, or -1 for endless");
  if (isSequence_ && type == LoopType::Incremental)
    throw std::invalid_argument("a sequence cannot loop incrementally (its nested tweens can)");
  if (parent_) throw std::logic_error("the loops of a tween inside a sequence are fixed");
  loops_ = loops;
  loopType_ = type;
}

void TweenCore::SetRelative(bool relative) {
  if (isSequence_) throw std::invalid_argument("a sequence has no values of its own to make relative");
  relative_ = relative;
}

void TweenCore::SetTarget(Object* target) {
  target_ = Handle<Object>(target);
  // Remembers that a target was given, so TargetLost can tell a destroyed target from a tween that
  // never had one.
  hasTarget_ = target != nullptr;
}

void TweenCore::SetCallback(Hook hook, std::function<void()> fn) {
  // An empty function becomes null, which clears the hook and makes Invoke skip it.
  Callback cb = fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
  switch (hook) {
    case Hook::Start:
      onStart_ = std::move(cb);
      break;
    case Hook::Update:
      onUpdate_ = std::move(cb);
      break;
    case Hook::StepComplete:
      onStepComplete_ = std::move(cb);
      break;
    case Hook::Complete:
      onComplete_ = std::move(cb);
      break;
    case Hook::Kill:
      onKill_ = std::move(cb);
      break;
  }
}

bool TweenCore::RefuseNested(const char* what) const {
  if (!parent_) return false;
  log::Warn("tween: {} ignored on a tween inside a sequence; control the sequence instead", what);
  return true;
}

void TweenCore::Kill(bool complete) {
  if (killed_ || RefuseNested("Kill")) return;
  if (completing_) {
    killAfterComplete_ = true;  // a callback during the jump to the end: land first, then die
    return;
  }
  if (complete) {
    Complete();
    if (killed_) return;  // completing already ended it
  }
  // The state changes before anything is called out, so a Kill from inside onKill_ returns at the
  // first test and the callback runs once.
  ++generation_;
  killed_ = true;
  playing_ = false;
  OnKilled();
  // Nothing is called back into an object that is gone.
  if (onKill_ && !TargetLost()) {
    const Callback keep = onKill_;
    (*keep)();
  }
}

// Has no nested check, unlike Kill, so a nested tween whose target is lost can end itself from
// Render.
void TweenCore::KillSilently() {
  if (killed_) return;
  ++generation_;
  killed_ = true;
  playing_ = false;
  OnKilled();
}

void TweenCore::OrphanAndKill() {
  parent_ = nullptr;
  KillSilently();
}

void TweenCore::Pause() {
  if (killed_ || RefuseNested("Pause")) return;
  playing_ = false;
}

void TweenCore::Play() {
  if (killed_ || RefuseNested("Play")) return;
  playing_ = true;
}

void TweenCore::Restart(bool includeDelay) {
  if (killed_ || RefuseNested("Restart")) return;
  Rewind();
  if (killed_) return;
  // Starting at delay_ skips the wait: with a delay of 2 the next Step renders at 2 + dt, already
  // past the waiting branch.
  elapsed_ = includeDelay ? 0.0 : delay_;
  playing_ = true;
}

void TweenCore::Complete() {
  if (killed_ || complete_ || completing_ || RefuseNested("Complete")) return;
  if (LoopsForever()) return;  // an endless tween has no end to jump to
  // Raised before Render takes its copy, so this jump runs through while a render already under
  // way further up the stack stops.
  ++generation_;
  completing_ = true;
  Render(FullDuration(), true);
  completing_ = false;
  AutoKillIfDone();
  if (killAfterComplete_) {
    killAfterComplete_ = false;
    Kill(false);
  }
}

void TweenCore::Rewind() {
  ++generation_;
  // A tween that has not started has no captured values to put back. started_ stays set, so the
  // next run keeps the same start values and does not call onStart_ again.
  if (started_) {
    if (TargetLost()) {
      KillSilently();
      return;
    }
    RewindValues();
  }
  elapsed_ = 0.0;
  completedLoops_ = 0;
  complete_ = false;
}

void TweenCore::RewindValues() {
  loopPosition_ = 0.0;
  Apply(0, Evaluate(0.0f));
}

void TweenCore::Step(float dt) {
  if (killed_ || parent_) return;
  // Comes before the pause test, so a paused tween whose target is gone still ends.
  if (TargetLost()) {
    KillSilently();
    return;
  }
  if (!playing_ || complete_) return;
  Render(elapsed_ + dt, true);
  AutoKillIfDone();
}

void TweenCore::AutoKillIfDone() {
  // A nested tween is left alive when it completes, because its sequence may render it again at an
  // earlier time.
  if (complete_ && autoKill_ && !killed_ && !parent_) Kill(false);
}

bool TweenCore::IsPlaying() const {
  if (killed_ || complete_) return false;
  return parent_ ? parent_->IsPlaying() : playing_;
}

double TweenCore::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  if (LoopsForever()) return std::numeric_limits<double>::infinity();
  return duration_ * (loops_ < 0 ? 1 : loops_);
}

// With delay 1, duration 2 and 3 loops, an elapsed_ of 4.5 gives 3.5 over all loops and 1.5 in the
// current one. A completed tween returns duration_ directly, since the remainder of 6 by 2 would
// read as 0.
double TweenCore::Elapsed(bool includeLoops) const {
  const double total = Duration(true);
  double played = elapsed_ - delay_;
  if (played <= 0.0) return 0.0;
  if (played > total) played = total;
  if (includeLoops) return played;
  if (complete_) return duration_;
  if (duration_ <= 0.0) return 0.0;
  return std::fmod(played, duration_);
}

double TweenCore::ElapsedDelay() const {
  return elapsed_ < delay_ ? elapsed_ : delay_;
}

float TweenCore::Evaluate(float t) const {
  return customEase_ ? customEase_(t) : EaseValue(ease_, t);
}

bool TweenCore::Invoke(const Callback& fn) {
  if (!fn) return true;
  if (TargetLost()) {
    KillSilently();
    return false;
  }
  const unsigned gen = generation_;
  const Callback keep = fn;  // the callback may replace itself while it runs
  (*keep)();
  return gen == generation_ && !killed_;
}

bool TweenCore::Render(double elapsed, bool fire) {
  if (killed_) return false;
  if (TargetLost()) {
    KillSilently();
    return false;
  }
  const unsigned gen = generation_;
  elapsed_ = elapsed;

  if (elapsed < delay_) {
    // Still waiting. Only a sequence playing backwards brings a started tween back here.
    if (!fire) {
      if (started_) {
        loopPosition_ = 0.0;
        FiringScope scope(firing_, false);
        Apply(0, Evaluate(0.0f));
      }
      completedLoops_ = 0;
      complete_ = false;
    }
    return gen == generation_ && !killed_;
  }

  if (!started_) {
    // Set before Startup and onStart_, so a Restart from the start callback does put the captured
    // values back.
    started_ = true;
    Startup();
    if (fire && !Invoke(onStart_)) return false;
    if (gen != generation_ || killed_) return false;
  }

  // An endless loop of nothing plays once.
  const int loops = loops_ > 0 ? loops_ : (duration_ > 0.0 ? -1 : 1);
  bool done = false;
  std::int64_t loop = 0;
  double t = 1.0;
  // With delay 1, duration 2 and 3 loops the end is at 7. At 4.5 the other branch finds loop 1 and
  // t = 0.75, which a yoyo turns into 0.25. A zero duration has a positive loop count and ends
  // here at once, so the division below never sees it.
  if (loops > 0 && elapsed >= delay_ + duration_ * loops) {
    done = true;
    loop = loops - 1;
  } else {
    const double played = elapsed - delay_;
    loop = static_cast<std::int64_t>(std::floor(played / duration_));
    t = std::clamp((played - static_cast<double>(loop) * duration_) / duration_, 0.0, 1.0);
  }
  // Odd loops run backward, so a yoyo of 2 loops finishes in loop 1 at progress 0, back at its
  // start.
  const bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  const float eased = Evaluate(static_cast<float>(backward ? 1.0 - t : t));
  if (done) {
    loopPosition_ = backward ? 0.0 : duration_;
  } else {
    const double inLoop = (elapsed - delay_) - static_cast<double>(loop) * duration_;
    loopPosition_ = backward ? duration_ - inLoop : inLoop;
  }

  if (TargetLost()) {  // the getter or a start callback may have destroyed it
    KillSilently();
    return false;
  }
  {
    FiringScope scope(firing_, fire);
    Apply(loop, eased);
  }
  if (gen != generation_ || killed_) return false;

  constexpr std::int64_t kMaxCount = std::numeric_limits<int>::max();
  // An endless tween can pass more loops than an int holds, so the count is capped before the
  // cast.
  const int reached = done ? loops : static_cast<int>(std::min(loop, kMaxCount));
  if (!fire) {
    // Assigned rather than counted up, because a silent render may also move to an earlier loop.
    completedLoops_ = reached;
    complete_ = done;
    return true;
  }
  if (!Invoke(onUpdate_)) return false;
  // One long frame can pass several loops: going from 0 to 3 calls onStepComplete_ three times,
  // each seeing its own count, though the value shown is already the final one.
  while (completedLoops_ < reached) {
    ++completedLoops_;
    if (!Invoke(onStepComplete_)) return false;
  }
  if (done && !complete_) {
    // Set before the callback, so a Complete call inside it returns at once.
    complete_ = true;
    if (!Invoke(onComplete_)) return false;
  }
  return true;
}

}  // namespace engine::detail
