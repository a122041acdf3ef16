/*
 * Pushes the component's values into the input module's floating stick and its visual, overwriting
 * what was there.
 */
#include "engine/input/JoystickSettings.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"

namespace engine {

void JoystickSettings::Apply() {
  InputModule& input = engine().Module<InputModule>();
  FloatingJoystick::Settings& s = input.floating().settings();
  // Limited here because content can hold any number; 0 would shrink the base to nothing.
  s.radiusFraction = std::clamp(radiusFraction, 0.01f, 1.0f);
  s.activeAreaTop = std::clamp(activeAreaTop, 0.0f, 1.0f);
  input.drawVisual_ = showVisual;
  input.joystick().Visual().baseColor = baseColor;
  input.joystick().Visual().knobColor = knobColor;
}

}  // namespace engine
