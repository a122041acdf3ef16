/*
 * Ties each navigation component type to the name content uses for it. The abstract NavSourceBox
 * is left out; only its concrete kinds are registered. Renaming a string here breaks content that
 * uses it.
 */
#include "engine/nav/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavBlocker.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavWalkable.h"

namespace engine::nav {

void RegisterTypes() {
  TypeRegistry::RegisterComponent<NavWalkable>("NavWalkable");
  TypeRegistry::RegisterComponent<NavBlocker>("NavBlocker");
  TypeRegistry::RegisterComponent<NavMeshSettings>("NavMeshSettings");
  TypeRegistry::RegisterComponent<NavMeshObstacle>("NavMeshObstacle");
  TypeRegistry::RegisterComponent<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine::nav
