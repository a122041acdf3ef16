/*
 * Collects a district's regions and adds up their spawn points. Regions arrive through the search
 * in Awake or by reporting themselves, and both ways share one duplicate check, so Start does not
 * count a region twice.
 */
#include "criminals/PartLevelComponent.h"

#include <algorithm>

#include "city/RegionLevelComponent.h"
#include "engine/core/GameObject.h"

void PartLevelComponent::Awake() {
  for (RegionLevelComponent* region : gameObject().GetComponentsInChildren<RegionLevelComponent>())
    AddRegion(*region);
}

void PartLevelComponent::AddRegion(RegionLevelComponent& region) {
  if (std::find(Regions.begin(), Regions.end(), &region) == Regions.end()) Regions.emplace_back(&region);
}

void PartLevelComponent::Start() {
  // Regions with 4, 0 and 6 points add 10; an empty handle adds nothing.
  for (const engine::Handle<RegionLevelComponent>& region : Regions)
    if (const RegionLevelComponent* r = region.Get())
      CountPointsSpawn += static_cast<std::int32_t>(r->PointsSpawn.size());
}
