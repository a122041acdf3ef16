#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace Morvane::Extensions {

// Fractions of ranges and directions between objects.
class MathExtentions {
 public:
  // (value - min) / (max - min): 0 at min, 1 at max, not clamped (min == max gives inf/NaN).
  static float GetPercentOfValueInRange(float value, float min, float max) {
    return (value - min) / (max - min);
  }

  // Position of `to` minus position of `from`; the normalized forms give zero when the two
  // positions coincide.
  static glm::vec3 GetDirection(const glm::vec3& from, const glm::vec3& to) { return to - from; }
  static glm::vec3 GetDirection(const engine::Transform& from, const engine::Transform& to);
  static glm::vec3 GetDirectionNormalized(const glm::vec3& from, const glm::vec3& to);
  static glm::vec3 GetDirectionNormalized(const engine::Transform& from, const engine::Transform& to);
  static glm::vec3 GetDirectionIgnoreY(const glm::vec3& from, const glm::vec3& to);
  static glm::vec3 GetDirectionIgnoreY(const engine::Transform& from, const engine::Transform& to);
  static glm::vec3 GetDirectionNormalizedIgnoreY(const glm::vec3& from, const glm::vec3& to);
  static glm::vec3 GetDirectionNormalizedIgnoreY(const engine::Transform& from, const engine::Transform& to);
};

}  // namespace Morvane::Extensions
