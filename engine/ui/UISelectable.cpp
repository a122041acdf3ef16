/*
 * Picks a widget's tint from its state and passes its settings to a field visitor.
 */
#include "engine/ui/UISelectable.h"

namespace engine {

glm::vec4 UISelectable::StateTint(bool groupsInteractable) const {
  // Disabled is tested before pressed, so a widget switched off while held down shows the disabled
  // tint.
  if (!interactable_ || !groupsInteractable) return disabledTint_;
  if (pressed_) return pressedTint_;
  return glm::vec4(1.0f);
}

void UISelectable::VisitFields(FieldVisitor& v) {
  Component::VisitFields(v);
  ::engine::Visit(v, "interactable", interactable_);
  ::engine::Visit(v, "navigation", navigation_);
  ::engine::Visit(v, "pressedTint", pressedTint_);
  ::engine::Visit(v, "disabledTint", disabledTint_);
}

}  // namespace engine
