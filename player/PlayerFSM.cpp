#include "player/PlayerFSM.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/records/GameData.h"
#include "player/PlayerDataComponent.h"

void PlayerFSM::Init() {
  agent_ = GetComponent<engine::NavMeshAgent>();
  playerData_ = GetComponent<PlayerDataComponent>();
  UpdateAnimatorReference();
  EditState(_idle);
}

void PlayerFSM::UpdateAnimatorReference() {
  animator_ = gameObject().GetComponentInChildren<engine::Animator>();
}

glm::vec2 PlayerFSM::JoystickDirection() const {
  // The scene's stick once the game has published it; until then the engine's own, which is
  // the same stick, so the officer can be steered in scenes without the start-up system.
  const Morvane::GameData* data = GameData();
  if (data && data->Joystick) return data->Joystick->Direction();
  return engine().Module<engine::InputModule>().joystick().Direction();
}

void PlayerFSM::MoveJoystick() {
  const glm::vec2 d = JoystickDirection();
  const glm::vec3 v(d.x, 0.0f, d.y);
  const float length = glm::length(v);
  const float dt = engine().time().deltaTime;
  engine::Transform& t = transform();

  if (length > 0.0f) {
    const glm::quat target = glm::angleAxis(std::atan2(v.x, v.z), glm::vec3(0.0f, 1.0f, 0.0f));
    glm::quat from = t.rotation();
    // The short way round; a long frame never overshoots the stick's direction.
    if (glm::dot(from, target) < 0.0f) from = -from;
    const float k = std::clamp(dt * TURN_RATE, 0.0f, 1.0f);
    t.SetRotation(glm::normalize(from * (1.0f - k) + target * k));
    const glm::vec3 e = t.eulerAngles();
    t.SetEulerAngles({0.0f, e.y, e.z});
  }

  StartAnimation("Move", glm::length(d) >= MOVE_ANIMATION_THRESHOLD);

  // Any deflection walks at full speed: the stick picks the direction only.
  if (engine::NavMeshAgent* agent = Agent()) {
    const glm::vec3 direction = length > 1e-5f ? v / length : glm::vec3(0.0f);
    agent->Move(direction * agent->speed * dt);
  }
}

void PlayerFSM::StartAnimation(std::string_view nameAnim, bool value) {
  if (engine::Animator* a = Animator()) a->SetBool(nameAnim, value);
}
