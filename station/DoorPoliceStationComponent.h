#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "city/BuyComponent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// A door to a wing of the station, locked until the officer has the level of the purchase
// zone it is tied to. Its leaves swing open once and stay open for the rest of the scene;
// the first leaf swings the other way, so a double door opens from the middle.
class DoorPoliceStationComponent : public engine::Component {
 public:
  static constexpr float SWING_TIME = 0.5f;

  // The purchase zone whose level opens the door; none when the designer left it out.
  ::BuyComponent* BuyComponent() const { return _buyComponent.Get(); }
  const std::vector<engine::Handle<engine::GameObject>>& Leaves() const { return _doors; }
  const glm::vec3& PositionOfOpenDoor() const { return _positionOfOpenDoor; }
  bool IsOpen() const { return isOpen_; }

  // Open from the moment the swing starts, so asking again while it swings does nothing.
  void OpenDoor();

  ENGINE_FIELDS(engine::Component, _buyComponent, _doors, _positionOfOpenDoor)

 private:
  engine::Handle<::BuyComponent> _buyComponent;
  std::vector<engine::Handle<engine::GameObject>> _doors;
  glm::vec3 _positionOfOpenDoor{0.0f};
  bool isOpen_ = false;
};
