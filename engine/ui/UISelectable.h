#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class UIEventSystem;

// A widget the player presses (button, slider). It always stops pointers over it, even
// when not interactable, so a greyed-out button never lets a press fall through to the
// joystick. Graphics on the same object are tinted by its state when drawn.
class UISelectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Held down by a pointer that pressed it.
  bool IsPressed() const { return pressed_; }
  // Whether a pad or the keys can move the focus onto it (buttons only); the designers turn
  // it off for buttons a pad reaches another way (the settings button: Start).
  bool navigation() const { return navigation_; }
  void SetNavigation(bool on) { navigation_ = on; }
  // The pad's focus is on it and shown: drawn highlighted, pressed by the pad's A.
  bool IsFocused() const { return focused_; }

  const glm::vec4& pressedTint() const { return pressedTint_; }
  const glm::vec4& disabledTint() const { return disabledTint_; }
  // The multiplier for graphics on this object: pressed, disabled or none.
  glm::vec4 StateTint(bool groupsInteractable) const;

  void VisitFields(FieldVisitor& v) override;

  // Delivered by the UIEventSystem, only while interactable.
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Down and up on this same widget.
  virtual void OnPointerClick(const PointerEvent&) {}

 private:
  friend class UIEventSystem;
  bool interactable_ = true;
  bool pressed_ = false;
  bool navigation_ = true;
  bool focused_ = false;
  glm::vec4 pressedTint_{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledTint_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
