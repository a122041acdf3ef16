/*
 * Moves its own transform toward the follow target, then turns it to the look-at target; State()
 * reads the resulting pose back. OnEnable arms a snap that the next update uses up, so a camera
 * switched on again does not glide in from its old place.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/Cameras.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
// ln(100): after `damping` seconds 1 % of the gap is left.
constexpr float kDampingRate = 4.60517f;
}  // namespace

void VirtualCamera::OnEnable() {
  activation_ = engine().Module<Cameras>().Add(*this);
  snap_ = true;
}

void VirtualCamera::OnDisable() {
  if (Cameras* cams = engine().FindModule<Cameras>()) cams->Remove(*this);
}

void VirtualCamera::UpdateCamera(float deltaTime) {
  Transform& self = transform();
  if (GameObject* target = follow.Get()) {
    const Transform& t = target->transform();
    const glm::vec3 desired = followSpace == FollowSpace::World ? t.position() + followOffset
                                                                : t.position() + t.rotation() * followOffset;
    if (snap_ || damping <= 0.0f) {
      self.SetPosition(desired);
    } else if (deltaTime > 0.0f) {
      // With damping 2, a step of 1 s keeps 0.1 of the gap and two steps keep 0.01, the same as
      // one step of 2 s, so smoothing does not depend on frame rate.
      const float keep = std::exp(-kDampingRate * deltaTime / damping);
      self.SetPosition(desired + (self.position() - desired) * keep);
    }
  }
  // Comes after the move, because the direction depends on the new position.
  if (GameObject* target = lookAt.Get()) self.LookAt(target->transform().position() + lookAtOffset);
  snap_ = false;
}

CameraState VirtualCamera::State() const {
  return {transform().position(), transform().rotation(), fieldOfView};
}

}  // namespace engine
