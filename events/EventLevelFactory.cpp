/*
 * Turns a kind of event into an instance by looking up its entry, instantiating the template and
 * handing over the entry's settings.
 */
#include "events/EventLevelFactory.h"

#include <stdexcept>
#include <string>

#include "engine/core/Enum.h"
#include "events/EventLevelBehaviourFSM.h"

EventLevelBehaviourFSM& EventLevelFactory::Get(EventLevelType type, const glm::vec3& position) const {
  const EventLevelConfig* config = GetConfig(type);
  if (!config || !config->Event)
    throw std::logic_error("event factory " + path() + " has no street event of kind " +
                           std::string(engine::EnumName(type)));
  EventLevelBehaviourFSM& event = CreateInstance<EventLevelBehaviourFSM>(*config->Event, position);
  // Replaces the default of 1; RegisterCharacter takes it as the limit for sign-ups.
  event.CountRegisterCharacter = config->CountRegisterCharacter;
  return event;
}
