/*
 * Registers the station's three components with the type registry and its system with the
 * framework. Each goes under a string equal to its class name, so renaming a class need not change
 * the registered name.
 */
#include "station/RegisterStationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/states/SystemHooks.h"
#include "station/DoorPoliceStationComponent.h"
#include "station/DoorPrisonComponent.h"
#include "station/PoliceStationComponent.h"
#include "station/PoliceStationSystem.h"

void RegisterStationTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<PoliceStationComponent>("PoliceStationComponent");
  TypeRegistry::RegisterComponent<DoorPoliceStationComponent>("DoorPoliceStationComponent");
  TypeRegistry::RegisterComponent<DoorPrisonComponent>("DoorPrisonComponent");
  Morvane::RegisterSystem<PoliceStationSystem>("PoliceStationSystem");
}
