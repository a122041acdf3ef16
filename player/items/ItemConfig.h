#pragma once
#include <glm/vec3.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Reflect.h"
#include "player/items/BoneCharacterType.h"

// How one kind of item is made and worn: its template (whose ItemBaseComponent names the
// kind), the bone it goes on, and where it sits on that bone.
struct ItemConfig {
  engine::Prefab* Item = nullptr;
  BoneCharacterType BoneType = BoneCharacterType::None;
  float Scale = 1.0f;
  glm::vec3 Position{0.0f};
  glm::vec3 Rotation{0.0f};  // Euler degrees, relative to the bone

  ENGINE_RECORD_FIELDS(Item, BoneType, Scale, Position, Rotation)
};
