#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

// The kind of report a trigger zone sends. Stay is never sent; listeners ignore it.
enum class TriggerStateType : std::int32_t {
  Enter = 0,
  Stay = 1,
  Exit = 2,
  Start = 3,
};
ENGINE_ENUM_NAMES(TriggerStateType, Enter, Stay, Exit, Start)
