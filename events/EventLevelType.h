#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

// The kinds of street event. None is never drawn in a working level: every kind a spot
// lists needs an entry in the event factory.
enum class EventLevelType : std::int32_t {
  None = 0,
  Smokes = 1,
  DrawsGraffiti = 2,
  Fight = 3,
  StealsBag = 4,
};
ENGINE_ENUM_NAMES(EventLevelType, None, Smokes, DrawsGraffiti, Fight, StealsBag)
