#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

// Roles of the virtual cameras; exactly one role is live at a time.
enum class CameraType : std::int32_t {
  Player = 0,
  Upgrade = 1,
  BuyRegionTutorial = 2,
};
ENGINE_ENUM_NAMES(CameraType, Player, Upgrade, BuyRegionTutorial)
