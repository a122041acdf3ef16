/*
 * Starts one swing tween for each door leaf that still exists, a single time.
 */
#include "station/DoorPoliceStationComponent.h"

#include "city/BuyComponent.h"
#include "engine/tween/TransformTweens.h"

void DoorPoliceStationComponent::OpenDoor() {
  if (isOpen_) return;
  const glm::vec3& open = _positionOfOpenDoor;
  for (std::size_t i = 0; i < _doors.size(); ++i) {
    engine::GameObject* leaf = _doors[i].Get();
    if (!leaf) continue;
    // Only y is mirrored: an open rotation of (0, 90, 0) turns the first leaf to (0, -90, 0).
    const glm::vec3 angles = i == 0 ? glm::vec3(open.x, -open.y, open.z) : open;
    engine::tween::LocalRotate(leaf->transform(), angles, SWING_TIME);
  }
  isOpen_ = true;
}
