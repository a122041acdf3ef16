/*
 * Turns the announcement of an opened region into its contents. OnInit looks up the two systems
 * that do the work and listens for the signal; InitRegion then walks the region's areas and spawn
 * points and hands those whose handles still resolve to the matching system. OnDestroy drops the
 * listener.
 */
#include "city/RegionsLevelSystem.h"

#include "city/AreaRegionLevelComponent.h"
#include "city/PointSpawnEnemyComponent.h"
#include "city/RegionLevelComponent.h"
#include "criminals/EnemySpawnSystem.h"
#include "criminals/PointsAISystem.h"
#include "engine/core/Engine.h"
#include "engine/signals/SignalBus.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/signals/RegionLevelOpenSignal.h"

void RegionsLevelSystem::OnInit() {
  // Without a bootstrap both handles stay empty, and InitRegion skips the half whose system is
  // missing.
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine())) {
    _enemySpawn = bootstrap->GetSystem<EnemySpawnSystem>();
    _pointsAISystem = bootstrap->GetSystem<PointsAISystem>();
  }
  engine().Module<engine::SignalBus>().Get<RegionLevelOpenSignal>().AddListener(
      this, &RegionsLevelSystem::InitRegion, 0);
  subscribed_ = true;
}

void RegionsLevelSystem::OnDestroy() {
  // A bus that was cleared at restart has forgotten us already; asking would make a new signal.
  auto& bus = engine().Module<engine::SignalBus>();
  if (subscribed_ && bus.Has<RegionLevelOpenSignal>())
    bus.Get<RegionLevelOpenSignal>().RemoveListener(this, &RegionsLevelSystem::InitRegion);
  subscribed_ = false;
}

void RegionsLevelSystem::InitRegion(RegionLevelComponent* region) {
  if (!region || !region->IsOpen()) return;
  if (PointsAISystem* points = _pointsAISystem.Get())
    for (const engine::Handle<AreaRegionLevelComponent>& handle : region->AreasPoint)
      if (const AreaRegionLevelComponent* area = handle.Get())
        StartRoutine(
            points->CreatePoints(area->Volume().min, area->transform().localScale(), region->Region()));
  // Criminals are asked for in this same call, without waiting for the point routines started
  // above to finish.
  if (EnemySpawnSystem* spawn = _enemySpawn.Get())
    for (const engine::Handle<PointSpawnEnemyComponent>& handle : region->PointsSpawn)
      if (const PointSpawnEnemyComponent* point = handle.Get())
        spawn->SpawnEnemy(region->Region(), point->transform().position());
}
