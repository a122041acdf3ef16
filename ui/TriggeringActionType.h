#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

// When the caller of a flight of icons hears back: once as the last icon lands, as each icon
// lands, or never (any other value counts as never).
enum class TriggeringActionType : std::int32_t {
  End = 0,
  Each = 1,
  None = 10,
};
ENGINE_ENUM_NAMES(TriggeringActionType, End, Each, None)
