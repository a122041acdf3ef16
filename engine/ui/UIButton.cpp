/*
 * Counts the click before raising onClick, so handlers see the new total.
 */
#include "engine/ui/UIButton.h"

namespace engine {

void UIButton::OnPointerClick(const PointerEvent&) {
  ++clicks_;
  onClick.Raise();
}

}  // namespace engine
