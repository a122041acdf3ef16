#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

// The three things money can buy on the upgrade pad. Saved inside every upgrade.
enum class UpgradeType : std::int32_t {
  Stack = 0,
  Speed = 1,
  ImpactForce = 2,
};
ENGINE_ENUM_NAMES(UpgradeType, Stack, Speed, ImpactForce)
