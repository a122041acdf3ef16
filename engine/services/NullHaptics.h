#pragma once
#include "engine/services/IHaptics.h"

namespace engine {

// Haptics for runs without a device: nothing is felt, every pulse is counted so tests and
// the headless report can tell how often the game asked for one.
class NullHaptics final : public IHaptics {
 public:
  void Pulse(float seconds, float strength) override;

  int PulseCount() const { return count_; }
  float LastSeconds() const { return lastSeconds_; }
  float LastStrength() const { return lastStrength_; }

 private:
  int count_ = 0;
  float lastSeconds_ = 0.0f;
  float lastStrength_ = 0.0f;
};

}  // namespace engine
