#pragma once
#include <glm/vec3.hpp>

#include "events/EventLevelConfig.h"
#include "events/EventLevelType.h"
#include "framework/utils/TemplateFactory.h"

class EventLevelBehaviourFSM;

// Makes the street events of the spots from the designers' templates.
class EventLevelFactory : public Morvane::TemplateFactory {
 public:
  // The entry for `type`; null when the factory has none.
  virtual const EventLevelConfig* GetConfig(EventLevelType type) const = 0;

  // A new event of `type` at `position`, unrotated, needing the entry's number of criminals.
  // Throws std::logic_error when the kind has no entry or its template has no event.
  EventLevelBehaviourFSM& Get(EventLevelType type, const glm::vec3& position) const;
};
