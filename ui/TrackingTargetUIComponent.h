#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The HUD pointer to a criminal: hidden while the target is on screen, otherwise an arrow
// riding the screen border towards it. Lives in the screen-space HUD, so its position is in
// screen pixels.
class TrackingTargetUIComponent : public engine::Component {
 public:
  // How far inside the screen border the pointer stays, in pixels.
  static constexpr float BORDER_MARGIN = 70.0f;

  // Places, shows or hides and turns the pointer for a target at this world position.
  void TrackingTarget(const glm::vec3& targetPosition);

  engine::GameObject* Tracking() const { return _tracking.Get(); }
  engine::GameObject* Arrow() const { return _arrow.Get(); }

  ENGINE_FIELDS(engine::Component, _tracking, _arrow)

 private:
  void Show(bool visible);

  engine::Handle<engine::GameObject> _tracking;  // the visible part, shown or hidden whole
  engine::Handle<engine::GameObject> _arrow;     // turned to point at the target (up = 0°)
};
