#pragma once
#include "engine/signals/Signal.h"
#include "framework/signals/TriggerStateType.h"
#include "framework/signals/ZoneType.h"

class TriggerZoneComponent;

// A trigger zone came into being, or the officer stepped on or off it.
class ZoneTriggerSignal : public engine::Signal<ZoneType, TriggerStateType, TriggerZoneComponent*> {};
