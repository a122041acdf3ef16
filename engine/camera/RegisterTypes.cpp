/*
 * Enters the camera component classes in the type registry, each under a string that content
 * refers to, so renaming a class must leave its string unchanged.
 */
#include "engine/camera/RegisterTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/Renderer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/TypeRegistry.h"

namespace engine::camera {

void RegisterTypes() {
  TypeRegistry::RegisterComponent<Camera>("Camera");
  TypeRegistry::RegisterComponent<Renderer>("Renderer");
  TypeRegistry::RegisterComponent<VirtualCamera>("VirtualCamera");
  TypeRegistry::RegisterComponent<CameraBrain>("CameraBrain");
}

}  // namespace engine::camera
