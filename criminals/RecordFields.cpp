// The shared records' fields that name the criminals' classes (see GameplayField.h).
#include <vector>

#include "criminals/EnemyBaseFSM.h"
#include "criminals/EnemyFactory.h"
#include "criminals/PartLevelComponent.h"
#include "engine/core/Handle.h"
#include "framework/records/GameplayFieldDefinition.h"

MORVANE_GAMEPLAY_FIELD(engine::Handle<EnemyBaseFSM>)
MORVANE_GAMEPLAY_FIELD(std::vector<engine::Handle<EnemyBaseFSM>>)
MORVANE_GAMEPLAY_FIELD(std::vector<engine::Handle<PartLevelComponent>>)
MORVANE_GAMEPLAY_FIELD(EnemyFactory*)
