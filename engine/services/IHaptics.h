#pragma once

namespace engine {

// A short physical pulse the player feels: a blow that lands, a purchase, a reward.
// The desktop client plays it as a gamepad rumble; headless runs count it.
class IHaptics {
 public:
  virtual ~IHaptics() = default;
  // One soft impact lasting `seconds` with `strength` in 0..1.
  virtual void Pulse(float seconds, float strength) = 0;
};

}  // namespace engine
