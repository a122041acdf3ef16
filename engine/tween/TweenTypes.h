#pragma once
#include "engine/core/Enum.h"

namespace engine {

// How a tween plays its loops: from the start again, back and forth, or each loop
// continuing from where the last one ended (a relative step repeated).
enum class LoopType { Restart, Yoyo, Incremental };
ENGINE_ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

// Rotation tweens given in Euler angles: Fast takes the shortest way to the end rotation;
// FastBeyond360 turns through the angles as written, so 720 on Y spins twice.
enum class RotateMode { Fast, FastBeyond360 };
ENGINE_ENUM_NAMES(RotateMode, Fast, FastBeyond360)

}  // namespace engine
