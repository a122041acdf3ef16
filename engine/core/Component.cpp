/*
 * Reaches the object, scene and engine through owner_, and runs the switch-on and switch-off
 * hooks. The owner is used unchecked, so a component must be attached before these calls. Before
 * waking, or on an inactive object, SetEnabled only records the flag.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}
Scene& Component::scene() const {
  return owner_->scene();
}
Engine& Component::engine() const {
  return owner_->engine();
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && IsAlive() && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!awoken_ || !owner_->activeInHierarchy() || !IsAlive()) return;
  if (on) {
    if (!enabledCalled_) {
      // Set before the hook runs, so an OnEnable that switches its own component off still gets
      // the matching OnDisable.
      enabledCalled_ = true;
      OnEnable();
    }
    scene().QueueStart(*this);
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // As the game expects of its engine, a switched-off object cannot run routines.
  if (!IsAlive() || !owner_->activeInHierarchy()) return {};
  return engine().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
  handle.Stop();
}

void Component::StopAllRoutines() {
  engine().routines().StopOwnedBy(this);
}

}  // namespace engine
