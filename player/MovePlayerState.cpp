#include "player/MovePlayerState.h"

#include <glm/geometric.hpp>

#include "player/PlayerFSM.h"

void MovePlayerState::OnEnter() {
  _player = GetFSM<PlayerFSM>();
  if (PlayerFSM* player = _player.Get()) player->StartAnimation("Move", true);
  // Walking off also brings back the weapon the upgrade panel put away; that happens here
  // once the officer carries a weapon holder.
}

void MovePlayerState::OnUpdate() {
  PlayerFSM* player = _player.Get();
  if (!player) return;
  player->MoveJoystick();
  if (glm::length(player->JoystickDirection()) <= 0.0f) player->SetState(player->Idle());
}

void MovePlayerState::OnExit() {
  if (PlayerFSM* player = _player.Get()) player->StartAnimation("Move", false);
}
