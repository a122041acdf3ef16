/*
 * Gathers the spawn points and areas below a region, ties the region to its purchase zone and
 * district, and announces it on the signal bus a moment after it is bought. RegionsLevelSystem
 * hears that signal and reads the lists gathered here.
 */
#include "city/RegionLevelComponent.h"

#include "city/AreaRegionLevelComponent.h"
#include "city/BuyComponent.h"
#include "city/PointSpawnEnemyComponent.h"
#include "criminals/PartLevelComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/RegionLevelOpenSignal.h"

void RegionLevelComponent::Awake() {
  for (PointSpawnEnemyComponent* point : gameObject().GetComponentsInChildren<PointSpawnEnemyComponent>())
    PointsSpawn.emplace_back(point);
  for (AreaRegionLevelComponent* area : gameObject().GetComponentsInChildren<AreaRegionLevelComponent>())
    AreasPoint.emplace_back(area);
  if (BuyComponent* zone = _buyComponent.Get())
    zone->OnBuyEvent.Subscribe(this, &RegionLevelComponent::OpenRegion);
  // Whichever of the two wakes first, the district ends up knowing its regions.
  if (transform().parent())
    if (PartLevelComponent* district =
            transform().parent()->gameObject().GetComponentInParent<PartLevelComponent>())
      district->AddRegion(*this);
  // Comes last: the district is looked up through the parent, which is gone once the region is a
  // root.
  transform().SetParent(nullptr, true);
}

void RegionLevelComponent::OnDestroy() {
  if (BuyComponent* zone = _buyComponent.Get())
    zone->OnBuyEvent.Unsubscribe(this, &RegionLevelComponent::OpenRegion);
}

void RegionLevelComponent::OpenRegion() {
  // Set before the announcement, since InitRegion turns away a region that is not open.
  _isOpen = true;
  StartRoutine(AnnounceOpening());
}

engine::Routine RegionLevelComponent::AnnounceOpening() {
  co_await engine::WaitForSeconds{OPEN_SIGNAL_DELAY};
  engine().Module<engine::SignalBus>().Get<RegionLevelOpenSignal>().Dispatch(this);
}
