#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

// One sliding prison door. It slides to its open place (local, set by the designer) and back
// to where it stood when the level started (in the world, so a door whose parent moved
// still closes where it was).
class DoorPrisonComponent : public engine::Component {
 public:
  static constexpr float SLIDE_TIME = 0.5f;

  // As the door starts to slide: true when opening, false when closing.
  engine::Event<bool> DoorSlides;

  // Records the closed place.
  void Start() override;
  void OpenDoor();
  void CloseDoor();

  const glm::vec3& PosOpenDoor() const { return _posOpenDoor; }
  const glm::vec3& PosCloseDoor() const { return _posCloseDoor; }

  ENGINE_FIELDS(engine::Component, _posOpenDoor)

 private:
  // A new slide replaces the one under way, so a door told to close while still opening
  // does not have two tweens pulling it both ways.
  void Slide(engine::Tween slide);

  glm::vec3 _posOpenDoor{0.0f};
  glm::vec3 _posCloseDoor{0.0f};
  engine::Tween slide_;
};
