#pragma once
#include <vector>

#include "city/BuyComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/records/RegionType.h"

class AreaRegionLevelComponent;
class PointSpawnEnemyComponent;

// A region of the city: closed until bought, then filled with flight points and one
// criminal per spawn point. It leaves the level's hierarchy when it wakes (it becomes a
// root of the scene), after telling its district it belongs to it.
//
// The purchase zone that opens it (`_buyComponent`) calls OpenRegion with its buy event; a
// region without one stays closed.
class RegionLevelComponent : public engine::Component {
 public:
  // Between the opening and the announcement, so the zone's blockers are on their way.
  static constexpr float OPEN_SIGNAL_DELAY = 0.05f;

  // Spawn points and flight-point areas below it, collected when it wakes.
  std::vector<engine::Handle<PointSpawnEnemyComponent>> PointsSpawn;
  std::vector<engine::Handle<AreaRegionLevelComponent>> AreasPoint;

  RegionType Region() const { return _region; }
  bool IsOpen() const { return _isOpen; }
  void SetIsOpen(bool open) { _isOpen = open; }

  // Opens the region: open at once, and RegionLevelOpenSignal with it 0.05 s later.
  void OpenRegion();

  BuyComponent* BuyZone() const { return _buyComponent.Get(); }

  void Awake() override;
  void OnDestroy() override;

  ENGINE_FIELDS(engine::Component, _region, _buyComponent)

 private:
  engine::Routine AnnounceOpening();

  RegionType _region = RegionType::None;
  engine::Handle<BuyComponent> _buyComponent;
  bool _isOpen = false;
};
