#include "tutorial/LookAtTargetComponent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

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
  // Straight above the goal the usual up is the forward itself; north serves instead, which
  // turns the arrow's face to the camera.
  const glm::vec3 up = std::abs(away.y) > 0.9999f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::quat look = glm::quatLookAtLH(away, up);
  const float share = std::clamp(engine().time().deltaTime * TURN_SPEED, 0.0f, 1.0f);
  transform().SetRotation(glm::slerp(transform().rotation(), look, share));
}

}  // namespace Snippets::Tutorial
