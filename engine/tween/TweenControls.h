#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// What Tween and Sequence handles share: builder-style settings (each returns the handle,
// so they chain) and playback control. A handle is a weak reference: once the tween has
// ended every query answers "not active" and every call does nothing, so a component may
// keep one around without caring whether the tween is still there.
//
// Settings are meant for before the tween starts; they take effect at its next frame.
template <class Self>
class TweenControls {
 public:
  Self& SetEase(Ease ease) {
    return With([&](auto& c) { c.SetEase(ease); });
  }
  Self& SetEase(EaseFunction ease) {
    return With([&](auto& c) { c.SetEase(std::move(ease)); });
  }
  Self& SetDelay(float seconds) {
    return With([&](auto& c) { c.SetDelay(seconds); });
  }
  // loops = -1 plays for ever.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return With([&](auto& c) { c.SetLoops(loops, type); });
  }
  // The end value is an offset from the start value.
  Self& SetRelative(bool relative = true) {
    return With([&](auto& c) { c.SetRelative(relative); });
  }
  // true: plays on unscaled (real) frame time, so it keeps going while the game is paused.
  Self& SetUpdate(bool ignoreTimeScale) {
    return With([&](auto& c) { c.SetIgnoreTimeScale(ignoreTimeScale); });
  }
  // The object the tween animates: the tween dies with it, and KillAll/PauseAll find it by it.
  Self& SetTarget(Object& target) {
    return With([&](auto& c) { c.SetTarget(&target); });
  }
  // false: a finished tween stays (not playing) until killed, so it can be restarted.
  Self& SetAutoKill(bool autoKill) {
    return With([&](auto& c) { c.SetAutoKill(autoKill); });
  }

  // Once, when the delay is over and the tween begins.
  Self& OnStart(std::function<void()> fn) { return Hook(detail::TweenCore::Hook::Start, std::move(fn)); }
  // Every frame the tween moves.
  Self& OnUpdate(std::function<void()> fn) { return Hook(detail::TweenCore::Hook::Update, std::move(fn)); }
  // At the end of every loop (the last included).
  Self& OnStepComplete(std::function<void()> fn) {
    return Hook(detail::TweenCore::Hook::StepComplete, std::move(fn));
  }
  // Once, at the end of the last loop.
  Self& OnComplete(std::function<void()> fn) {
    return Hook(detail::TweenCore::Hook::Complete, std::move(fn));
  }
  // When it is killed: by Kill, or after completing when it auto-kills. Not when it dies with
  // its target or with the scene (nothing is called back into what is being torn down).
  Self& OnKill(std::function<void()> fn) { return Hook(detail::TweenCore::Hook::Kill, std::move(fn)); }

  // complete = true jumps to the end first (running OnComplete) and then kills.
  void Kill(bool complete = false) const {
    Do([&](auto& c) { c.Kill(complete); });
  }
  void Pause() const {
    Do([](auto& c) { c.Pause(); });
  }
  void Play() const {
    Do([](auto& c) { c.Play(); });
  }
  void TogglePause() const {
    Do([](auto& c) { c.IsPlaying() ? c.Pause() : c.Play(); });
  }
  // Back to the start values and playing again (also after completing, if not auto-killed).
  void Restart(bool includeDelay = true) const {
    Do([&](auto& c) { c.Restart(includeDelay); });
  }
  // Jumps to the end of the last loop (nothing for an endless tween); auto-kills.
  void Complete() const {
    Do([](auto& c) { c.Complete(); });
  }

  // Not killed: playing, paused, waiting in its delay, or finished but kept.
  bool IsActive() const {
    return Query(false, [](const auto&) { return true; });
  }
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const {
    return Query(false, [](const auto& c) { return c.IsPlaying(); });
  }
  bool IsComplete() const {
    return Query(false, [](const auto& c) { return c.IsComplete(); });
  }
  // Seconds played after the delay, over all loops or within the current one.
  float Elapsed(bool includeLoops = true) const {
    return Query(0.0f, [&](const auto& c) { return static_cast<float>(c.Elapsed(includeLoops)); });
  }
  // Seconds per loop, or for all loops (infinity when endless); the delay not included.
  float Duration(bool includeLoops = true) const {
    return Query(0.0f, [&](const auto& c) { return static_cast<float>(c.Duration(includeLoops)); });
  }
  // 0..1 over all loops, or within the current loop.
  float ElapsedPercentage(bool includeLoops = true) const {
    return Query(0.0f, [&](const auto& c) {
      const double d = c.Duration(includeLoops);
      if (d == std::numeric_limits<double>::infinity()) return 0.0f;
      return d > 0.0 ? static_cast<float>(c.Elapsed(includeLoops) / d) : (c.IsComplete() ? 1.0f : 0.0f);
    });
  }
  float Delay() const {
    return Query(0.0f, [](const auto& c) { return c.Delay(); });
  }
  float ElapsedDelay() const {
    return Query(0.0f, [](const auto& c) { return static_cast<float>(c.ElapsedDelay()); });
  }
  int CompletedLoops() const {
    return Query(0, [](const auto& c) { return c.CompletedLoops(); });
  }
  int Loops() const {
    return Query(0, [](const auto& c) { return c.Loops(); });
  }
  Object* Target() const {
    return Query(static_cast<Object*>(nullptr), [](const auto& c) { return c.Target(); });
  }

  const std::weak_ptr<detail::TweenCore>& Core() const { return core_; }

 protected:
  TweenControls() = default;
  explicit TweenControls(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  std::shared_ptr<detail::TweenCore> Lock() const {
    std::shared_ptr<detail::TweenCore> c = core_.lock();
    return c && !c->IsKilled() ? c : nullptr;
  }

 private:
  template <class F>
  Self& With(F&& f) {
    if (auto c = Lock()) f(*c);
    return static_cast<Self&>(*this);
  }
  template <class F>
  void Do(F&& f) const {
    if (auto c = Lock()) f(*c);
  }
  template <class R, class F>
  R Query(R fallback, F&& f) const {
    auto c = Lock();
    return c ? f(std::as_const(*c)) : fallback;
  }
  Self& Hook(detail::TweenCore::Hook hook, std::function<void()> fn) {
    return With([&](auto& c) { c.SetCallback(hook, std::move(fn)); });
  }

  std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace engine
