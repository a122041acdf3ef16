/*
 * Ties the names of the city's components, systems and upgrade records to their C++ types.
 * Components go to the engine's type registry, systems through the framework's own registration,
 * and upgrades to the record types, each with a function that makes a new one. The names are plain
 * strings, so renaming a class leaves them as they are.
 */
#include "city/RegisterCityTypes.h"

#include "city/AnimationBuyRegionComponent.h"
#include "city/AreaRegionLevelComponent.h"
#include "city/BuyComponent.h"
#include "city/BuySystem.h"
#include "city/ExperiencePlayerSystem.h"
#include "city/MoneySystem.h"
#include "city/PointSpawnEnemyComponent.h"
#include "city/RegionLevelComponent.h"
#include "city/RegionsLevelSystem.h"
#include "city/TriggerZoneComponent.h"
#include "city/WorkingDaySystem.h"
#include "city/WorkingDayZoneComponent.h"
#include "city/upgrades/ImpactForceUpgrade.h"
#include "city/upgrades/SpeedUpgrade.h"
#include "city/upgrades/StackUpgrade.h"
#include "city/upgrades/UpgradeSystem.h"
#include "engine/core/TypeRegistry.h"
#include "framework/states/SystemHooks.h"

void RegisterCityTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<TriggerZoneComponent>("TriggerZoneComponent");
  TypeRegistry::RegisterComponent<RegionLevelComponent>("RegionLevelComponent");
  TypeRegistry::RegisterComponent<AreaRegionLevelComponent>("AreaRegionLevelComponent");
  TypeRegistry::RegisterComponent<PointSpawnEnemyComponent>("PointSpawnEnemyComponent");
  TypeRegistry::RegisterComponent<TriggerZoneComponent>("TriggerZoneComponent");
  Morvane::RegisterSystem<RegionsLevelSystem>("RegionsLevelSystem");
  TypeRegistry::RegisterComponent<BuyComponent>("BuyComponent");
  TypeRegistry::RegisterComponent<AnimationBuyRegionComponent>("AnimationBuyRegionComponent");
  Morvane::RegisterSystem<BuySystem>("BuySystem");
  Morvane::RegisterSystem<MoneySystem>("MoneySystem");
  Morvane::RegisterSystem<ExperiencePlayerSystem>("ExperiencePlayerSystem");
  TypeRegistry::RegisterComponent<WorkingDayZoneComponent>("WorkingDayZoneComponent");
  Morvane::RegisterSystem<WorkingDaySystem>("WorkingDaySystem");
  Morvane::RegisterSystem<UpgradeSystem>("UpgradeSystem");
  // The upgrade kinds, under the names the save gives them too.
  engine::RecordTypes::Register("StackUpgrade", typeid(UPGRADE::StackUpgrade),
                                []() -> engine::Record* { return new UPGRADE::StackUpgrade; });
  // The name matches the one SpeedUpgrade.cpp gives to cereal; change one and the other must
  // follow, or content and save would name the kind differently.
  engine::RecordTypes::Register("SpeedUpgrade", typeid(UPGRADE::SpeedUpgrade),
                                []() -> engine::Record* { return new UPGRADE::SpeedUpgrade; });
  // A new record holds the class's defaults: its first damage is 0, which ApplyLevels reads as not
  // yet known and fills from the weapon once the officer holds one.
  engine::RecordTypes::Register("ImpactForceUpgrade", typeid(UPGRADE::ImpactForceUpgrade),
                                []() -> engine::Record* { return new UPGRADE::ImpactForceUpgrade; });
}
