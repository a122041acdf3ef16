/*
 * Tests pairs of spheres, oriented boxes and capsules for overlap. Overlap picks the test by kind,
 * swapping the arguments where needed. Spheres and capsules reduce to a squared distance from a
 * point or segment, which Within compares with the radii; two boxes use separating axes instead. A
 * capsule against a box is tested in the box's own frame, where the box is axis-aligned. Every
 * test widens its limit by kContactSlop.
 */
#include "engine/physics/Overlap3D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace engine::physics {
namespace {

constexpr float kEps = 1e-12f;

bool Within(float distSq, float reach) {
  const float r = reach + kContactSlop;
  return distSq <= r * r;
}

// The axes are the matrix columns and must be unit length and at right angles, since only then is
// the transpose the inverse.
glm::vec3 ToBoxLocal(const glm::vec3& p, const Shape3D& box) {
  return glm::transpose(box.axes) * (p - box.center);
}

// Does the segment [p, q] (box-local) touch the axis-aligned box [-h, h]? Slab clipping.
bool SegmentTouchesLocalBox(const glm::vec3& p, const glm::vec3& q, const glm::vec3& h) {
  const glm::vec3 d = q - p;
  float t0 = 0.0f, t1 = 1.0f;
  for (int i = 0; i < 3; ++i) {
    const float lo = -h[i] - kContactSlop, hi = h[i] + kContactSlop;
    // Nearly parallel to this slab: dividing by d would blow up, and a start point outside stays
    // outside.
    if (std::abs(d[i]) < 1e-9f) {
      if (p[i] < lo || p[i] > hi) return false;
      continue;
    }
    // Leaving out the slop, p = -3, q = 1 and h = 1 give ta = 0.5 and tb = 1, so the second half
    // is inside.
    float ta = (lo - p[i]) / d[i], tb = (hi - p[i]) / d[i];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

// Solves s on the infinite lines and clamps it, derives t from s, and solves s again if t had to
// be clamped. For (0,0,0)-(2,0,0) and (3,1,0)-(3,3,0), s = 1.5 becomes 1, t = -0.5 becomes 0, and
// the squared distance is 2.
float SegmentSegmentDistSq(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                           const glm::vec3& q2) {
  const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a <= kEps && e <= kEps) {
    // both degenerate: points
  } else if (a <= kEps) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kEps) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      // Equals a * e times the squared sine of the angle between the segments, so comparing it
      // with a * e below tests the angle whatever the lengths.
      const float denom = a * e - b * b;
      // Parallel segments: any s works as a start, the clamping below fixes t and s.
      s = denom > kEps * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        // With t held at p2, the best s is the first segment's point nearest p2; the other branch
        // does the same for q2.
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const glm::vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(diff, diff);
}

float PointSegmentDistSq(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  float t = len2 > kEps ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  const glm::vec3 d = p - (a + ab * t);
  return glm::dot(d, d);
}

float PointBoxDistSq(const glm::vec3& p, const Shape3D& box) {
  const glm::vec3 local = ToBoxLocal(p, box);
  const glm::vec3 d = local - glm::clamp(local, -box.halfExtents, box.halfExtents);
  return glm::dot(d, d);
}

bool SphereSphere(const Shape3D& s, const Shape3D& t) {
  const glm::vec3 d = s.center - t.center;
  return Within(glm::dot(d, d), s.radius + t.radius);
}

bool SphereBox(const Shape3D& s, const Shape3D& box) {
  return Within(PointBoxDistSq(s.center, box), s.radius);
}

bool SphereCapsule(const Shape3D& s, const Shape3D& capsule) {
  return Within(PointSegmentDistSq(s.center, capsule.a, capsule.b), s.radius + capsule.radius);
}

bool CapsuleCapsule(const Shape3D& c, const Shape3D& d) {
  return Within(SegmentSegmentDistSq(c.a, c.b, d.a, d.b), c.radius + d.radius);
}

bool CapsuleBox(const Shape3D& capsule, const Shape3D& box) {
  const glm::vec3 p = ToBoxLocal(capsule.a, box);
  const glm::vec3 q = ToBoxLocal(capsule.b, box);
  const glm::vec3& h = box.halfExtents;
  // Needed first: a segment through the middle of a large face can have both ends outside and pass
  // far from every edge, yet overlap.
  if (SegmentTouchesLocalBox(p, q, h)) return true;
  // Apart: the closest pair is an end of the segment against the box, or the segment
  // against one of the twelve box edges (a segment parallel to a face reaches its minimum
  // at an end or where it crosses past an edge).
  auto pointDist = [&h](const glm::vec3& v) {
    const glm::vec3 d = v - glm::clamp(v, -h, h);
    return glm::dot(d, d);
  };
  float best = std::min(pointDist(p), pointDist(q));
  for (int axis = 0; axis < 3; ++axis) {
    // Each axis has four parallel edges, one per pair of signs: axis 0 with su = -1, sw = 1 runs
    // from (-h.x, -h.y, h.z) to (h.x, -h.y, h.z).
    const int u = (axis + 1) % 3, w = (axis + 2) % 3;
    for (int su = -1; su <= 1; su += 2) {
      for (int sw = -1; sw <= 1; sw += 2) {
        glm::vec3 e0, e1;
        e0[axis] = -h[axis];
        e1[axis] = h[axis];
        e0[u] = e1[u] = static_cast<float>(su) * h[u];
        e0[w] = e1[w] = static_cast<float>(sw) * h[w];
        best = std::min(best, SegmentSegmentDistSq(p, q, e0, e1));
      }
    }
  }
  return Within(best, capsule.radius);
}

bool BoxBox(const Shape3D& p, const Shape3D& q) {
  // Separating axes: 3 + 3 face normals and 9 edge cross products, in p's frame.
  const glm::vec3& ea = p.halfExtents;
  const glm::vec3& eb = q.halfExtents;
  float R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(p.axes[i], q.axes[j]);
      // The epsilon keeps near-parallel edge axes (cross product ~ 0) from reporting a
      // false separation.
      AbsR[i][j] = std::abs(R[i][j]) + 1e-6f;
    }
  const glm::vec3 d = q.center - p.center;
  const glm::vec3 t(glm::dot(d, p.axes[0]), glm::dot(d, p.axes[1]), glm::dot(d, p.axes[2]));
  const float slop = kContactSlop;
  for (int i = 0; i < 3; ++i) {
    // Half of q's shadow on p's axis i. Leaving out slop and epsilon, aligned boxes of half extent
    // 1 with centres 2.5 apart show a gap, as 2.5 > 1 + 1.
    const float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
    if (std::abs(t[i]) > ea[i] + rb + slop) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
    const float dist = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    if (std::abs(dist) > ra + eb[j] + slop) return false;
  }
  // The cross product of p's axis i and q's axis j is at right angles to both, so ea[i] and eb[j]
  // drop out of the radii. For parallel edges it vanishes, dist is about 0 and no gap is reported.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
      const float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
      const float dist = t[i2] * R[i1][j] - t[i1] * R[i2][j];
      if (std::abs(dist) > ra + rb + slop) return false;
    }
  }
  return true;
}

bool Overlap(const Shape3D& x, const Shape3D& y) {
  using K = ShapeKind;
  switch (x.kind) {
    case K::Sphere:
      switch (y.kind) {
        case K::Sphere:
          return SphereSphere(x, y);
        case K::Box:
          return SphereBox(x, y);
        case K::Capsule:
          return SphereCapsule(x, y);
      }
      break;
    case K::Box:
      switch (y.kind) {
        case K::Sphere:
          return SphereBox(y, x);
        case K::Box:
          return BoxBox(x, y);
        case K::Capsule:
          return CapsuleBox(y, x);
      }
      break;
    case K::Capsule:
      switch (y.kind) {
        case K::Sphere:
          return SphereCapsule(y, x);
        case K::Box:
          return CapsuleBox(x, y);
        case K::Capsule:
          return CapsuleCapsule(x, y);
      }
      break;
  }
  // A kind other than the three above touches nothing.
  return false;
}

}  // namespace engine::physics
