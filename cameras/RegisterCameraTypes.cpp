/*
 * Ties four camera classes to the text names that content uses for them: components go to the
 * engine's registry and systems through Morvane's, so a changed string no longer matches content
 * holding the old one.
 */
#include "cameras/RegisterCameraTypes.h"

#include "cameras/CameraControllerSystem.h"
#include "cameras/CameraSwitcherComponent.h"
#include "cameras/CameraSwitcherSystem.h"
#include "cameras/CameraVisibleObjectComponent.h"
#include "engine/core/TypeRegistry.h"
#include "framework/states/SystemHooks.h"

void RegisterCameraTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<CameraSwitcherComponent>("CameraSwitcherComponent");
  TypeRegistry::RegisterComponent<CameraVisibleObjectComponent>("CameraVisibleObjectComponent");
  Morvane::RegisterSystem<CameraSwitcherSystem>("CameraSwitcherSystem");
  Morvane::RegisterSystem<CameraControllerSystem>("CameraControllerSystem");
}
