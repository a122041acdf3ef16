/*
 * Checks a level's event spots and returns a message for each problem found, or an empty list when
 * there is none. It goes through the listed regions and the spots below them, so that data on
 * which EventLevelSystem would throw while setting up a spot, such as an empty list of kinds, can
 * be reported as text beforehand.
 */
#include "events/EventSpotRules.h"

#include "city/RegionLevelComponent.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "events/EventLevelDataComponent.h"
#include "events/EventLevelFactory.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"

std::vector<std::string> CheckEventSpotRules(const Morvane::GameData& game,
                                             const Morvane::GameConfig* config) {
  std::vector<std::string> problems;
  const EventLevelFactory* factory = config ? config->EventLevelFactory() : nullptr;
  bool anySpot = false;
  for (const auto& handle : game.RegionsLevel) {
    const RegionLevelComponent* region = handle.Get();
    if (!region) continue;
    for (const EventLevelDataComponent* spot :
         region->gameObject().GetComponentsInChildren<EventLevelDataComponent>(true)) {
      anySpot = true;
      const std::string what =
          "event spot \"" + region->gameObject().GetName() + "/.../" + spot->gameObject().GetName() + "\"";
      if (spot->EventTypes().empty())
        problems.push_back(what + " offers no kind of street event (_eventTypes)");
      if (!spot->AreaEvent()) problems.push_back(what + " has no trigger area (_areaEvent)");
      // Without a factory just None is reported per kind; the missing factory gets a single
      // message after the loops.
      for (EventLevelType kind : spot->EventTypes())
        if (kind == EventLevelType::None || (factory && !factory->GetConfig(kind)))
          problems.push_back(what + " offers " + std::string(engine::EnumName(kind)) +
                             ", which the event factory cannot make");
    }
  }
  // Stays silent for a level without spots, which needs no factory.
  if (anySpot && !factory)
    problems.push_back("the level has event spots but GameConfig has no _eventLevelFactory");
  return problems;
}
