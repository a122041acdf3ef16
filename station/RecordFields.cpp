// The shared records' fields that name the station's classes (see GameplayField.h).
#include "engine/core/Handle.h"
#include "framework/records/GameplayFieldDefinition.h"
#include "station/PoliceStationComponent.h"

MORVANE_GAMEPLAY_FIELD(engine::Handle<PoliceStationComponent>)
