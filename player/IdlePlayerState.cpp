/*
 * Hands the officer over to the move state by stick deflection: 0.05 leaves him idle, 0.1 already
 * starts him walking.
 */
#include "player/IdlePlayerState.h"

#include <glm/geometric.hpp>

#include "player/PlayerFSM.h"

void IdlePlayerState::OnEnter() {
  _player = GetFSM<PlayerFSM>();
}

void IdlePlayerState::OnUpdate() {
  PlayerFSM* player = _player.Get();
  if (!player) return;
  if (glm::length(player->JoystickDirection()) >= START_MOVE_THRESHOLD) player->SetState(player->Move());
}
