#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

// Scene content tuning the floating joystick: its size, where presses count, how it looks.
// Applied to the engine's input module when the component wakes up.
class JoystickSettings final : public Component {
 public:
  float radiusFraction = 0.1f;  // base radius as a share of the shorter screen side
  float activeAreaTop = 0.8f;   // presses count below this share of the screen height
  bool showVisual = true;
  glm::vec4 baseColor{1.0f, 1.0f, 1.0f, 0.25f};
  glm::vec4 knobColor{1.0f, 1.0f, 1.0f, 0.6f};

  ENGINE_FIELDS(Component, radiusFraction, activeAreaTop, showVisual, baseColor, knobColor)

  void Awake() override { Apply(); }
  void Apply();
};

}  // namespace engine
