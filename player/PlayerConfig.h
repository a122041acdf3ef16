#pragma once
#include <cstdint>

#include "engine/assets/Prefab.h"
#include "engine/core/Reflect.h"

// How the officer starts a day: his template and his starting tuning. (Upgrades raise the
// speed and the carrying capacity from here during play.)
struct PlayerConfig {
  engine::Prefab* Player = nullptr;  // its root carries the PlayerFSM
  float Scale = 1.0f;
  float SpeedMove = 5.0f;           // metres per second
  std::int32_t MaxItemInStack = 1;  // criminals he can lead at once

  ENGINE_RECORD_FIELDS(Player, Scale, SpeedMove, MaxItemInStack)
};
