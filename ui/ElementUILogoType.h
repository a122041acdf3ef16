#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

// Which icon a flying reward shows.
enum class ElementUILogoType : std::int32_t {
  Money = 0,
};
ENGINE_ENUM_NAMES(ElementUILogoType, Money)
