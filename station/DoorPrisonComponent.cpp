#include "station/DoorPrisonComponent.h"

#include <utility>

#include "engine/tween/TransformTweens.h"

void DoorPrisonComponent::Start() {
  _posCloseDoor = transform().position();
  started_ = true;
}

void DoorPrisonComponent::OpenDoor() {
  Slide(engine::tween::LocalMove(transform(), _posOpenDoor, SLIDE_TIME));
  DoorSlides.Raise(true);
}

void DoorPrisonComponent::CloseDoor() {
  // Before its start the door has not recorded where it closes: it stands there still.
  if (!started_) return;
  Slide(engine::tween::Move(transform(), _posCloseDoor, SLIDE_TIME));
  DoorSlides.Raise(false);
}

void DoorPrisonComponent::Slide(engine::Tween slide) {
  slide_.Kill();
  slide_ = std::move(slide);
}
