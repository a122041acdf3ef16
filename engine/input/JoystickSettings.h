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
  glm::vec4 baseColor{0.05f, 0.07f, 0.13f, 0.42f};  // dark and see-through: reads on any ground
  glm::vec4 knobColor{0.05f, 0.07f, 0.13f, 0.72f};

  ENGINE_FIELDS(Component, radiusFraction, activeAreaTop, showVisual, baseColor, knobColor)

  void Awake() override { Apply(); }
  void Apply();
};

}  // namespace engine
