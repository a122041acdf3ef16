/*
 * Computes directions between points, optionally flattened onto the horizontal plane. The
 * Transform overloads only read positions and hand over to the vector ones, so the arithmetic
 * lives in one place.
 */
#include "framework/utils/MathExtentions.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

namespace Morvane::Extensions {
namespace {
// A zero vector has no direction; answer zero rather than NaN.
glm::vec3 SafeNormalize(const glm::vec3& v) {
  // Lengths up to 1e-5 count as zero too, so nearly coincident points also give the zero vector.
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}
glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.0f;
  return v;
}
}  // namespace

glm::vec3 MathExtentions::GetDirection(const engine::Transform& from, const engine::Transform& to) {
  return GetDirection(from.position(), to.position());
}
glm::vec3 MathExtentions::GetDirectionNormalized(const glm::vec3& from, const glm::vec3& to) {
  return SafeNormalize(to - from);
}
glm::vec3 MathExtentions::GetDirectionNormalized(const engine::Transform& from, const engine::Transform& to) {
  return GetDirectionNormalized(from.position(), to.position());
}
glm::vec3 MathExtentions::GetDirectionIgnoreY(const glm::vec3& from, const glm::vec3& to) {
  return Flat(to - from);
}
glm::vec3 MathExtentions::GetDirectionIgnoreY(const engine::Transform& from, const engine::Transform& to) {
  return GetDirectionIgnoreY(from.position(), to.position());
}
glm::vec3 MathExtentions::GetDirectionNormalizedIgnoreY(const glm::vec3& from, const glm::vec3& to) {
  // Flattening must come first: an offset of (3, 4, 0) gives (1, 0, 0), whereas normalizing before
  // dropping y would leave (0.6, 0, 0), no longer of unit length.
  return SafeNormalize(Flat(to - from));
}
glm::vec3 MathExtentions::GetDirectionNormalizedIgnoreY(const engine::Transform& from,
                                                        const engine::Transform& to) {
  return GetDirectionNormalizedIgnoreY(from.position(), to.position());
}

}  // namespace Morvane::Extensions
