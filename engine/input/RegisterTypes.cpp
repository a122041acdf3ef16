/*
 * Registers the joystick settings component with the type registry under the name content uses.
 */
#include "engine/input/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/JoystickSettings.h"

namespace engine::input {

void RegisterTypes() {
  TypeRegistry::RegisterComponent<JoystickSettings>("JoystickSettings");
}

}  // namespace engine::input
