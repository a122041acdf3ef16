#include "tutorial/LookAtTargetComponent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Snippets::Tutorial {

void LookAtTargetComponent::Start() {
  transform().SetParent(nullptr, true);
}

void LookAtTargetComponent::Update() {
  const engine::GameObject* target = _target.Get();
  if (!target) return;
  const glm::vec3 goal = target->transform().position();
  if (const engine::GameObject* root = _rootObject.Get()) {
    const glm::vec3 officer = root->transform().position();
    if (glm::distance(goal, officer) > NEAR_DISTANCE) {
      // A glide still on its way would pull it off his feet again.
      move_.Kill();
      transform().SetPosition(officer);
    } else {
      move_.Kill();
      move_ = engine::tween::Move(transform(), goal + glm::vec3(0.0f, HOVER_HEIGHT, 0.0f), MOVE_TIME);
    }
  }
  glm::vec3 away = transform().position() - goal;
  if (glm::length(away) < 1e-4f) return;  // on the goal itself: no direction to take
  away = glm::normalize(away);
  const glm::quat look = Facing(away);
  const float share = std::clamp(engine().time().deltaTime * TURN_SPEED, 0.0f, 1.0f);
  transform().SetRotation(glm::slerp(transform().rotation(), look, share));
}

glm::quat LookAtTargetComponent::Facing(const glm::vec3& forward) const {
  // The forward alone leaves the roll free. The arrow is flat, so it is rolled to show its
  // face to whoever looks: on the ground that is its top, and over the goal, where the usual
  // up would be the forward itself, the side turned to the camera.
  glm::vec3 viewer(0.0f, 0.70710677f, -0.70710677f);  // the player camera: above and south
  if (const engine::Camera* camera = engine::Camera::Main(scene())) {
    const glm::vec3 toCamera = camera->transform().position() - transform().position();
    if (glm::length(toCamera) > 1e-3f) viewer = glm::normalize(toCamera);
  }
  glm::vec3 up(0.0f, 1.0f, 0.0f);
  if (std::abs(forward.y) > 0.9999f) {
    up = viewer - forward * glm::dot(viewer, forward);
    if (glm::length(up) < 1e-3f) up = glm::vec3(0.0f, 0.0f, -1.0f);
  } else if (glm::dot(up - forward * forward.y, viewer) < 0.0f) {
    up = -up;  // the same arrow turned over, so its face is the side the camera sees
  }
  return glm::quatLookAtLH(forward, glm::normalize(up));
}

}  // namespace Snippets::Tutorial
