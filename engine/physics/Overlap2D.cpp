/*
 * Tests pairs of circles and oriented rectangles for overlap, with Overlap picking the test by
 * kind. Circle tests compare squared distances; rectangle pairs look for a separating axis. Both
 * widen the limit by kContactSlop.
 */
#include "engine/physics/Overlap2D.h"

#include <cmath>
#include <initializer_list>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine::physics {
namespace {

bool Within(float distSq, float reach) {
  const float r = reach + kContactSlop;
  return distSq <= r * r;
}

// Half the width of a box's shadow on a unit axis.
float Radius(const Shape2D& box, const glm::vec2& axis) {
  return std::abs(glm::dot(box.axisX, axis)) * box.halfExtents.x +
         std::abs(glm::dot(box.axisY, axis)) * box.halfExtents.y;
}

}  // namespace

bool CircleCircle(const Shape2D& c, const Shape2D& d) {
  const glm::vec2 v = c.center - d.center;
  return Within(glm::dot(v, v), c.radius + d.radius);
}

bool CircleBox(const Shape2D& c, const Shape2D& box) {
  const glm::vec2 rel = c.center - box.center;
  const glm::vec2 local(glm::dot(rel, box.axisX), glm::dot(rel, box.axisY));
  // What clamping cuts off is the gap to the nearest box point: local (3, 0.5) against half
  // extents (1, 1) leaves (2, 0). A centre inside leaves zero.
  const glm::vec2 d = local - glm::clamp(local, -box.halfExtents, box.halfExtents);
  return Within(glm::dot(d, d), c.radius);
}

bool RectRect(const Shape2D& p, const Shape2D& q) {
  const glm::vec2 d = q.center - p.center;
  // Two rectangles are apart only if one of their four side directions shows a gap, so a single
  // gap settles it.
  for (const glm::vec2& axis : {p.axisX, p.axisY, q.axisX, q.axisY})
    if (std::abs(glm::dot(d, axis)) > Radius(p, axis) + Radius(q, axis) + kContactSlop) return false;
  return true;
}

bool Overlap(const Shape2D& x, const Shape2D& y) {
  const bool xc = x.kind == Shape2DKind::Circle, yc = y.kind == Shape2DKind::Circle;
  if (xc && yc) return CircleCircle(x, y);
  if (xc) return CircleBox(x, y);
  if (yc) return CircleBox(y, x);
  return RectRect(x, y);
}

}  // namespace engine::physics
