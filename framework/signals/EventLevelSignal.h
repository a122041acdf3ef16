#pragma once
#include "engine/signals/Signal.h"

class EventLevelDataComponent;

// A street-event area has started.
class EventLevelSignal : public engine::Signal<EventLevelDataComponent*> {};
