/*
 * Searches a loaded record for values the game cannot use and describes the first one found,
 * checking experience, then crime rates, then upgrades.
 */
#include "framework/records/PlayerData.h"

#include <cmath>

#include "engine/core/Enum.h"

namespace Morvane {

std::string PlayerData::Problem() const {
  if (!std::isfinite(CurrentExperince)) return "CurrentExperince is not a finite number";
  for (const auto& [district, rate] : CrimeRatePartsLevel) {
    // The district is checked before its rate, so the message below only names a known one.
    if (!engine::EnumIsValid(district))
      return "CrimeRatePartsLevel has an unknown district " +
             std::to_string(static_cast<std::int32_t>(district));
    if (!std::isfinite(rate))
      return "CrimeRatePartsLevel of " + engine::EnumName(district) + " is not finite";
  }
  for (std::size_t i = 0; i < Upgrades.size(); ++i) {
    // The null test must come before the call through the pointer.
    if (!Upgrades[i]) return "Upgrades[" + std::to_string(i) + "] is empty";
    if (!Upgrades[i]->IsValid()) return "Upgrades[" + std::to_string(i) + "] holds values out of range";
  }
  return {};
}

}  // namespace Morvane
