#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// What the floating on-screen joystick looks like this frame, for the renderer. Screen
// pixels, origin at the bottom-left corner, y up (the same space as the UI and cameras).
struct JoystickVisual {
  bool shown = false;                               // a drag is in progress and the style asks to draw it
  glm::vec2 origin{0.0f};                           // where the press began: the centre of the base
  glm::vec2 knob{0.0f};                             // the knob, at most `radius` from the origin
  float radius = 0.0f;                              // pixels
  glm::vec4 baseColor{0.05f, 0.07f, 0.13f, 0.42f};  // dark and see-through: reads on any ground
  glm::vec4 knobColor{0.05f, 0.07f, 0.13f, 0.72f};
};

// The player's stick for this frame: a direction no longer than 1. X is the stick's
// horizontal axis (right positive), Y its vertical axis (up positive).
class Joystick {
 public:
  void Set(glm::vec2 direction, bool pressed);
  void Release() { Set({0.0f, 0.0f}, false); }

  glm::vec2 Direction() const { return direction_; }
  float Horizontal() const { return direction_.x; }
  float Vertical() const { return direction_.y; }
  float Magnitude() const;
  bool IsPressed() const { return pressed_; }

  const JoystickVisual& Visual() const { return visual_; }
  JoystickVisual& Visual() { return visual_; }

  // Scales a vector down to length 1 when longer (NaN and infinities read as rest). The
  // result never exceeds 1 even by rounding, so clamping twice changes nothing.
  static glm::vec2 Clamp(glm::vec2 v);

 private:
  glm::vec2 direction_{0.0f};
  bool pressed_ = false;
  JoystickVisual visual_;
};

}  // namespace engine
