// The shared records' fields that name the city's classes (see GameplayField.h).
#include <vector>

#include "city/BuyComponent.h"
#include "city/RegionLevelComponent.h"
#include "engine/core/Handle.h"
#include "framework/records/GameplayFieldDefinition.h"

MORVANE_GAMEPLAY_FIELD(std::vector<engine::Handle<RegionLevelComponent>>)
MORVANE_GAMEPLAY_FIELD(std::vector<engine::Handle<BuyComponent>>)
