/*
 * Looks up the bootstrap through the engine on each call and caches nothing, so a missing one
 * throws at once.
 */
#include "framework/installers/Installer.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "framework/bootstrap/Bootstrap.h"

namespace Morvane {

Bootstrap& Installer::RequireBootstrap() const {
  Bootstrap* bootstrap = Bootstrap::Instance(engine());
  if (!bootstrap) throw std::logic_error("installer on '" + gameObject().GetName() + "' found no Bootstrap");
  return *bootstrap;
}

}  // namespace Morvane
