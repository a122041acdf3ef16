/*
 * Turns one pointer's press, drag and release into a stick direction. Press fixes the origin and
 * radius for the whole drag, Drag only moves the current position, and Value divides the offset by
 * that radius.
 */
#include "engine/input/FloatingJoystick.h"

#include <algorithm>

#include "engine/input/Joystick.h"

namespace engine {

bool FloatingJoystick::Press(int pointerId, glm::vec2 position, glm::vec2 screenSize) {
  if (pressed_) return false;  // one finger steers; a second one does not take over
  if (position.x < 0.0f || position.x > screenSize.x || position.y < 0.0f ||
      position.y > screenSize.y * settings_.activeAreaTop)
    return false;
  // At least one pixel, because Value divides by it; 1920x1080 with a fraction of 0.1 gives 108.
  radius_ = std::max(1.0f, settings_.radiusFraction * std::min(screenSize.x, screenSize.y));
  pressed_ = true;
  pointerId_ = pointerId;
  origin_ = position;
  position_ = position;
  return true;
}

void FloatingJoystick::Drag(int pointerId, glm::vec2 position) {
  if (pressed_ && pointerId == pointerId_) position_ = position;
}

void FloatingJoystick::Release(int pointerId) {
  if (pressed_ && pointerId == pointerId_) Cancel();
}

void FloatingJoystick::Cancel() {
  pressed_ = false;
  pointerId_ = -1;
  position_ = origin_;
}

glm::vec2 FloatingJoystick::Value() const {
  if (!pressed_) return {0.0f, 0.0f};
  return Joystick::Clamp((position_ - origin_) / radius_);
}

glm::vec2 FloatingJoystick::Knob() const {
  // Value is clamped, so the knob stops at the rim however far the pointer goes.
  return origin_ + Value() * radius_;
}

}  // namespace engine
