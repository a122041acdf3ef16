#pragma once
#include <vector>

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
  // Taps on the screen in the frame just sampled, added to `out`: pixels, origin bottom-left,
  // y up. Asked right after Sample; most sources make none.
  virtual void Taps(std::vector<glm::vec2>& /*out*/) {}
};

}  // namespace engine
