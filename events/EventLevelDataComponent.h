#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "events/EventLevelType.h"
#include "framework/utils/CollisionListener.h"

class EventLevelBehaviourFSM;

// An event spot of the level: where street events take place (its position) and how large
// they are (its local scale), the kinds it can host, and the trigger area where criminals
// sign up. It announces itself when it starts; the event system keeps one event on it from
// then on.
class EventLevelDataComponent : public engine::Component {
 public:
  // The event now set up on this spot; kept by the event system.
  engine::Handle<EventLevelBehaviourFSM> CurrentEvent;

  const std::vector<EventLevelType>& EventTypes() const { return _eventTypes; }
  Morvane::CollisionListener* AreaEvent() const { return _areaEvent.Get(); }

  void Start() override;

  ENGINE_FIELDS(engine::Component, _eventTypes, _areaEvent)

 private:
  std::vector<EventLevelType> _eventTypes;
  engine::Handle<Morvane::CollisionListener> _areaEvent;
};
