/*
 * Puts the shipped content behind a game scene and offers two grounds to walk on, a small slab
 * with a wall or the whole city. Both lay their objects first and then bake the navigation mesh,
 * throwing if nothing is walkable. An officer is spawned after that, since he needs a mesh under
 * him.
 */
#include "support/OfficerWorld.h"

#include <stdexcept>

#include "app/GameTypes.h"
#include "engine/input/InputModule.h"
#include "engine/nav/NavBlocker.h"
#include "engine/nav/NavWalkable.h"

namespace support {

OfficerWorld::OfficerWorld() {
  patrol::RegisterGameTypes();  // every class the shipped content names
  resources.SetRoot(PATROL_SOURCE_DIR "/assets");
}

void OfficerWorld::LaySmallTown() {
  engine::GameObject& ground = engine.scene().CreateGameObject("Ground");
  auto& walk = ground.AddComponent<engine::NavWalkable>();
  // Half the 1 m height below zero puts the top at y = 0; x and z run from -20 to 20.
  walk.center = {0.0f, -0.5f, 0.0f};
  walk.size = {40.0f, 1.0f, 40.0f};
  engine::GameObject& wall = engine.scene().CreateGameObject("Wall");
  // The wall is 1 m deep, so a centre at z = 10 puts its south face at 9.5; it spans x from -5 to
  // 15.
  wall.transform().SetPosition({5.0f, 0.0f, kWallSouth + 0.5f});
  auto& block = wall.AddComponent<engine::NavBlocker>();
  block.center = {0.0f, 1.5f, 0.0f};
  block.size = {20.0f, 3.0f, 1.0f};
  if (!nav().Build()) throw std::logic_error("the small town has nothing walkable");
}

void OfficerWorld::LayCity() {
  resources.Instantiate(resources.LoadPrefab("Prefabs/City/City Main"));
  if (!nav().Build()) throw std::logic_error("the city has nothing walkable");
}

FSMSystem& OfficerWorld::MakeStateTicker() {
  engine::GameObject& go = engine.scene().CreateGameObject("FSMSystem");
  return Morvane::AddSystem<FSMSystem>(go);
}

PlayerFSM& OfficerWorld::SpawnOfficer() {
  MakeStateTicker();
  return factory().Get();
}

Morvane::GameConfig& OfficerWorld::BootConfig() {
  return resources.Load<Morvane::GameConfig>("Configs/GameConfig");
}

void OfficerWorld::Stick(glm::vec2 direction) {
  engine.Module<engine::InputModule>().manual().Set(direction);
}

}  // namespace support
