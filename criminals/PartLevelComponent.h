#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/records/PartLevelType.h"

class RegionLevelComponent;

// A district of the city (its root in the level): its regions, how many criminal spawn
// points they have between them, and the day's crime rate, which the crime-rate system
// sets at the start of a day and lowers with every arrest.
class PartLevelComponent : public engine::Component {
 public:
  float StartCrimeRate = 0.0f;
  float CurrentCrimeRate = 0.0f;
  // Spawn points of all its regions, open or not; counted when the district starts.
  std::int32_t CountPointsSpawn = 0;
  std::vector<engine::Handle<RegionLevelComponent>> Regions;

  ::PartLevelType PartLevelType() const { return _partLevelType; }

  // Collects the regions below it before they leave the level's hierarchy.
  void Awake() override;
  void Start() override;
  // A region that wakes first reports itself here before it detaches.
  void AddRegion(RegionLevelComponent& region);

  ENGINE_FIELDS(engine::Component, _partLevelType)

 private:
  ::PartLevelType _partLevelType = ::PartLevelType::None;
};
