#include "criminals/LevelSpawnSystem.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "city/BuyComponent.h"
#include "city/RegionLevelComponent.h"
#include "criminals/LevelRules.h"
#include "criminals/PartLevelComponent.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSourceBox.h"
#include "engine/prefs/PreferencesModule.h"
#include "services/BrellowHelper.h"
#include "station/PoliceStationComponent.h"

void LevelSpawnSystem::OnInit() {
  auto& resources = engine().Module<engine::Resources>();
  engine::GameObject& level = resources.Instantiate(resources.LoadPrefab(LEVEL_PATH));
  level_ = &level;
  // The city's streets and buildings come with the level; walking needs their mesh before
  // the officer and the criminals are put on it.
  if (level.GetComponentInChildren<engine::NavSourceBox>(true)) engine().Module<engine::NavMesh>().Build();

  // Regions have left the level's hierarchy by now, so they are looked for everywhere.
  game->RegionsLevel.clear();
  for (RegionLevelComponent* region : scene().FindObjectsOfType<RegionLevelComponent>())
    game->RegionsLevel.emplace_back(region);
  game->PoliceStation = level.GetComponentInChildren<PoliceStationComponent>();
  game->PartsLevel.clear();
  for (PartLevelComponent* district : level.GetComponentsInChildren<PartLevelComponent>())
    game->PartsLevel.emplace_back(district);
  game->BuyComponents.clear();
  for (BuyComponent* zone : level.GetComponentsInChildren<BuyComponent>())
    game->BuyComponents.emplace_back(zone);

  const std::vector<std::string> problems = CheckLevelRules(*game, config);
  if (!problems.empty()) {
    std::string message = std::string(LEVEL_PATH) + ": the level breaks the game's rules:";
    for (const std::string& p : problems) message += "\n  " + p;
    throw std::logic_error(message);
  }
  // The zones about to start read their records together: a first launch stores each one's
  // designer record, and one commit for all of them syncs the disk once instead of once a
  // zone. A zone switched off reads nothing until it starts, as before.
  if (!game->BuyComponents.empty()) {
    engine::Prefs::Batch batch(engine().Module<engine::PreferencesModule>().Store());
    for (const engine::Handle<BuyComponent>& zone : game->BuyComponents)
      if (BuyComponent* z = zone.Get(); z && z->IsActiveAndEnabled()) z->LoadRecord();
    batch.Commit();
  }

  BrellowHelper::Instance(engine()).LevelStart(player->Level + 1);
}
