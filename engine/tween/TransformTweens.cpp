/*
 * Builds tweens that read and write a Transform through small getter and setter lambdas. Make
 * creates the value core with the manager's default ease and ties it to the game object, then
 * Register hands it to the manager and returns the handle. Special behaviour, such as the arc of a
 * jump or an end worked out at the start, is set on the core between those two steps. The lambdas
 * hold a plain Transform pointer, so they depend on the tween ending with its target.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine::tween {
namespace {

// The manager is found through the object's own engine, so the same one supplies the default ease
// and adopts the tween.
TweenManager& ManagerOf(Transform& t) {
  return t.gameObject().engine().Module<TweenManager>();
}

template <class T>
std::shared_ptr<detail::ValueTweenCore<T>> Make(Transform& t, std::function<T()> get,
                                                std::function<void(T)> set, const T& end, float duration) {
  auto core = std::make_shared<detail::ValueTweenCore<T>>(std::move(get), std::move(set), end, duration,
                                                          ManagerOf(t).DefaultEase());
  // Needed for the lambdas' lifetime as well as for lookup by target: without it the tween could
  // outlive the Transform they point to.
  core->SetTarget(&t.gameObject());
  return core;
}

// Takes over the caller's pointer, so finish configuring the core before this call.
template <class T>
Tween Register(Transform& t, std::shared_ptr<detail::ValueTweenCore<T>> core) {
  return Tween(ManagerOf(t).Adopt(std::move(core)));
}

// One coordinate of a position; the others are read back at every step.
Tween Axis(Transform& t, int axis, float to, float duration, bool local) {
  Transform* tr = &t;
  auto get = [tr, axis, local] { return (local ? tr->localPosition() : tr->position())[axis]; };
  auto set = [tr, axis, local](float v) {
    // Reading the current position first lets tweens on different axes combine: at (1, 2, 3), a Y
    // step to 5 writes (1, 5, 3) and leaves X and Z to others.
    glm::vec3 p = local ? tr->localPosition() : tr->position();
    p[axis] = v;
    if (local)
      tr->SetLocalPosition(p);
    else
      tr->SetPosition(p);
  };
  return Register<float>(t, Make<float>(t, get, set, to, duration));
}

Tween EulerRotate(Transform& t, const glm::vec3& euler, float duration, RotateMode mode, bool local) {
  Transform* tr = &t;
  // A quaternion cannot hold whole turns: a yaw of 370 degrees is the same orientation as 10. Only
  // this branch, which never converts the end to a quaternion, keeps the extra turn.
  if (mode == RotateMode::FastBeyond360) {
    // The angles themselves are tweened, so a turn of more than 360 degrees spins round.
    auto get = [tr, local] { return local ? tr->localEulerAngles() : tr->eulerAngles(); };
    auto set = [tr, local](glm::vec3 d) {
      if (local)
        tr->SetLocalEulerAngles(d);
      else
        tr->SetEulerAngles(d);
    };
    return Register<glm::vec3>(t, Make<glm::vec3>(t, get, set, euler, duration));
  }
  auto get = [tr, local] { return local ? tr->localRotation() : tr->rotation(); };
  auto set = [tr, local](glm::quat q) {
    if (local)
      tr->SetLocalRotation(q);
    else
      tr->SetRotation(q);
  };
  auto core = Make<glm::quat>(t, get, set, Transform::FromEuler(euler), duration);
  // Relative Euler angles add to the start's angles, as a designer reads them.
  core->SetRelativeEnd(
      [euler](const glm::quat& start) { return Transform::FromEuler(Transform::ToEuler(start) + euler); });
  return Register<glm::quat>(t, std::move(core));
}

}  // namespace

// Writes all three coordinates at each step, so two of these on one object overwrite each other,
// unlike MoveX together with MoveZ.
Tween Move(Transform& t, const glm::vec3& to, float duration) {
  Transform* tr = &t;
  return Register<glm::vec3>(
      t, Make<glm::vec3>(
             t, [tr] { return tr->position(); }, [tr](glm::vec3 p) { tr->SetPosition(p); }, to, duration));
}
Tween MoveX(Transform& t, float to, float duration) {
  return Axis(t, 0, to, duration, false);
}
Tween MoveY(Transform& t, float to, float duration) {
  return Axis(t, 1, to, duration, false);
}
Tween MoveZ(Transform& t, float to, float duration) {
  return Axis(t, 2, to, duration, false);
}

// Works in the parent's space, so the object still follows a parent that moves during the tween.
Tween LocalMove(Transform& t, const glm::vec3& to, float duration) {
  Transform* tr = &t;
  return Register<glm::vec3>(t, Make<glm::vec3>(
                                    t, [tr] { return tr->localPosition(); },
                                    [tr](glm::vec3 p) { tr->SetLocalPosition(p); }, to, duration));
}
Tween LocalMoveX(Transform& t, float to, float duration) {
  return Axis(t, 0, to, duration, true);
}
Tween LocalMoveY(Transform& t, float to, float duration) {
  return Axis(t, 1, to, duration, true);
}
Tween LocalMoveZ(Transform& t, float to, float duration) {
  return Axis(t, 2, to, duration, true);
}

Tween Jump(Transform& t, const glm::vec3& to, float height, int jumps, float duration) {
  // With zero jumps the lift would vanish and leave a plain move, so that is refused. A negative
  // height is accepted and dips below the line.
  if (jumps < 1) throw std::invalid_argument("a jump tween needs at least one jump");
  if (!std::isfinite(height)) throw std::invalid_argument("jump height must be finite");
  Transform* tr = &t;
  auto core = Make<glm::vec3>(
      t, [tr] { return tr->position(); }, [tr](glm::vec3 p) { tr->SetPosition(p); }, to, duration);
  core->SetMixer([height, jumps](const glm::vec3& from, const glm::vec3& end, float e) {
    // Each hop is a parabola over its share of the way: 0 at both ends, `height` midway.
    const float along = e * static_cast<float>(jumps);
    // With 2 jumps of height 2, progress 0.25 gives along 0.5, hop 0.5 and lift 4 * 0.5 * 0.5 * 2
    // = 2; progress 0.5 gives hop 0, the landing between the jumps.
    const float hop = along - std::floor(along);
    // Overshooting eases can take the progress outside 0..1, where the fraction would begin
    // another hop. The lift stays 0 there while the straight part still overshoots.
    const float lift = (e >= 1.0f || e <= 0.0f) ? 0.0f : 4.0f * hop * (1.0f - hop) * height;
    return from + (end - from) * e + glm::vec3(0.0f, lift, 0.0f);
  });
  return Register<glm::vec3>(t, std::move(core));
}

Tween Rotate(Transform& t, const glm::vec3& eulerDegrees, float duration, RotateMode mode) {
  return EulerRotate(t, eulerDegrees, duration, mode, false);
}

Tween LocalRotate(Transform& t, const glm::vec3& eulerDegrees, float duration, RotateMode mode) {
  return EulerRotate(t, eulerDegrees, duration, mode, true);
}

// Sets no relative end of its own, unlike the Euler form, so a relative turn follows the rule of
// the value core.
Tween Rotate(Transform& t, const glm::quat& to, float duration) {
  Transform* tr = &t;
  return Register<glm::quat>(
      t, Make<glm::quat>(
             t, [tr] { return tr->rotation(); }, [tr](glm::quat q) { tr->SetRotation(q); }, to, duration));
}

Tween LocalRotate(Transform& t, const glm::quat& to, float duration) {
  Transform* tr = &t;
  return Register<glm::quat>(t, Make<glm::quat>(
                                    t, [tr] { return tr->localRotation(); },
                                    [tr](glm::quat q) { tr->SetLocalRotation(q); }, to, duration));
}

Tween LookAtY(Transform& t, const glm::vec3& worldPoint, float duration) {
  Transform* tr = &t;
  // The current rotation is only a placeholder end; the resolver below supplies the real one.
  auto core = Make<glm::quat>(
      t, [tr] { return tr->rotation(); }, [tr](glm::quat q) { tr->SetRotation(q); }, tr->rotation(),
      duration);
  core->SetEndResolver([tr, worldPoint](const glm::quat& start) {
    // The object's position is read when the resolver runs, but the point was copied at creation,
    // so a moving target is not followed.
    glm::vec3 dir = worldPoint - tr->position();
    dir.y = 0.0f;
    // Less than about a millionth of a unit away horizontally there is no usable direction, and
    // atan2(0, 0) would turn the object to yaw 0.
    if (glm::dot(dir, dir) < 1e-12f) return start;
    // Yaw is applied last in the game's Euler order, so swapping it keeps pitch and roll;
    // the turn from start to end is then purely about the world's up axis.
    const float yaw = glm::degrees(std::atan2(dir.x, dir.z));
    const glm::vec3 euler = Transform::ToEuler(start);
    return Transform::FromEuler({euler.x, yaw, euler.z});
  });
  return Register<glm::quat>(t, std::move(core));
}

Tween Scale(Transform& t, const glm::vec3& to, float duration) {
  Transform* tr = &t;
  return Register<glm::vec3>(t, Make<glm::vec3>(
                                    t, [tr] { return tr->localScale(); },
                                    [tr](glm::vec3 s) { tr->SetLocalScale(s); }, to, duration));
}

// Sets all axes to the same value and does not multiply: (1, 2, 1) scaled to 2 ends at (2, 2, 2).
Tween Scale(Transform& t, float uniform, float duration) {
  return Scale(t, glm::vec3(uniform), duration);
}

}  // namespace engine::tween
