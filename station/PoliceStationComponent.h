#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/utils/CollisionListener.h"
#include "station/DoorPoliceStationComponent.h"
#include "station/DoorPrisonComponent.h"

// The police station in the level: the cells' points the delivered criminals walk to, the
// trigger at its entrance where they are paid for, the wing doors that open by level and the
// prison doors the station system slides open for a delivery.
class PoliceStationComponent : public engine::Component {
 public:
  const std::vector<engine::Handle<engine::GameObject>>& PointInPrison() const { return _pointsInPrison; }
  Morvane::CollisionListener* PoliceStationTrigger() const { return _policeStationTrigger.Get(); }
  const std::vector<engine::Handle<DoorPoliceStationComponent>>& Doors() const { return _doors; }
  const std::vector<engine::Handle<DoorPrisonComponent>>& DoorsPrison() const { return _doorsPrison; }

  ENGINE_FIELDS(engine::Component, _pointsInPrison, _policeStationTrigger, _doors, _doorsPrison)

 private:
  std::vector<engine::Handle<engine::GameObject>> _pointsInPrison;
  engine::Handle<Morvane::CollisionListener> _policeStationTrigger;
  std::vector<engine::Handle<DoorPoliceStationComponent>> _doors;
  std::vector<engine::Handle<DoorPrisonComponent>> _doorsPrison;
};
