#pragma once
#include "app/desktop/Window.h"
#include "engine/services/IHaptics.h"

namespace patrol {

// The haptic pulse as a short rumble of a connected gamepad (nothing without one).
class RumbleHaptics final : public engine::IHaptics {
 public:
  explicit RumbleHaptics(Window& window) : window_(window) {}
  void Pulse(float seconds, float strength) override { window_.Rumble(seconds, strength); }

 private:
  Window& window_;
};

}  // namespace patrol
