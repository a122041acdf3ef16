/*
 * Extracts six inward-facing planes from a view-projection matrix once, in the constructor, and
 * tests points and boxes against them, stopping at the first plane that rejects.
 */
#include "engine/camera/Frustum.h"

#include <glm/geometric.hpp>

namespace engine {

namespace {

// glm indexes columns first, so a row takes one element from each column.
glm::vec4 Row(const glm::mat4& m, int i) {
  return {m[0][i], m[1][i], m[2][i], m[3][i]};
}

// Dividing by the normal's length makes plane distances true lengths; a zero normal is left alone
// to avoid dividing by zero.
glm::vec4 Normalized(const glm::vec4& p) {
  const float len = glm::length(glm::vec3(p));
  return len > 0.0f ? p / len : p;
}

float Distance(const glm::vec4& plane, const glm::vec3& p) {
  return glm::dot(glm::vec3(plane), p) + plane.w;
}

}  // namespace

Frustum::Frustum(const glm::mat4& vp) {
  const glm::vec4 r0 = Row(vp, 0), r1 = Row(vp, 1), r2 = Row(vp, 2), r3 = Row(vp, 3);
  planes_ = {Normalized(r3 + r0), Normalized(r3 - r0), Normalized(r3 + r1),
             Normalized(r3 - r1), Normalized(r3 + r2), Normalized(r3 - r2)};
}

bool Frustum::Contains(const glm::vec3& point) const {
  for (const glm::vec4& plane : planes_)
    if (Distance(plane, point) < 0.0f) return false;
  return true;
}

bool Frustum::Intersects(const Bounds& box) const {
  const glm::vec3 c = box.center();
  const glm::vec3 e = box.extents();
  for (const glm::vec4& plane : planes_) {
    // The corner farthest along the plane's normal decides whether the box is all outside.
    const float reach = glm::dot(glm::abs(glm::vec3(plane)), e);
    // With normal (1,0,0), w 0 and extent x 1, a centre at x -2 gives -1 and is rejected; at -0.5
    // it gives 0.5 and passes.
    if (Distance(plane, c) + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
