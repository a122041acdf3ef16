#pragma once
#include <string_view>

#include "engine/core/Enum.h"

namespace engine {

class Scene;

enum class ClickOutcome { Clicked, NotFound, NoButton, NotShown, NotInteractable, Blocked };
ENGINE_ENUM_NAMES(ClickOutcome, Clicked, NotFound, NoButton, NotShown, NotInteractable, Blocked)

// Presses and releases the button on the active object named `nameOrPath` (as Scene::Find
// takes it) at the centre of where it is on screen, through the same pointer path as a
// player's finger: a panel lying over it takes the press instead, a greyed-out button does
// nothing. Headless tests and the autopilot press buttons this way.
ClickOutcome ClickButton(Scene& scene, std::string_view nameOrPath);

}  // namespace engine
