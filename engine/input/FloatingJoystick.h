#pragma once
#include <glm/vec2.hpp>

namespace engine {

// The joystick a finger or mouse makes: pressing in the lower part of the screen puts the
// base under the pointer, dragging moves the knob, the direction is the offset divided by
// the radius (at most 1), releasing lets go. The desktop client feeds it pointer events
// that the UI did not take (check UIEventSystem::PointerDown first) and copies Value()
// into the manual input each frame. Screen pixels, origin bottom-left, y up.
class FloatingJoystick {
 public:
  struct Settings {
    float radiusFraction = 0.1f;  // base radius as a share of the shorter screen side
    float activeAreaTop = 0.8f;   // presses count below this share of the screen height
  };

  // True when this press started the joystick (it was free and the press is in the area).
  bool Press(int pointerId, glm::vec2 position, glm::vec2 screenSize);
  void Drag(int pointerId, glm::vec2 position);
  void Release(int pointerId);
  void Cancel();  // focus lost, scene change: let go whatever the pointer

  bool IsPressed() const { return pressed_; }
  int PointerId() const { return pointerId_; }
  glm::vec2 Value() const;
  glm::vec2 Origin() const { return origin_; }
  glm::vec2 Knob() const;
  float RadiusPixels() const { return radius_; }

  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }

 private:
  Settings settings_;
  bool pressed_ = false;
  int pointerId_ = -1;
  glm::vec2 origin_{0.0f};
  glm::vec2 position_{0.0f};
  float radius_ = 0.0f;
};

}  // namespace engine
