#include "player/SpawnPlayerSystem.h"

#include <stdexcept>

#include "engine/camera/VirtualCamera.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "player/PlayerFactory.h"

void SpawnPlayerSystem::OnInit() {
  PlayerFactory* factory = config ? config->PlayerFactory() : nullptr;
  if (!factory)
    throw std::logic_error("SpawnPlayerSystem: the GameConfig has no player factory (_playerFactory)");
  PlayerFSM& officer = factory->Get();
  auto* data = officer.GetComponent<PlayerDataComponent>();
  if (!data) throw std::logic_error("the officer template has no PlayerDataComponent on its root");
  game->PlayerData = data;
  if (engine::VirtualCamera* camera = game->CameraPlayer.Get()) {
    camera->follow = &officer.gameObject();
    camera->lookAt = &officer.gameObject();
  }
  BeginTutorial();
}

void SpawnPlayerSystem::BeginTutorial() {
  // Seam for the onboarding: the tutorial database is initialised and the scene's tutorial
  // system begins here, right after the officer exists. Nothing runs until they are built.
}
