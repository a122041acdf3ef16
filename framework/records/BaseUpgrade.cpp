/*
 * Checks the upgrade's type, price and nested growth numbers, stopping at the first failure.
 */
#include "framework/records/BaseUpgrade.h"

#include <cmath>

namespace UPGRADE {

bool BaseUpgrade::IsValid() const {
  return engine::EnumIsValid(_upgradeType) && std::isfinite(_currentPriceUpgrade) &&
         _multiplayerSystem.IsValid();
}

}  // namespace UPGRADE
