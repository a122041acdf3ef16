#pragma once
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// World-space shapes, as the contact step sees them after each collider has followed its
// transform. Plain values, so the narrow phase can be tested without a scene.
namespace engine::physics {

// Touching counts as overlapping; this absorbs the float error of shapes that are placed
// exactly side by side in content.
inline constexpr float kContactSlop = 1e-4f;

struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  // Finite and not inside out (a negative radius makes min > max).
  bool IsValid() const {
    for (int i = 0; i < 3; ++i)
      if (!std::isfinite(min[i]) || !std::isfinite(max[i]) || min[i] > max[i]) return false;
    return true;
  }
  void Grow(const Aabb& o) {
    min = glm::min(min, o.min);
    max = glm::max(max, o.max);
  }
};

enum class ShapeKind : std::uint8_t { Sphere, Box, Capsule };

struct Shape3D {
  ShapeKind kind = ShapeKind::Sphere;
  glm::vec3 center{0.0f};       // sphere and box centre; capsule midpoint
  glm::mat3 axes{1.0f};         // box: its world axes as unit columns
  glm::vec3 halfExtents{0.0f};  // box
  float radius = 0.0f;          // sphere, capsule
  glm::vec3 a{0.0f}, b{0.0f};   // capsule: ends of the core segment

  static Shape3D Sphere(const glm::vec3& c, float r) {
    Shape3D s;
    s.center = c;
    s.radius = r;
    return s;
  }
  static Shape3D Box(const glm::vec3& c, const glm::quat& rotation, const glm::vec3& half) {
    Shape3D s;
    s.kind = ShapeKind::Box;
    s.center = c;
    s.axes = glm::mat3_cast(rotation);
    s.halfExtents = half;
    return s;
  }
  static Shape3D Capsule(const glm::vec3& p0, const glm::vec3& p1, float r) {
    Shape3D s;
    s.kind = ShapeKind::Capsule;
    s.a = p0;
    s.b = p1;
    s.center = (p0 + p1) * 0.5f;
    s.radius = r;
    return s;
  }

  Aabb Bounds() const {
    switch (kind) {
      case ShapeKind::Sphere:
        return {center - glm::vec3(radius), center + glm::vec3(radius)};
      case ShapeKind::Capsule:
        return {glm::min(a, b) - glm::vec3(radius), glm::max(a, b) + glm::vec3(radius)};
      case ShapeKind::Box: {
        // Extent along each world axis of an oriented box: sum of |axis component| * half.
        const glm::vec3 e = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                            glm::abs(axes[2]) * halfExtents.z;
        return {center - e, center + e};
      }
    }
    return {center, center};
  }
};

enum class Shape2DKind : std::uint8_t { Circle, Box };

struct Shape2D {
  Shape2DKind kind = Shape2DKind::Circle;
  glm::vec2 center{0.0f};
  glm::vec2 axisX{1.0f, 0.0f};  // box: unit axes
  glm::vec2 axisY{0.0f, 1.0f};
  glm::vec2 halfExtents{0.0f};  // box
  float radius = 0.0f;          // circle

  static Shape2D Circle(const glm::vec2& c, float r);
  static Shape2D Box(const glm::vec2& c, float angleRadians, const glm::vec2& half);

  // In the z = 0 plane of the 3D grid, so both worlds share one broad phase type.
  Aabb Bounds() const;
};

}  // namespace engine::physics
