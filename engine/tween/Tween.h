#pragma once
#include <memory>

#include "engine/tween/TweenControls.h"

namespace engine {

// A handle to one running tween (see TweenControls for what it can do). Cheap to copy;
// default-constructed it refers to nothing. Made by TweenManager::To and the Transform
// shortcuts in TransformTweens.h.
class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenControls<Tween>(std::move(core)) {}

  // The same tween (both empty counts as the same).
  friend bool operator==(const Tween& a, const Tween& b) {
    return !a.Core().owner_before(b.Core()) && !b.Core().owner_before(a.Core());
  }
};

}  // namespace engine
