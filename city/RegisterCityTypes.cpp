#include "city/RegisterCityTypes.h"

#include "city/TriggerZoneComponent.h"
#include "engine/core/TypeRegistry.h"

void RegisterCityTypes() {
  engine::TypeRegistry::RegisterComponent<TriggerZoneComponent>("TriggerZoneComponent");
}
