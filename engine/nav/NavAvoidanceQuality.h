#pragma once
#include "engine/core/Enum.h"

namespace engine {

// How hard an agent works at steering around other agents: more samples of candidate
// velocities find better gaps and cost more. None walks straight through others' paths
// (collisions still push apart).
enum class NavAvoidanceQuality { None, Low, Medium, Good, High };
ENGINE_ENUM_NAMES(NavAvoidanceQuality, None, Low, Medium, Good, High)

}  // namespace engine
