/*
 * Finds the configured entry for a requested event kind by asking each entry's template what kind
 * it declares. GetConfig walks the list in order and fills kinds_ on demand, so KindOf reads a
 * given template only for its first lookup.
 */
#include "events/GeneralEventLevelFactory.h"

#include <typeindex>

#include "events/EventLevelBehaviourFSM.h"
#include "events/SmokeFSM.h"
#include "events/StealsBagFSM.h"
#include "framework/utils/TemplateFields.h"

EventLevelType GeneralEventLevelFactory::KindOf(const engine::Prefab& eventTemplate) {
  // The root carries one of the three event classes; each spells the kind the same way.
  EventLevelBehaviourFSM probe;
  // The first class that yields _eventType settles the kind; the probe is a local that only
  // receives the field.
  for (const std::type_index type :
       {std::type_index(typeid(EventLevelBehaviourFSM)), std::type_index(typeid(SmokeFSM)),
        std::type_index(typeid(StealsBagFSM))})
    if (Morvane::ReadTemplateRootFields(eventTemplate, type, {"_eventType"},
                                        [&](engine::FieldVisitor& v) { probe.VisitFields(v); }))
      return probe.EventType();
  return EventLevelType::None;
}

const EventLevelConfig* GeneralEventLevelFactory::GetConfig(EventLevelType type) const {
  for (const EventLevelConfig& config : _eventConfigs) {
    // An entry without a template has no kind and can never be returned.
    if (!config.Event) continue;
    auto it = kinds_.find(config.Event);
    if (it == kinds_.end()) it = kinds_.emplace(config.Event, KindOf(*config.Event)).first;
    if (it->second == type) return &config;
  }
  return nullptr;
}
