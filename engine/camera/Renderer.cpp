/*
 * Lists a renderer in the Renderers module while it is switched on, and derives its boxes and
 * model matrix from mesh, size and offset. World bounds are checked against their inputs on each
 * read, so those public fields can be written directly without notifying anyone. Reading
 * isVisible() also enrols a listed renderer in the visibility pass.
 */
#include "engine/camera/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Cameras.h"
#include "engine/camera/Renderers.h"
#include "engine/core/Engine.h"

namespace engine {

void Renderer::OnEnable() {
  // The camera phase runs the visibility pass, so it has to exist once anything draws.
  engine().Module<Cameras>();
  engine().Module<Renderers>().Add(*this);
}

void Renderer::OnDisable() {
  if (Renderers* r = engine().FindModule<Renderers>()) r->Remove(*this);
}

Bounds Renderer::localBounds() const {
  glm::vec3 extents = size * 0.5f;
  if (mesh == PrimitiveMesh::Plane) extents.y = 0.0f;
  if (mesh == PrimitiveMesh::Quad) extents.z = 0.0f;
  // A size of -2 gives a half-size of -1; extents must not be negative, so the sign is dropped.
  return Bounds::FromCenterExtents(offset, glm::abs(extents));
}

glm::mat4 Renderer::modelMatrix() const {
  // Applied right to left: scale first, then offset, so the offset is not multiplied by size.
  return transform().localToWorldMatrix() * glm::translate(glm::mat4(1.0f), offset) *
         glm::scale(glm::mat4(1.0f), size);
}

Bounds Renderer::bounds() const {
  const Transform& t = transform();
  const std::uint32_t version = t.worldVersion();
  CachedBounds& c = cached_;
  if (!c.valid || c.transformVersion != version || c.size != size || c.offset != offset || c.mesh != mesh) {
    c.world = localBounds().Transformed(t.localToWorldMatrix());
    c.size = size;
    c.offset = offset;
    c.mesh = mesh;
    c.transformVersion = version;
    c.valid = true;
  }
  return c.world;
}

bool Renderer::isVisible() const {
  // Watch may decide visible_ right here, so the return has to come after it.
  if (watchSlot_ == kNoSlot && slot_ != kNoSlot)
    if (Renderers* r = engine().FindModule<Renderers>()) r->Watch(const_cast<Renderer&>(*this));
  return visible_;
}

}  // namespace engine
