#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

// The city's districts. The save keys its crime rates by these numbers.
enum class PartLevelType : std::int32_t {
  None = 0,
  City = 1,
  Park = 2,
  Getto = 3,
};
ENGINE_ENUM_NAMES(PartLevelType, None, City, Park, Getto)
