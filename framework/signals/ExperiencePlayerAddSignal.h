#pragma once
#include <cstdint>

#include "engine/signals/Signal.h"

// Experience to add to the officer.
class ExperiencePlayerAddSignal : public engine::Signal<std::int32_t> {};
