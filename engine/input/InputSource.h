#pragma once
#include <glm/vec2.hpp>

namespace engine {

struct JoystickSample {
  glm::vec2 direction{0.0f};
  bool pressed = false;
};

// Where this frame's joystick value comes from: the player (manual), a timeline file, ...
class InputSource {
 public:
  virtual ~InputSource() = default;
  // `gameTime` is the game time of the frame being started.
  virtual JoystickSample Sample(double gameTime) = 0;
};

}  // namespace engine
