#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/camera/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"

namespace engine {

// The shapes the renderer knows how to draw. Each fills the box `size` centred on the
// renderer's `offset` in its object's space:
// - Box: the whole box.       - Sphere: the ellipsoid inside it.
// - Capsule, Cylinder: upright along y, height size.y, diameters size.x and size.z.
// - Cone: upright, base at the bottom (y = -size.y/2), apex at the top.
// - Plane: flat in x-z at the centre height, facing +y (size.y is ignored).
// - Quad: flat in x-y, facing -z, toward a camera that looks at it along +z (size.z ignored).
enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane, Quad, Cone };
ENGINE_ENUM_NAMES(PrimitiveMesh, Box, Sphere, Capsule, Cylinder, Plane, Quad, Cone)

// The drawable of an object: one primitive in one colour. While enabled on an active
// object it is listed in the Renderers module and takes part in visibility: isVisible()
// says whether any enabled camera sees its bounds, and components of its object that
// implement VisibilityListener hear each change. Only renderers somebody asks about (a
// listener on the object, or a read of isVisible()) are tested each frame; the others
// cost nothing until then.
class Renderer : public Component {
 public:
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  glm::vec4 color{1.0f};
  glm::vec3 size{1.0f};
  glm::vec3 offset{0.0f};
  bool castShadow = true;
  ENGINE_FIELDS(Component, mesh, color, size, offset, castShadow)

  void OnEnable() override;
  void OnDisable() override;

  // Object space of the unit primitive (fitting -0.5..0.5 on each axis) to world space.
  glm::mat4 modelMatrix() const;
  Bounds localBounds() const;
  Bounds bounds() const;  // world space, from the current transform
  // As the last visibility pass decided. The first read of a renderer nobody listens to
  // decides it against the cameras of that pass, and from then on every pass does.
  bool isVisible() const;

 private:
  friend class Renderers;
  static constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();
  bool visible_ = false;             // decided by the last visibility pass
  bool announced_ = false;           // what the listeners last heard
  std::size_t slot_ = kNoSlot;       // in Renderers::all()
  std::size_t watchSlot_ = kNoSlot;  // among the renderers the pass tests
  std::uint64_t addedAtPass_ = 0;    // the pass count when it was listed
  // The world bounds as last worked out, and what they were worked out from: most
  // renderers are buildings that never move.
  struct CachedBounds {
    Bounds world;
    glm::vec3 size{0.0f};
    glm::vec3 offset{0.0f};
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    std::uint32_t transformVersion = 0;
    bool valid = false;
  };
  mutable CachedBounds cached_;
};

}  // namespace engine
