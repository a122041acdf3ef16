/*
 * Turns the camera pass's callbacks into an event for listeners. Start reports the current state
 * once, so those already subscribed hear a value even if no callback has come.
 */
#include "cameras/CameraVisibleObjectComponent.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

void CameraVisibleObjectComponent::Start() {
  Report();
}

void CameraVisibleObjectComponent::OnBecameVisible() {
  // Stored before the report, so a listener that asks IsVisible() gets the new state.
  isVisible_ = true;
  Report();
}

void CameraVisibleObjectComponent::OnBecameInvisible() {
  isVisible_ = false;
  Report();
}

void CameraVisibleObjectComponent::Report() {
  if (OnStatusVisibleObject.Empty()) return;
  try {
    OnStatusVisibleObject.Raise(isVisible_, gameObject());
  } catch (const std::exception& e) {
    engine::log::Debug("visibility listener of '{}' failed: {}", gameObject().GetName(), e.what());
  } catch (...) {
    engine::log::Debug("visibility listener of '{}' failed", gameObject().GetName());
  }
}
