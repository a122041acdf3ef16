#include "station/RegisterStationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "station/PoliceStationComponent.h"

void RegisterStationTypes() {
  engine::TypeRegistry::RegisterComponent<PoliceStationComponent>("PoliceStationComponent");
}
