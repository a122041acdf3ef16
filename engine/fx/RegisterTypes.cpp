/*
 * Registers the particle component with the type registry under the name content uses.
 */
#include "engine/fx/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace engine::fx {

void RegisterTypes() {
  TypeRegistry::RegisterComponent<ParticleSystem>("ParticleSystem");
}

}  // namespace engine::fx
