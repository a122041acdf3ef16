// The shared records' fields that name the street events' classes (see GameplayField.h).
#include "events/EventLevelFactory.h"
#include "framework/records/GameplayFieldDefinition.h"

MORVANE_GAMEPLAY_FIELD(EventLevelFactory*)
