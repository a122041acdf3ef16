/*
 * Builds one officer: it makes an instance of the template, then writes scale, speed and carrying
 * capacity over what the template brought. The parts it needs can only be checked on the new
 * object, so an officer that fails a check is destroyed before the throw and does not stay behind
 * half set up.
 */
#include "player/PlayerFactory.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "player/StackCharacterComponent.h"

PlayerFSM& PlayerFactory::Get() const {
  if (!_config.Player)
    throw std::logic_error("player factory " + path() + " has no officer template (_config.Player)");
  PlayerFSM& officer = CreateInstance<PlayerFSM>(*_config.Player, SPAWN_POSITION);
  officer.transform().SetLocalScale(glm::vec3(_config.Scale));
  auto* agent = officer.GetComponent<engine::NavMeshAgent>();
  if (!agent) {
    officer.engine().DestroyImmediate(officer.gameObject());
    throw std::logic_error("officer template " + _config.Player->path() + " has no NavMeshAgent on its root");
  }
  agent->speed = _config.SpeedMove;
  auto* data = officer.GetComponent<PlayerDataComponent>();
  // A missing data component and an unwired stack both end as null here and share one error.
  StackCharacterComponent* stack = data ? data->Stack() : nullptr;
  if (!stack) {
    officer.engine().DestroyImmediate(officer.gameObject());
    throw std::logic_error("officer template " + _config.Player->path() +
                           " has no StackCharacterComponent wired on its PlayerDataComponent (_stack)");
  }
  stack->UpdateMaxItemInStack(_config.MaxItemInStack);
  return officer;
}
