/*
 * Counts every pulse but keeps only the latest duration and strength.
 */
#include "engine/services/NullHaptics.h"

namespace engine {

void NullHaptics::Pulse(float seconds, float strength) {
  ++count_;
  lastSeconds_ = seconds;
  lastStrength_ = strength;
}

}  // namespace engine
