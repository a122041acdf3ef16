#pragma once
#include "engine/core/Handle.h"
#include "framework/states/GameSystem.h"

class EnemySpawnSystem;
class PointsAISystem;
class RegionLevelComponent;

// Fills a region as it opens: flight points over its areas and a criminal on each of its
// spawn points.
class RegionsLevelSystem : public Morvane::GameSystem {
 public:
  void OnInit() override;
  void OnDestroy() override;

  // Heard on RegionLevelOpenSignal; a region that is not open is left alone.
  void InitRegion(RegionLevelComponent* region);

 private:
  engine::Handle<EnemySpawnSystem> _enemySpawn;
  engine::Handle<PointsAISystem> _pointsAISystem;
  bool subscribed_ = false;
};
