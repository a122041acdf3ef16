/*
 * Slides the door with tweens and announces each move through DoorSlides.
 */
#include "station/DoorPrisonComponent.h"

#include <utility>

#include "engine/tween/TransformTweens.h"

void DoorPrisonComponent::Start() {
  // Until this runs the closed place is (0, 0, 0), so CloseDoor must not be called earlier.
  _posCloseDoor = transform().position();
}

void DoorPrisonComponent::OpenDoor() {
  Slide(engine::tween::LocalMove(transform(), _posOpenDoor, SLIDE_TIME));
  DoorSlides.Raise(true);
}

void DoorPrisonComponent::CloseDoor() {
  Slide(engine::tween::Move(transform(), _posCloseDoor, SLIDE_TIME));
  DoorSlides.Raise(false);
}

void DoorPrisonComponent::Slide(engine::Tween slide) {
  slide_.Kill();
  slide_ = std::move(slide);
}
