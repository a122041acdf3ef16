#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

// What a trigger zone on the ground is for; the zone itself only reports it.
enum class ZoneType : std::int32_t {
  None = 0,
  Upgrade = 1,
  BuyRegion = 2,
  Prison = 3,
  WorkingDay = 4,
};
ENGINE_ENUM_NAMES(ZoneType, None, Upgrade, BuyRegion, Prison, WorkingDay)
