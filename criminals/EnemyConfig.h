#pragma once
#include "engine/assets/Prefab.h"
#include "engine/core/Reflect.h"

// One kind of criminal the factory makes: its template (whose EnemyBaseFSM names the
// region it serves) and its tuning.
struct EnemyConfig {
  engine::Prefab* Enemy = nullptr;
  float Scale = 1.0f;
  float SpeedMove = 4.0f;  // metres per second
  float HP = 1.0f;
  float RewardPrice = 0.0f;
  float RewardExperience = 0.0f;

  ENGINE_RECORD_FIELDS(Enemy, Scale, SpeedMove, HP, RewardPrice, RewardExperience)
};
