/*
 * Defines the text the tests compare upgrades by, and registers both kinds with cereal so they
 * load through Upgrade pointers.
 */
#include "TestUpgrades.h"

#include <fmt/format.h>

namespace test_upgrades {

std::string SpeedUpgrade::Describe() const {
  return fmt::format("speed {} +{}", level_, bonus_);
}

std::string CapacityUpgrade::Describe() const {
  return fmt::format("capacity {} ({})", seats_, label_);
}

}  // namespace test_upgrades

// Records store these names, so changing one makes records that hold the old name unreadable.
CEREAL_REGISTER_TYPE_WITH_NAME(test_upgrades::SpeedUpgrade, "SpeedUpgrade")
CEREAL_REGISTER_TYPE_WITH_NAME(test_upgrades::CapacityUpgrade, "CapacityUpgrade")
CEREAL_REGISTER_POLYMORPHIC_RELATION(test_upgrades::Upgrade, test_upgrades::SpeedUpgrade)
CEREAL_REGISTER_POLYMORPHIC_RELATION(test_upgrades::Upgrade, test_upgrades::CapacityUpgrade)
CEREAL_REGISTER_DYNAMIC_INIT(patrol_test_upgrades)
