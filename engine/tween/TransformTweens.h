#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

// Tweens of a Transform, made on the engine of its object and targeted at that object, so
// they die with it. Each reads its start when it starts; SetRelative makes the end an
// offset from the start (for rotations: angles added to the start rotation).
//
//   tween::LocalMove(door.transform(), open, 0.5f);
//   tween::MoveY(blocker.transform(), y + 10.0f, 0.3f).OnComplete([&] { Destroy(blocker); });
//   tween::LookAtY(officer.transform(), camera.position(), 0.3f).OnComplete(salute);
namespace engine::tween {

// Position in world space, and per axis (the other coordinates are left to whoever else
// moves the object meanwhile).
Tween Move(Transform& t, const glm::vec3& to, float duration);
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween MoveZ(Transform& t, float to, float duration);
// Position relative to the parent.
Tween LocalMove(Transform& t, const glm::vec3& to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
Tween LocalMoveZ(Transform& t, float to, float duration);

// Travels to `to` in world space in `jumps` hops, each peaking `height` above the straight
// line between the ends. Lands exactly on `to`.
Tween Jump(Transform& t, const glm::vec3& to, float height, int jumps, float duration);

// Rotation in world space to Euler angles (degrees, as the game authors them), or to a
// rotation; the Local forms work relative to the parent.
Tween Rotate(Transform& t, const glm::vec3& eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform& t, const glm::quat& to, float duration);
Tween LocalRotate(Transform& t, const glm::vec3& eulerDegrees, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, const glm::quat& to, float duration);

// Turns about the world's vertical axis only until the forward axis faces `worldPoint`
// (seen from above); pitch and roll stay as they are. The direction is taken when the turn
// starts. A point straight above or below leaves the yaw unchanged.
Tween LookAtY(Transform& t, const glm::vec3& worldPoint, float duration);

// Local scale.
Tween Scale(Transform& t, const glm::vec3& to, float duration);
Tween Scale(Transform& t, float uniform, float duration);

}  // namespace engine::tween
