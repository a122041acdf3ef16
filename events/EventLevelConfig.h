#pragma once
#include <cstdint>

#include "engine/assets/Prefab.h"
#include "engine/core/Reflect.h"

// One kind of street event the factory makes: its template (whose event names the kind) and
// how many criminals it needs.
struct EventLevelConfig {
  engine::Prefab* Event = nullptr;
  std::int32_t CountRegisterCharacter = 1;

  ENGINE_RECORD_FIELDS(Event, CountRegisterCharacter)
};
