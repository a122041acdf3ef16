#include "framework/records/MultiplayerUpgradeNumber.h"

#include <cmath>

bool MultiplayerUpgradeNumber::IsValid() const {
  return std::isfinite(multiplierMeaning) && std::isfinite(multiplierDecreasesNumber) &&
         std::isfinite(minMultiplierMeaning);
}
