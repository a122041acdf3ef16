#pragma once
#include <cstdint>

#include "engine/signals/Signal.h"

class State;

// A behaviour state machine (by instance id) entered a state.
class SetStateEvent : public engine::Signal<std::int32_t, State*> {};
