/*
 * Aims the virtual cameras in game->Cameras at the officer's object, or clears their targets when
 * there is none. CameraSwitcherSystem::OnInit fills that list, so it has to run first.
 */
#include "cameras/CameraControllerSystem.h"

#include "cameras/CameraSwitcherComponent.h"
#include "engine/camera/VirtualCamera.h"
#include "player/PlayerDataComponent.h"

void CameraControllerSystem::OnInit() {
  PlayerDataComponent* officer = game->PlayerData.Get();
  engine::GameObject* target = officer ? &officer->gameObject() : nullptr;
  for (auto& handle : game->Cameras) {
    CameraSwitcherComponent* switcher = handle.Get();
    if (!switcher) continue;
    if (engine::VirtualCamera* camera = switcher->VirtualCamera()) {
      camera->follow = target;
      camera->lookAt = target;
    }
  }
}
