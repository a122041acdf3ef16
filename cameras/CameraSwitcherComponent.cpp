/*
 * Caches the virtual camera found on its own object; the getter repeats the lookup while the
 * handle is empty.
 */
#include "cameras/CameraSwitcherComponent.h"

#include "engine/camera/VirtualCamera.h"

void CameraSwitcherComponent::Awake() {
  virtualCamera_ = GetComponent<engine::VirtualCamera>();
}

engine::VirtualCamera* CameraSwitcherComponent::VirtualCamera() {
  if (!virtualCamera_) virtualCamera_ = GetComponent<engine::VirtualCamera>();
  return virtualCamera_.Get();
}
