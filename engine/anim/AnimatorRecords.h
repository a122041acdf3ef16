#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"

namespace engine {

// The plain records an AnimatorController is authored from.

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
ENGINE_ENUM_NAMES(AnimatorParameterType, Float, Int, Bool, Trigger)

struct AnimatorParameterDef {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0.0f;  // read as a number, an integer or a bool (non-zero) by type
  ENGINE_RECORD_FIELDS(name, type, defaultValue)
};

// A named moment of a state ("hit" at 0.4 of a swing), raised each time it is passed.
struct AnimatorEventDef {
  std::string name;
  float normalizedTime = 0.0f;  // 0..1 of the state's length
  ENGINE_RECORD_FIELDS(name, normalizedTime)
};

struct AnimatorStateDef {
  std::string name;
  float length = 1.0f;  // seconds of one play at speed 1
  bool loop = true;
  float speed = 1.0f;
  std::vector<AnimatorEventDef> events;
  ENGINE_RECORD_FIELDS(name, length, loop, speed, events)
};

// If / IfNot test a bool or trigger; Greater / Less compare a float or int parameter with
// `threshold`; Equals / NotEquals compare an int parameter with it.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };
ENGINE_ENUM_NAMES(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEquals)

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
  ENGINE_RECORD_FIELDS(parameter, mode, threshold)
};

// From a state (or from "Any" state) to another when every condition holds and, with
// hasExitTime, once the state has played to exitTime (normalized). Triggers it tests are
// used up when it is taken.
struct AnimatorTransition {
  static constexpr const char* kAnyState = "Any";

  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.1f;  // cross-fade seconds
  ENGINE_RECORD_FIELDS(from, to, conditions, hasExitTime, exitTime, duration)
};

}  // namespace engine
