#pragma once
#include <cstdint>

#include "engine/signals/Signal.h"

// A behaviour state machine (by instance id) is going away.
class RemoveStateEvent : public engine::Signal<std::int32_t> {};
