#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/Shapes.h"

// Exact overlap tests between world shapes; touching counts as overlapping.
namespace engine::physics {

bool Overlap(const Shape3D& x, const Shape3D& y);

bool SphereSphere(const Shape3D& s, const Shape3D& t);
bool SphereBox(const Shape3D& s, const Shape3D& box);
bool SphereCapsule(const Shape3D& s, const Shape3D& capsule);
bool CapsuleCapsule(const Shape3D& c, const Shape3D& d);
bool CapsuleBox(const Shape3D& capsule, const Shape3D& box);
bool BoxBox(const Shape3D& p, const Shape3D& q);

// Squared distance between the segments [p1, q1] and [p2, q2].
float SegmentSegmentDistSq(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                           const glm::vec3& q2);
// Squared distance from a point to the segment [a, b].
float PointSegmentDistSq(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b);
// Squared distance from a point to a solid oriented box (0 inside).
float PointBoxDistSq(const glm::vec3& p, const Shape3D& box);

}  // namespace engine::physics
