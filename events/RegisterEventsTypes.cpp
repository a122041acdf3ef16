/*
 * Makes the street events' classes known by name, so content can refer to them: components first,
 * then assets, then the system. Each string is the class name as the code spells it; changing one
 * breaks the match with content that already uses it.
 */
#include "events/RegisterEventsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "events/AnimEventLevelState.h"
#include "events/EventLevelBehaviourFSM.h"
#include "events/EventLevelDataComponent.h"
#include "events/EventLevelSystem.h"
#include "events/FightEventLevelState.h"
#include "events/GeneralEventLevelFactory.h"
#include "events/PointEventLevelComponent.h"
#include "events/SmokeFSM.h"
#include "events/StealsBagEventLevelState.h"
#include "events/StealsBagFSM.h"
#include "framework/states/SystemHooks.h"

void RegisterEventsTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<EventLevelDataComponent>("EventLevelDataComponent");
  TypeRegistry::RegisterComponent<EventLevelBehaviourFSM>("EventLevelBehaviourFSM");
  TypeRegistry::RegisterComponent<SmokeFSM>("SmokeFSM");
  TypeRegistry::RegisterComponent<StealsBagFSM>("StealsBagFSM");
  TypeRegistry::RegisterComponent<PointEventLevelComponent>("PointEventLevelComponent");
  // The states and the factory go in as assets, unlike the components above that sit on game
  // objects.
  TypeRegistry::RegisterAsset<AnimEventLevelState>("AnimEventLevelState");
  TypeRegistry::RegisterAsset<FightEventLevelState>("FightEventLevelState");
  TypeRegistry::RegisterAsset<StealsBagEventLevelState>("StealsBagEventLevelState");
  TypeRegistry::RegisterAsset<GeneralEventLevelFactory>("GeneralEventLevelFactory");
  // The system goes through Morvane's own registration call instead of the engine's registry.
  Morvane::RegisterSystem<EventLevelSystem>("EventLevelSystem");
}
