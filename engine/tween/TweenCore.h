#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenManager;

namespace detail {

// The playing state of one tween or sequence, shared by its handles (weakly) and owned by
// the manager, or by the sequence it was placed in. Game code talks to it through Tween and
// Sequence; the sequence drives its nested tweens through Render and Rewind.
//
// Time model: `elapsed` counts from the (re)start and includes the delay. A render at
// elapsed e places the tween where it is at e, firing the callbacks passed on the way when
// it moves forward. Callbacks may kill, restart or complete any tween, this one included:
// each such change bumps a generation counter and a render that sees it change stops.
class TweenCore {
 public:
  enum class Hook { Start, Update, StepComplete, Complete, Kill };

  TweenCore(float duration, Ease ease);
  virtual ~TweenCore();
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings. Timing settings of a tween placed in a sequence are fixed (the sequence has
  // laid out its timeline); changing them throws.
  void SetEase(Ease ease);
  void SetEase(EaseFunction ease);
  void SetDelay(float seconds);
  void SetLoops(int loops, LoopType type);
  void SetRelative(bool relative);
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
  void SetTarget(Object* target);
  void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
  void SetCallback(Hook hook, std::function<void()> fn);

  // Control of a tween that plays on its own. A tween inside a sequence is played by the
  // sequence; control calls on it are ignored with a warning.
  void Kill(bool complete);
  void Pause();
  void Play();
  void Restart(bool includeDelay);
  void Complete();
  // Teardown (scene unload, target gone): ends it without running any callback.
  void KillSilently();

  // One frame of a top-level tween: `dt` in the clock it follows.
  void Step(float dt);

  bool IsKilled() const { return killed_; }
  bool IsNested() const { return parent_ != nullptr; }
  bool IsPlaying() const;
  bool IsComplete() const { return complete_; }
  bool HasStarted() const { return started_; }
  // Started playing, or time has passed on it: a sequence no longer takes new parts.
  bool HasBegun() const { return started_ || elapsed_ > 0.0; }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }
  bool IsSequence() const { return isSequence_; }
  Object* Target() const { return target_.Get(); }
  bool HasTarget() const { return hasTarget_; }

  float Delay() const { return static_cast<float>(delay_); }
  int Loops() const { return loops_; }
  bool LoopsForever() const { return loops_ < 0 && duration_ > 0.0; }
  int CompletedLoops() const { return completedLoops_; }
  // Per loop, or all loops (infinity when it loops forever); without the delay.
  double Duration(bool includeLoops) const;
  // Delay plus every loop: the span a sequence reserves for it.
  double FullDuration() const { return delay_ + Duration(true); }
  // Time played since the delay ended: in all loops, or in the current one.
  double Elapsed(bool includeLoops) const;
  double ElapsedDelay() const;

  TweenManager* Manager() const { return manager_; }
  void SetManager(TweenManager* manager) { manager_ = manager; }

  // Used by sequences.
  // Places the tween at `elapsed`; callbacks fire only when `fire` is set. False when a
  // callback changed the tween (or it died) during the render.
  bool Render(double elapsed, bool fire);
  // Back to the start values, counters cleared; start values are kept.
  void Rewind();
  void AttachTo(TweenCore* parent) { parent_ = parent; }
  // The owning sequence is going away: this tween goes with it.
  void OrphanAndKill();

 protected:
  void SetSequence() { isSequence_ = true; }
  void SetDuration(double seconds) { duration_ = seconds; }
  bool relative() const { return relative_; }
  LoopType loopType() const { return loopType_; }
  unsigned generation() const { return generation_; }
  // Where the current render stands within its loop, in seconds, turned round for the
  // backward half of a yoyo; with a linear ease this is exact where eased × duration is not.
  double LoopPosition() const { return loopPosition_; }
  bool EasesLinearly() const { return !customEase_ && ease_ == Ease::Linear; }
  // True while the current render may run callbacks.
  bool Firing() const { return firing_; }
  // Runs a callback of this tween; false if it changed this tween or the target is gone.
  bool Invoke(const std::shared_ptr<const std::function<void()>>& fn);
  bool TargetLost() const { return hasTarget_ && !target_.Get(); }

  // Captures the start (and end) values when the tween first starts.
  virtual void Startup() {}
  // Shows loop `loop` at eased progress `eased`.
  virtual void Apply(std::int64_t loop, float eased) = 0;
  // Puts every value back where it was at the start.
  virtual void RewindValues();
  // Called once when killed (a sequence ends its nested tweens).
  virtual void OnKilled() {}

 private:
  float Evaluate(float t) const;
  void AutoKillIfDone();
  bool RefuseNested(const char* what) const;

  TweenManager* manager_ = nullptr;
  TweenCore* parent_ = nullptr;
  bool isSequence_ = false;

  Ease ease_;
  EaseFunction customEase_;
  double duration_;
  double delay_ = 0.0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool relative_ = false;
  bool ignoreTimeScale_ = false;
  bool autoKill_ = true;
  Handle<Object> target_;
  bool hasTarget_ = false;

  using Callback = std::shared_ptr<const std::function<void()>>;
  Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

  double elapsed_ = 0.0;
  double loopPosition_ = 0.0;
  int completedLoops_ = 0;
  bool playing_ = true;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool firing_ = false;
  bool completing_ = false;
  bool killAfterComplete_ = false;
  unsigned generation_ = 0;
};

}  // namespace detail
}  // namespace engine
