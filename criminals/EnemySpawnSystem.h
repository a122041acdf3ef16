#pragma once
#include <glm/vec3.hpp>

#include "framework/records/RegionType.h"
#include "framework/states/GameSystem.h"

class EnemyBaseFSM;

// Makes criminals through the configured factory and keeps the list of those at large
// (GameData.EnemysFree) that the flight AI, the crime rate, the pointer, the working day
// and the station read and change.
class EnemySpawnSystem : public Morvane::GameSystem {
 public:
  void OnInit() override;

  // A new criminal of `type` at `position`, added to the list at large (once).
  EnemyBaseFSM& SpawnEnemy(RegionType type, const glm::vec3& position);
  // The first criminal at large of that region, in list order; null when there is none.
  EnemyBaseFSM* GetEnemy(RegionType regionType) const;
  void RemoveEnemyFree(EnemyBaseFSM& enemy);
  // Off the list, out of its state and out of the scene, without delay.
  void DestroyEnemy(EnemyBaseFSM& enemy);
};
