/*
 * Turns its object towards the main camera's position each frame.
 */
#include "framework/utils/ObjectLookAtTargetComponent.h"

#include "engine/camera/Camera.h"

namespace Morvane {

void ObjectLookAtTargetComponent::Start() {
  engine::Camera* main = engine::Camera::Main(scene());
  // Replaces whatever target was set before; without a main camera it is null and LateUpdate does
  // nothing.
  target = engine::Handle<engine::GameObject>(main ? &main->gameObject() : nullptr);
  if (isClearParrentObject) transform().SetParent(nullptr, true);
}

void ObjectLookAtTargetComponent::LateUpdate() {
  if (target) transform().LookAt(target->transform().position());
}

}  // namespace Morvane
