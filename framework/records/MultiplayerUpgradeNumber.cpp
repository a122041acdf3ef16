/*
 * Checks that the growth numbers are finite and lowers the price factor as calls are counted.
 */
#include "framework/records/MultiplayerUpgradeNumber.h"

#include <cmath>

bool MultiplayerUpgradeNumber::IsValid() const {
  return std::isfinite(multiplierMeaning) && std::isfinite(multiplierDecreasesNumber) &&
         std::isfinite(minMultiplierMeaning);
}

void MultiplayerUpgradeNumber::Multiply() {
  ++totalNumberActionMultiplayer;
  // With an update count of 4, two calls return here and the third lowers the factor.
  if (totalNumberActionMultiplayer < updateMeaningMultiplayerCount - 1) return;
  multiplierMeaning -= multiplierDecreasesNumber;
  if (multiplierMeaning <= minMultiplierMeaning - FLOOR_MARGIN)
    multiplierMeaning = minMultiplierMeaning;
  else
    totalNumberActionMultiplayer = 0;
}
