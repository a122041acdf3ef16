/*
 * Ties the making and removing of criminals to the shared list game->EnemysFree. A spawn goes
 * through the configured factory and ends in the list; the lookup and removal methods work on that
 * same list, which starts each run empty.
 */
#include "criminals/EnemySpawnSystem.h"

#include <algorithm>
#include <stdexcept>

#include "criminals/EnemyBaseFSM.h"
#include "criminals/EnemyFactory.h"

void EnemySpawnSystem::OnInit() {
  game->EnemysFree.clear();
}

EnemyBaseFSM& EnemySpawnSystem::SpawnEnemy(RegionType type, const glm::vec3& position) {
  EnemyFactory* factory = config ? config->EnemyFactory() : nullptr;
  if (!factory)
    throw std::logic_error("EnemySpawnSystem: the GameConfig has no enemy factory (_enemyFactory)");
  EnemyBaseFSM& enemy = factory->Get(type, position);
  auto& free = game->EnemysFree;
  if (std::find(free.begin(), free.end(), &enemy) == free.end()) free.emplace_back(&enemy);
  return enemy;
}

EnemyBaseFSM* EnemySpawnSystem::GetEnemy(RegionType regionType) const {
  for (const engine::Handle<EnemyBaseFSM>& handle : game->EnemysFree)
    if (EnemyBaseFSM* enemy = handle.Get(); enemy && enemy->RegionThisEnemy() == regionType) return enemy;
  return nullptr;
}

void EnemySpawnSystem::RemoveEnemyFree(EnemyBaseFSM& enemy) {
  auto& free = game->EnemysFree;
  // Closes the gap but keeps the order of the rest, which GetEnemy's first match depends on. A
  // criminal that is not listed changes nothing, and the criminal itself stays in the scene.
  free.erase(std::remove(free.begin(), free.end(), &enemy), free.end());
}

void EnemySpawnSystem::DestroyEnemy(EnemyBaseFSM& enemy) {
  // Unlisted first, so a list reader that runs during the removal no longer finds it.
  RemoveEnemyFree(enemy);
  enemy.RemoveFSM(0.0f);
}
