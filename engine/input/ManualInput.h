#pragma once
#include "engine/input/InputSource.h"

namespace engine {

// A value someone sets each frame: the desktop client (keyboard, gamepad stick and mouse
// drag combined) or the autopilot. It holds until set again.
class ManualInput final : public InputSource {
 public:
  void Set(glm::vec2 direction) { Set(direction, direction.x != 0.0f || direction.y != 0.0f); }
  void Set(glm::vec2 direction, bool pressed) { sample_ = {direction, pressed}; }
  void Release() { sample_ = {}; }

  JoystickSample Sample(double) override { return sample_; }

 private:
  JoystickSample sample_;
};

}  // namespace engine
