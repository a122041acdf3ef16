#include "player/SpawnPlayerSystem.h"

#include <stdexcept>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "player/PlayerFactory.h"
#include "tutorial/DataBaseTutorial.h"
#include "tutorial/TutorialSystem.h"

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
  // Right after the officer exists: the database takes the arrow he brings, then the
  // tutorial picks up where the player left it. Scenes without a tutorial have neither.
  if (Snippets::Tutorial::DataBaseTutorial* database =
          Snippets::Tutorial::DataBaseTutorial::Instance(engine()))
    database->Init();
  if (auto* tutorial = scene().FindObjectOfType<Snippets::Tutorial::TutorialSystem>()) tutorial->Begin();
}
