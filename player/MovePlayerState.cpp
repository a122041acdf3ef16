/*
 * Walks the officer through PlayerFSM::MoveJoystick on each update and returns him to idle once
 * the stick is centred.
 */
#include "player/MovePlayerState.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"

void MovePlayerState::OnEnter() {
  _player = GetFSM<PlayerFSM>();
  PlayerFSM* player = _player.Get();
  if (!player) return;
  player->StartAnimation("Move", true);
  // Walking off brings back the weapon the upgrade panel put away.
  PlayerDataComponent* hub = player->Player_Data();
  WeaponComponent* holder = hub ? hub->Weapon() : nullptr;
  if (WeaponDataComponent* weapon = holder ? holder->WeaponData() : nullptr)
    weapon->gameObject().SetActive(true);
}

void MovePlayerState::OnUpdate() {
  PlayerFSM* player = _player.Get();
  if (!player) return;
  player->MoveJoystick();
  // Stopping needs a full zero while starting from idle needs 0.1, so a stick wavering around 0.1
  // does not flip him between the two states.
  if (glm::length(player->JoystickDirection()) <= 0.0f) player->SetState(player->Idle());
}

void MovePlayerState::OnExit() {
  // MoveJoystick may have left the flag on, and the next state need not clear it.
  if (PlayerFSM* player = _player.Get()) player->StartAnimation("Move", false);
}
