/*
 * Binds each animation class to its string name in the TypeRegistry, so it has to run before
 * anything looks those names up.
 */
#include "engine/anim/RegisterTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseRig.h"
#include "engine/core/TypeRegistry.h"

namespace engine::anim {

void RegisterTypes() {
  TypeRegistry::RegisterComponent<Animator>("Animator");
  TypeRegistry::RegisterComponent<PoseRig>("PoseRig");
  TypeRegistry::RegisterAsset<AnimatorController>("AnimatorController");
}

}  // namespace engine::anim
