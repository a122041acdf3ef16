#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

// Where on a character an item can be attached; the models name these bones themselves.
enum class BoneCharacterType : std::int32_t {
  None = 0,
  RightHand = 1,
  LeftHand = 2,
  Spine1 = 3,
};
ENGINE_ENUM_NAMES(BoneCharacterType, None, RightHand, LeftHand, Spine1)
