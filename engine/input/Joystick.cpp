/*
 * Holds the frame's stick value and keeps its length within 1, since every Set goes through Clamp.
 */
#include "engine/input/Joystick.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

glm::vec2 Joystick::Clamp(glm::vec2 v) {
  // Without this test a NaN would pass through the comparisons below and reach the game.
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {0.0f, 0.0f};
  const float len2 = glm::dot(v, v);
  if (len2 <= 1.0f) return v;
  v /= std::sqrt(len2);
  while (glm::dot(v, v) > 1.0f) v *= 0.99999994f;  // one ulp below 1 until rounding agrees
  return v;
}

void Joystick::Set(glm::vec2 direction, bool pressed) {
  direction_ = Clamp(direction);
  pressed_ = pressed;
}

float Joystick::Magnitude() const {
  return glm::length(direction_);
}

}  // namespace engine
