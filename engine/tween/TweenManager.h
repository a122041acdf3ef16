#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {

// Runs the tweens of one engine: `engine.Module<TweenManager>()`. Tweens move in the frame
// after Update and the routines, on game time (scaled), or on real frame time for those set
// to SetUpdate(true) — the UI uses that while the game is paused.
//
// A tween made during the frame, before the tween phase, already moves by that frame's time;
// one made by a tween callback waits for the next frame.
//
// Lifetime: a tween with a target dies with it, silently, before it would touch it. Killing
// a scene kills every tween (silently too: the objects they animate are going away). A tween
// without a target lives until it completes or is killed.
//
// Colour, fade and fill live with the renderers and UI images that own the values; they
// tween through To with their own getter and setter, naming the owner as the target:
//
//   tweens.To(&image, [&image] { return image.color(); },
//             [&image](glm::vec4 c) { image.SetColor(c); }, green, 2.5f);
//   tweens.To(&image, [&image] { return image.color().a; },
//             [&image](float a) { image.SetAlpha(a); }, 0.95f, 1.0f);       // fade
//   tweens.To(&image, [&image] { return image.fillAmount(); },
//             [&image](float f) { image.SetFillAmount(f); }, 1.0f, 3.0f);    // fill
//
// Because the tween checks its target before every step, the lambdas may hold plain
// references to the target.
class TweenManager final : public EngineModule {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;

  // A tween of any value through a getter and a setter: float, vec2, vec3, vec4 (colour)
  // or quat (turns the short way). `target` (may be null) is what it animates.
  template <TweenValue T>
  Tween To(Object* target, std::type_identity_t<std::function<T()>> getter,
           std::type_identity_t<std::function<void(T)>> setter, const T& end, float duration) {
    auto core = std::make_shared<detail::ValueTweenCore<T>>(std::move(getter), std::move(setter), end,
                                                            duration, defaultEase_);
    core->SetTarget(target);
    return Tween(Adopt(std::move(core)));
  }

  Sequence CreateSequence();
  // Calls `fn` after `delay` seconds of game time (a tween, so it can be killed, paused or
  // set to real time). With a target it is dropped if the target goes first.
  Tween DelayedCall(float delay, std::function<void()> fn, Object* target = nullptr);

  // Tweens (and sequences) playing on their own whose target is `target`; tweens inside a
  // sequence belong to it and are not counted. Each returns how many were affected.
  int KillAll(const Object& target, bool complete = false);
  int PauseAll(const Object& target);
  int PlayAll(const Object& target);
  int CompleteAll(const Object& target);
  bool IsTweening(const Object& target) const;
  // Every tween of the engine.
  int KillAll(bool complete = false);

  // Tweens and sequences playing on their own that are not killed (nested ones excluded).
  std::size_t ActiveCount() const;

  // The ease new tweens get (sequences start Linear).
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
  Ease DefaultEase() const { return defaultEase_; }

  // Registers a tween made outside To (the Transform shortcuts use it).
  std::weak_ptr<detail::TweenCore> Adopt(std::shared_ptr<detail::TweenCore> core);

  void OnAfterRoutines() override;
  void OnSceneUnloading() override;

 private:
  template <class F>
  int ForEachOf(const Object& target, F&& f);
  void Compact();

  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  Ease defaultEase_ = Ease::OutQuad;
  int updating_ = 0;
};

}  // namespace engine
