#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

// The kinds of small things characters hold or wear.
enum class ItemType : std::int32_t {
  None = 0,
  Cigar = 1,
  BagGirl = 2,
  BagEnemy = 3,
  SprayPaint = 4,
  Handcuffs = 5,
  Bat = 6,
};
ENGINE_ENUM_NAMES(ItemType, None, Cigar, BagGirl, BagEnemy, SprayPaint, Handcuffs, Bat)
