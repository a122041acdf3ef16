/*
 * Looks up the renderer each time the component is enabled, and asks it for its bounds anew on
 * each Volume call.
 */
#include "city/AreaRegionLevelComponent.h"

#include "engine/camera/Renderer.h"
#include "engine/core/GameObject.h"

void AreaRegionLevelComponent::OnEnable() {
  _meshRenderer = GetComponent<engine::Renderer>();
}

engine::Bounds AreaRegionLevelComponent::Volume() const {
  if (const engine::Renderer* renderer = _meshRenderer.Get()) return renderer->bounds();
  const glm::vec3 at = transform().position();
  return engine::Bounds{at, at};
}
