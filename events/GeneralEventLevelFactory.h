#pragma once
#include <unordered_map>
#include <vector>

#include "events/EventLevelFactory.h"

// The event factory the game ships with: a list of entries, the first one of a kind wins.
class GeneralEventLevelFactory : public EventLevelFactory {
 public:
  const EventLevelConfig* GetConfig(EventLevelType type) const override;

  const std::vector<EventLevelConfig>& EventConfigs() const { return _eventConfigs; }
  // The kind an event template declares, read from the template itself (None when its root
  // has no event).
  static EventLevelType KindOf(const engine::Prefab& eventTemplate);

  ENGINE_FIELDS(EventLevelFactory, _eventConfigs)

 private:
  std::vector<EventLevelConfig> _eventConfigs;
  mutable std::unordered_map<const engine::Prefab*, EventLevelType> kinds_;
};
