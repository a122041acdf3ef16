#pragma once
#include <cstdint>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The values a tween can carry: numbers, points, colours (RGBA) and rotations.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> ||
    std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>;

namespace tween_value {

// From a to b at eased progress e. Not clamped: Back and Elastic curves overshoot on purpose.
template <class T>
T Mix(const T& a, const T& b, float e) {
  return a + (b - a) * e;
}
inline glm::quat Mix(const glm::quat& a, const glm::quat& b, float e) {
  return glm::normalize(glm::slerp(a, b, e));  // shortest way round
}

// The end of a relative tween that starts at `start` and goes `by`.
template <class T>
T Add(const T& start, const T& by) {
  return start + by;
}
inline glm::quat Add(const glm::quat& start, const glm::quat& by) {
  return glm::normalize(start * by);
}

// Where loop `k` of an incremental tween from a to b starts: a + k·(b − a).
template <class T>
T Offset(const T& a, const T& b, std::int64_t k) {
  return a + (b - a) * static_cast<float>(k);
}
inline glm::quat Offset(const glm::quat& a, const glm::quat& b, std::int64_t k) {
  glm::quat step = glm::inverse(a) * b;
  if (step.w < 0.0f) step = -step;  // the short way, as the loop itself turns
  const float angle = glm::angle(step);
  if (angle < 1e-6f) return a;
  return glm::normalize(a * glm::angleAxis(angle * static_cast<float>(k), glm::axis(step)));
}

}  // namespace tween_value
}  // namespace engine
