#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/utils/CollisionListener.h"

// The police station in the level: the cells' points the delivered criminals walk to and
// the trigger at its entrance. Its doors join this component with the station's own logic.
class PoliceStationComponent : public engine::Component {
 public:
  const std::vector<engine::Handle<engine::GameObject>>& PointInPrison() const { return _pointsInPrison; }
  Morvane::CollisionListener* PoliceStationTrigger() const { return _policeStationTrigger.Get(); }

  ENGINE_FIELDS(engine::Component, _pointsInPrison, _policeStationTrigger)

 private:
  std::vector<engine::Handle<engine::GameObject>> _pointsInPrison;
  engine::Handle<Morvane::CollisionListener> _policeStationTrigger;
};
