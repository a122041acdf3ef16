// The shared records' fields that name the camera-role classes (see GameplayField.h).
#include <vector>

#include "cameras/CameraSwitcherComponent.h"
#include "engine/core/Handle.h"
#include "framework/records/GameplayFieldDefinition.h"

MORVANE_GAMEPLAY_FIELD(std::vector<engine::Handle<CameraSwitcherComponent>>)
