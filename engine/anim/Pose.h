#pragma once
#include <array>
#include <cstddef>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"

namespace engine {

// The body movements a character built from primitives can show.
enum class PoseKind {
  Idle,
  Walk,
  Run,
  Attack,
  Stunned,
  Arrested,
  ArrestedWalk,
  Sit,
  Smoke,
  Spray,
  Fight,
  Kick,
  Cry,
  Salute,
  Cheer,
  Jump
};
ENGINE_ENUM_NAMES(PoseKind, Idle, Walk, Run, Attack, Stunned, Arrested, ArrestedWalk, Sit, Smoke, Spray,
                  Fight, Kick, Cry, Salute, Cheer, Jump)

// The posable parts of such a character. Body is the pivot at the hips that carries the
// rest; arms and legs pivot at the shoulder and hip and hang down (-y) at rest.
enum class PoseBone { Body, Spine, Head, LeftArm, RightArm, LeftLeg, RightLeg };
inline constexpr std::size_t kPoseBoneCount = 7;

// One moment of a movement, relative to the bones' rest pose: Euler degrees (as
// Transform::FromEuler reads them) turned on top of the rest rotation, and an offset added
// to the rest position in units of the rig's hip height. In the character's frame (+z
// forward) a hanging limb swings forward with a negative x angle, the spine and head lean
// forward with a positive one, and a right arm lifts sideways with a positive z angle.
struct Pose {
  std::array<glm::vec3, kPoseBoneCount> euler{};
  std::array<glm::vec3, kPoseBoneCount> offset{};

  glm::vec3& Angles(PoseBone b) { return euler[static_cast<std::size_t>(b)]; }
  glm::vec3& Offset(PoseBone b) { return offset[static_cast<std::size_t>(b)]; }
  const glm::vec3& Angles(PoseBone b) const { return euler[static_cast<std::size_t>(b)]; }
  const glm::vec3& Offset(PoseBone b) const { return offset[static_cast<std::size_t>(b)]; }

  static Pose Blend(const Pose& a, const Pose& b, float t) {
    Pose out;
    for (std::size_t i = 0; i < kPoseBoneCount; ++i) {
      out.euler[i] = a.euler[i] + (b.euler[i] - a.euler[i]) * t;
      out.offset[i] = a.offset[i] + (b.offset[i] - a.offset[i]) * t;
    }
    return out;
  }
};

// Content's choice of movement for animator states: a state whose name contains `pattern`
// (ignoring case; "*" matches every state) shows `pose`.
struct PoseBinding {
  std::string pattern;
  PoseKind pose = PoseKind::Idle;
  ENGINE_RECORD_FIELDS(pattern, pose)
};

}  // namespace engine
