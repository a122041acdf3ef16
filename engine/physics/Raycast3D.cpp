/*
 * Casts rays against single shapes and axis-aligned boxes. RaycastShape picks the routine for the
 * shape's kind and then applies the distance limit, so the routines themselves look along the
 * whole ray. They rely on a unit direction, which makes the ray parameter a distance, and they
 * reject hits behind the origin.
 */
#include "engine/physics/Raycast3D.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/physics/Overlap3D.h"

namespace engine::physics {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Entry distance of the ray into a sphere whose surface the origin is outside of.
std::optional<float> EnterSphere(const glm::vec3& c, float r, const glm::vec3& o, const glm::vec3& d) {
  const glm::vec3 m = o - c;
  const float b = glm::dot(m, d);
  const float cc = glm::dot(m, m) - r * r;
  // Outside the sphere and heading away from its centre, so there is nothing to enter.
  if (cc > 0.0f && b > 0.0f) return std::nullopt;
  const float disc = b * b - cc;
  if (disc < 0.0f) return std::nullopt;
  // The smaller root is the entry point. From 5 units away, aimed at the centre of a sphere of
  // radius 1: b = -5, cc = 24, disc = 1, t = 4.
  const float t = -b - std::sqrt(disc);
  if (t < 0.0f) return std::nullopt;
  return t;
}

std::optional<ShapeHit> RaySphere(const Shape3D& s, const glm::vec3& o, const glm::vec3& d) {
  const glm::vec3 m = o - s.center;
  if (glm::dot(m, m) <= s.radius * s.radius) return std::nullopt;
  auto t = EnterSphere(s.center, s.radius, o, d);
  if (!t) return std::nullopt;
  const glm::vec3 n = o + d * *t - s.center;
  // A sphere of radius 0 has no surface direction, so the normal points back along the ray instead
  // of dividing by zero.
  return ShapeHit{*t, s.radius > 0.0f ? n / s.radius : -d};
}

std::optional<ShapeHit> RayBox(const Shape3D& box, const glm::vec3& o, const glm::vec3& d) {
  // The axes are orthonormal, so the transpose is the inverse rotation.
  const glm::mat3 toLocal = glm::transpose(box.axes);
  const glm::vec3 lo = toLocal * (o - box.center);
  const glm::vec3 ld = toLocal * d;
  const glm::vec3& h = box.halfExtents;
  float tmin = -kInf, tmax = kInf;
  int axis = -1;
  float sign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces either lies between them for its whole length or misses
    // the box; dividing would blow up.
    if (std::abs(ld[i]) < 1e-9f) {
      if (lo[i] < -h[i] || lo[i] > h[i]) return std::nullopt;
      continue;
    }
    // With h = 1, lo = 3 and ld = -1 this gives t1 = 4 and t2 = 2; after the swap the ray enters
    // at 2 through the +h face.
    float t1 = (-h[i] - lo[i]) / ld[i], t2 = (h[i] - lo[i]) / ld[i];
    float s = -1.0f;  // entering through the -h face
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1.0f;
    }
    // The ray is inside only once it has entered all three slabs, so the latest entry decides the
    // distance and the face.
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      sign = s;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  if (axis < 0 || tmin < 0.0f) return std::nullopt;  // inside, or behind
  return ShapeHit{tmin, box.axes[axis] * sign};
}

std::optional<ShapeHit> RayCapsule(const Shape3D& c, const glm::vec3& o, const glm::vec3& d) {
  if (PointSegmentDistSq(o, c.a, c.b) <= c.radius * c.radius) return std::nullopt;
  std::optional<ShapeHit> best;
  auto offer = [&best](float t, const glm::vec3& n) {
    if (!best || t < best->distance) best = ShapeHit{t, n};
  };
  // Both ends are tried as full spheres. An entry point buried in the capsule does no harm,
  // because the ray crossed the outer surface earlier and offer keeps the smallest distance.
  for (const glm::vec3* end : {&c.a, &c.b})
    if (auto t = EnterSphere(*end, c.radius, o, d)) offer(*t, glm::normalize(o + d * *t - *end));
  const glm::vec3 axis = c.b - c.a;
  const float len = glm::length(axis);
  if (len > 1e-6f) {
    const glm::vec3 u = axis / len;
    const glm::vec3 m = o - c.a;
    // Removing the parts along the axis reduces the side wall to a circle test in the plane across
    // it.
    const glm::vec3 dp = d - u * glm::dot(d, u);
    const glm::vec3 mp = m - u * glm::dot(m, u);
    const float A = glm::dot(dp, dp), B = glm::dot(mp, dp), C = glm::dot(mp, mp) - c.radius * c.radius;
    const float disc = B * B - A * C;
    // A near zero means the ray runs along the axis, where only the ends can be hit.
    if (A > 1e-12f && disc >= 0.0f) {
      const float t = (-B - std::sqrt(disc)) / A;
      // Position along the core segment; outside 0 to len the infinite cylinder was hit beyond the
      // capsule's side.
      const float s = glm::dot(m + d * t, u);
      if (t >= 0.0f && s >= 0.0f && s <= len) {
        const glm::vec3 p = o + d * t;
        offer(t, glm::normalize(p - (c.a + u * s)));
      }
    }
  }
  return best;
}

}  // namespace

std::optional<ShapeHit> RaycastShape(const Shape3D& shape, const glm::vec3& origin,
                                     const glm::vec3& direction, float maxDistance) {
  std::optional<ShapeHit> hit;
  switch (shape.kind) {
    case ShapeKind::Sphere:
      hit = RaySphere(shape, origin, direction);
      break;
    case ShapeKind::Box:
      hit = RayBox(shape, origin, direction);
      break;
    case ShapeKind::Capsule:
      hit = RayCapsule(shape, origin, direction);
      break;
  }
  if (hit && hit->distance > maxDistance) return std::nullopt;
  return hit;
}

bool RayAabb(const Aabb& box, const glm::vec3& o, const glm::vec3& d, float& enter, float& exit) {
  float tmin = -kInf, tmax = kInf;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < box.min[i] || o[i] > box.max[i]) return false;
      continue;
    }
    float t1 = (box.min[i] - o[i]) / d[i], t2 = (box.max[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  // enter is negative when the origin is inside the box. Both outputs are left untouched when the
  // function returns false.
  enter = tmin;
  exit = tmax;
  return true;
}

}  // namespace engine::physics
