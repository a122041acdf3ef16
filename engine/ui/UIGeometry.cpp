/*
 * Measures and hit-tests screen quads from their corners alone, so rotated and mirrored widgets
 * need no special case.
 */
#include "engine/ui/UIGeometry.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {
float Cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}
}  // namespace

glm::vec2 UIQuad::Center() const {
  return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

float UIQuad::Width() const {
  return glm::length(corners[1] - corners[0]);
}
float UIQuad::Height() const {
  return glm::length(corners[3] - corners[0]);
}

float UIQuad::Rotation() const {
  const glm::vec2 x = corners[1] - corners[0];
  return std::atan2(x.y, x.x);
}

bool UIQuad::Contains(glm::vec2 p) const {
  // Inside a convex quad: on the same side of all four edges, whichever way it winds.
  bool anyPositive = false;
  bool anyNegative = false;
  for (int i = 0; i < 4; ++i) {
    const float c = Cross(corners[(i + 1) % 4] - corners[i], p - corners[i]);
    anyPositive |= c > 0.0f;
    anyNegative |= c < 0.0f;
  }
  // A point exactly on an edge gives a zero cross product, sets neither flag and counts as inside.
  if (anyPositive && anyNegative) return false;
  // A collapsed quad can pass the sign test, so it is ruled out here.
  return Width() > 0.0f && Height() > 0.0f;
}

glm::vec2 UIQuad::Normalized(glm::vec2 p) const {
  const glm::vec2 ax = corners[1] - corners[0];
  const glm::vec2 ay = corners[3] - corners[0];
  const float det = Cross(ax, ay);
  if (det == 0.0f) return {0.0f, 0.0f};
  const glm::vec2 d = p - corners[0];
  // Solves d = u * ax + v * ay. With corner (10, 10), width 20 and height 10, point (15, 15) gives
  // u = 50 / 200 = 0.25 and v = 100 / 200 = 0.5.
  return {Cross(d, ay) / det, Cross(ax, d) / det};
}

UIQuad UIQuad::ToTopLeftOrigin(float screenHeight) const {
  UIQuad out = *this;
  for (glm::vec2& c : out.corners) c.y = screenHeight - c.y;
  return out;
}

}  // namespace engine
