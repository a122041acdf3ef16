/*
 * Owns the tweens that play on their own and steps them once a frame. Callbacks can add or kill
 * tweens in the middle of a pass, so each pass fixes its count at the start and only marks the
 * dead. Compact removes them once updating_ is back to zero.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

TweenManager::TweenManager(Engine& engine) : EngineModule(engine) {}

// Tweens still alive go without callbacks: the engine is being torn down.
TweenManager::~TweenManager() = default;

std::weak_ptr<detail::TweenCore> TweenManager::Adopt(std::shared_ptr<detail::TweenCore> core) {
  if (!core) throw std::invalid_argument("no tween to adopt");
  if (core->Manager() && core->Manager() != this)
    throw std::logic_error("the tween belongs to another engine");
  core->SetManager(this);
  // Taken before the move below, which leaves core empty.
  std::weak_ptr<detail::TweenCore> handle = core;
  tweens_.push_back(std::move(core));
  return handle;
}

Sequence TweenManager::CreateSequence() {
  auto core = std::make_shared<detail::SequenceCore>(Ease::Linear);
  std::weak_ptr<detail::SequenceCore> handle = core;
  Adopt(std::move(core));
  return Sequence(std::move(handle));
}

// The function is checked first, so a bad call leaves no empty sequence in the list. The wait is
// an interval inside the sequence, not the tween's own delay.
Tween TweenManager::DelayedCall(float delay, std::function<void()> fn, Object* target) {
  if (!fn) throw std::invalid_argument("delayed call has no function");
  Sequence s = CreateSequence();
  s.AppendInterval(delay).AppendCallback(std::move(fn));
  if (target) s.SetTarget(*target);
  return s;
}

void TweenManager::OnAfterRoutines() {
  const Time& time = engine().time();
  const float scaled = time.deltaTime;
  const float unscaled = time.unscaledDeltaTime;
  // A counter rather than a flag: a callback that calls KillAll raises it from 1 to 2, and the
  // Compact of that inner call then leaves the list alone.
  ++updating_;
  // Only the tweens that exist now: callbacks may add more, which start next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The list may grow meanwhile, but nothing leaves it until Compact below, so the
    // tween itself stays put even if the vector moves.
    detail::TweenCore* tween = tweens_[i].get();
    tween->Step(tween->IgnoresTimeScale() ? unscaled : scaled);
  }
  // Must drop before Compact, which otherwise returns without removing anything.
  --updating_;
  Compact();
}

// If this runs during a pass, the tweens are killed now and Compact leaves their removal to the
// end of that pass.
void TweenManager::OnSceneUnloading() {
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TweenCore> tween = tweens_[i];
    tween->KillSilently();
  }
  Compact();
}

// Nested tweens leave too, as their sequence owns them from then on.
void TweenManager::Compact() {
  if (updating_ > 0) return;
  std::erase_if(tweens_, [](const auto& t) { return t->IsKilled() || t->IsNested(); });
}

// The state is tested again at each tween, because a callback run by `f` may have killed or nested
// a later one. The result counts the tweens `f` was called on, even where it changed nothing, such
// as pausing one already paused.
template <class F>
int TweenManager::ForEachOf(const Object& target, F&& f) {
  int affected = 0;
  ++updating_;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TweenCore> tween = tweens_[i];
    if (tween->IsKilled() || tween->IsNested() || tween->Target() != &target) continue;
    f(*tween);
    ++affected;
  }
  --updating_;
  Compact();
  return affected;
}

int TweenManager::KillAll(const Object& target, bool complete) {
  return ForEachOf(target, [complete](detail::TweenCore& t) { t.Kill(complete); });
}

int TweenManager::PauseAll(const Object& target) {
  return ForEachOf(target, [](detail::TweenCore& t) { t.Pause(); });
}

int TweenManager::PlayAll(const Object& target) {
  return ForEachOf(target, [](detail::TweenCore& t) { t.Play(); });
}

int TweenManager::CompleteAll(const Object& target) {
  return ForEachOf(target, [](detail::TweenCore& t) { t.Complete(); });
}

// Paused tweens count, and so do completed ones kept alive with auto-kill off.
bool TweenManager::IsTweening(const Object& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return !t->IsKilled() && !t->IsNested() && t->Target() == &target;
  });
}

// Tweens added by the callbacks of this call lie beyond `count` and survive it.
int TweenManager::KillAll(bool complete) {
  int affected = 0;
  ++updating_;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TweenCore> tween = tweens_[i];
    if (tween->IsKilled() || tween->IsNested()) continue;
    tween->Kill(complete);
    ++affected;
  }
  --updating_;
  Compact();
  return affected;
}

// Filters because killed and nested tweens stay in the list until the next Compact.
std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(
      tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->IsKilled() && !t->IsNested(); }));
}

}  // namespace engine
